#include "WordForms.h"

#include "EnglishTokens.h"

namespace lumeport {

namespace {

bool isWordToken(const QString& token) {
    return !token.isEmpty() && token.front().isLetter();
}

} // namespace

SentenceWithWord FindWordForms(const QString& english, const QString& headword,
                               const std::function<QString(const QString&)>& headwordOf) {
    SentenceWithWord found{TokenizeEnglish(english), {}};
    found.forms.reserve(static_cast<size_t>(found.tokens.size()));
    for (const QString& token : found.tokens) {
        const bool form = !headword.isEmpty() && isWordToken(token) &&
                          (token.compare(headword, Qt::CaseInsensitive) == 0 ||
                           (headwordOf && headwordOf(token) == headword));
        found.forms.push_back(form);
    }
    return found;
}

} // namespace lumeport
