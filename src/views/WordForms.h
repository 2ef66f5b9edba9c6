#pragma once
// A word card's sentence with every form of the card's word found in it: each word token the
// dictionary takes to the card's headword ("Thanks", "thanked" for "thank") is the word, as is
// the headword itself in any letter case. The card blanks those tokens until the learner
// asks for the answer.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace lumeport {

struct SentenceWithWord {
    QStringList tokens;      // the sentence's tokens; joined they make the sentence again
    std::vector<bool> forms; // whether token i is a form of the word

    bool operator==(const SentenceWithWord&) const = default;
};

// `headwordOf` gives the dictionary's headword of a token, or nothing for a word it lacks.
SentenceWithWord FindWordForms(const QString& english, const QString& headword,
                               const std::function<QString(const QString&)>& headwordOf);

} // namespace lumeport
