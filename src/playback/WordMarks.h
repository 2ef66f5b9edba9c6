#pragma once
// The words the learner keeps in their notebook, as the places that show sentences see them:
// such a word stands out in the subtitle tiles, the full text and the card, every other word
// plain. The notebook itself lives with the study views above this layer.

#include <QString>

namespace lumeport {

class WordMarks {
public:
    virtual ~WordMarks() = default;
    // Whether a word token as the sentence writes it ("Running") belongs to a notebook word.
    virtual bool Marked(const QString& word) const = 0;
};

} // namespace lumeport
