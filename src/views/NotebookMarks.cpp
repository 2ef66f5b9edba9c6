/*
 * Marks tokens whose dictionary headword is in the session's notebook. Each bare token's headword,
 * misses included, is kept in headwords_, so the dictionary is asked once per distinct token.
 */
#include "NotebookMarks.h"

#include "Dictionary.h"
#include "LessonScript.h"
#include "StudySession.h"

namespace lumeport {

NotebookMarks::NotebookMarks(const Dictionary& dictionary, StudySession& session)
    : dictionary_(dictionary)
    , session_(session) {}

bool NotebookMarks::Marked(const QString& word) const {
    const QSet<QString>& notebook = session_.NotebookHeadwords();
    if (notebook.isEmpty() || word.isEmpty() || !IsAsciiLetter(word.front())) return false;
    return notebook.contains(HeadwordOf(word));
}

QString NotebookMarks::HeadwordOf(const QString& word) const {
    // A tile's text may carry the space or punctuation after the word.
    QString bare = word;
    // Trailing non-letters are stripped; for example "Running," becomes "Running".
    while (!bare.isEmpty() && !IsAsciiLetter(bare.back()))
        bare.chop(1);
    const auto known = headwords_.constFind(bare);
    if (known != headwords_.cend()) return *known;
    const WordLookupResult found = dictionary_.LookUp(bare);
    const QString headword = found.how == WordLookupResult::How::None ? QString() : found.headword;
    // A miss is stored as an empty headword, so it is not looked up again.
    headwords_.insert(bare, headword);
    return headword;
}

} // namespace lumeport
