/*
 * A two-level tree model. Top rows are notebook entries, one per word, and each has child rows for
 * its meetings, the sentences it was met in. A row's internal id tells the levels apart: 0 for a
 * word, the word's row + 1 for a meeting, which lets parent() rebuild the parent without stored
 * pointers. SetEntries replaces everything with a model reset. data() sends word rows to wordData
 * (five columns) and meeting rows to meetingData, which fills only the headword column.
 */
#include "NotebookModel.h"

#include "DayText.h"
#include "DesignPalette.h"
#include "LocalDays.h"
#include "ReviewLook.h"

#include <QColor>

namespace lumeport {

namespace {

// A sentence row's internal id is its word's row + 1; a word row's is 0.
constexpr quintptr kWordRow = 0;

QString oneLine(QString text) {
    // "\r\n" is replaced before "\n", so a Windows line break becomes one separator rather than
    // two; for example "a\r\nb" gives "a；b".
    text.replace(QLatin1String("\r\n"), QStringLiteral("；"));
    text.replace(u'\n', QStringLiteral("；"));
    return text.trimmed();
}

} // namespace

QString MeetingText(const Meeting& meeting) {
    const StudySentence& s = meeting.sentence;
    // The multi-argument arg() takes strings only, so it fills %1 to %3 and the integer lesson and
    // sentence numbers fill %4 and %5 in later calls.
    return QStringLiteral("▶ %1　%2　（%3 · 第%4课 · 第%5句）")
        .arg(s.english, s.chinese, s.course)
        .arg(s.lesson)
        .arg(s.sentence);
}

NotebookModel::NotebookModel(QObject* parent)
    : QAbstractItemModel(parent) {}

void NotebookModel::SetEntries(std::vector<NotebookEntry> entries, QDate today,
                               const QTimeZone& zone) {
    beginResetModel();
    entries_ = std::move(entries);
    today_ = today;
    zone_ = zone;
    endResetModel();
}

const NotebookEntry* NotebookModel::entryOf(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() != kWordRow) return nullptr;
    return &entries_[size_t(index.row())];
}

const Meeting* NotebookModel::meetingOf(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == kWordRow) return nullptr;
    // internalId - 1 gives the word's row, and the index's own row picks the meeting within that
    // word.
    return &entries_[size_t(index.internalId() - 1)].meetings[size_t(index.row())];
}

QModelIndex NotebookModel::indexOfWord(const QString& headword) const {
    // Linear search; the first entry with this headword wins, and an invalid index means none
    // matched.
    for (size_t row = 0; row < entries_.size(); ++row)
        if (entries_[row].word.headword == headword) return index(int(row), 0);
    return {};
}

QModelIndex NotebookModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) return {};
    if (!parent.isValid()) return createIndex(row, column, kWordRow);
    // A child carries its parent's row + 1; for example meeting 2 of word 4 gets id 5.
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex NotebookModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kWordRow) return {};
    // Id 5 leads back to word row 4, column 0, the column that owns the children.
    return createIndex(int(child.internalId() - 1), 0, kWordRow);
}

int NotebookModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return int(entries_.size());
    // Only column 0 of a word row has children, and meeting rows have none, so the tree stops at
    // two levels.
    if (parent.internalId() != kWordRow || parent.column() != 0) return 0;
    return entries_[size_t(parent.row())].timesMet();
}

int NotebookModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

QVariant NotebookModel::data(const QModelIndex& index, int role) const {
    if (const NotebookEntry* entry = entryOf(index)) return wordData(*entry, index.column(), role);
    if (const Meeting* meeting = meetingOf(index))
        return meetingData(*meeting, index.column(), role);
    return {};
}

QVariant NotebookModel::wordData(const NotebookEntry& entry, int column, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case Headword:
            return entry.word.headword;
        case Pronunciation:
            // The brackets are added only when there is a pronunciation, so an empty one shows as
            // a blank cell.
            return entry.word.pronunciation.isEmpty() ? QString()
                                                      : u'[' + entry.word.pronunciation + u']';
        case Meaning:
            return oneLine(entry.word.meaning);
        case TimesMet:
            return entry.timesMet();
        case NextDue:
            // The due moment is turned into a day in zone_ and described relative to today_, both
            // set by SetEntries.
            return DayText(localDay(entry.nextDue, zone_), today_);
        }
        return {};
    case Qt::FontRole:
        if (column == Headword) return EnglishFont(11, true);
        if (column == Pronunciation) return EnglishFont(10);
        return ChineseFont(9);
    case Qt::TextAlignmentRole:
        if (column == TimesMet) return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        if (column == Meaning) return entry.word.meaning.trimmed();
        return {};
    }
    return {};
}

QVariant NotebookModel::meetingData(const Meeting& meeting, int column, int role) const {
    // Meeting rows show text only under the headword column; their other cells stay empty.
    if (column != Headword) return {};
    switch (role) {
    case Qt::DisplayRole:
        return MeetingText(meeting);
    case Qt::FontRole:
        return EnglishFont(10);
    case Qt::ForegroundRole:
        return Colour(Palette::WindowBlue);
    case Qt::ToolTipRole:
        return QStringLiteral("点击在课文里播放这一句");
    }
    return {};
}

QVariant NotebookModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::FontRole) return ChineseFont(9);
    if (role != Qt::DisplayRole) return {};
    static const QString names[ColumnCount] = {QStringLiteral("单词"), QStringLiteral("音标"),
                                               QStringLiteral("释义"), QStringLiteral("遇到"),
                                               QStringLiteral("下次复习")};
    // A section outside the five columns gets an empty header.
    return section >= 0 && section < ColumnCount ? names[section] : QString();
}

} // namespace lumeport
