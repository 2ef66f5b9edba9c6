#pragma once
// Which word tokens belong to a notebook word: each token is taken to its headword as the
// dictionary gives it (running → run), once per token and run, and compared with the
// notebook's headwords. An empty notebook marks nothing and looks nothing up.

#include "WordMarks.h"

#include <QHash>
#include <QString>
#include <functional>

namespace lumeport {

class Dictionary;
class StudySession;

class NotebookMarks : public WordMarks {
public:
    NotebookMarks(const Dictionary& dictionary, StudySession& session);

    bool Marked(const QString& word) const override;
    // The headword the dictionary gives the token, or nothing on a miss.
    QString HeadwordOf(const QString& word) const;

private:
    const Dictionary& dictionary_;
    StudySession& session_;
    mutable QHash<QString, QString> headwords_;
};

} // namespace lumeport
