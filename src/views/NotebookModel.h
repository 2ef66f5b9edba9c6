#pragma once
// The notebook as a list the tab shows: one row per word (headword, pronunciation, meaning,
// how often the learner met it, when it is next due), and under each word one row per
// sentence it was met in. The rows are only read when drawn, so 2,000 words cost nothing
// until they scroll into view.

#include "StudyTypes.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QTimeZone>
#include <vector>

namespace lumeport {

class NotebookModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { Headword, Pronunciation, Meaning, TimesMet, NextDue, ColumnCount };

    explicit NotebookModel(QObject* parent = nullptr);

    // The notebook's words, newest first; `today` and `zone` name their due days.
    void SetEntries(std::vector<NotebookEntry> entries, QDate today, const QTimeZone& zone);
    int wordCount() const { return int(entries_.size()); }

    // The word of a word row, or nothing for a sentence row.
    const NotebookEntry* entryOf(const QModelIndex& index) const;
    // The meeting of a sentence row, or nothing for a word row.
    const Meeting* meetingOf(const QModelIndex& index) const;
    QModelIndex indexOfWord(const QString& headword) const;
    QModelIndex indexOfWord(int row) const { return index(row, 0); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant wordData(const NotebookEntry& entry, int column, int role) const;
    QVariant meetingData(const Meeting& meeting, int column, int role) const;

    std::vector<NotebookEntry> entries_;
    QDate today_;
    QTimeZone zone_;
};

// A sentence row's text: the English, its Chinese and where it stands.
QString MeetingText(const Meeting& meeting);

} // namespace lumeport
