#include "NotebookSection.h"

#include "LocalDays.h"
#include "NotebookModel.h"
#include "ReviewLook.h"
#include "StudyRecord.h"
#include "StudySession.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeView>
#include <QVBoxLayout>

namespace lumeport {

namespace {

const QString kRemoveCaption = QStringLiteral("移出生词本");

struct ColumnWidth {
    NotebookModel::Column column;
    int pixels;
};
constexpr ColumnWidth kWidths[] = {{NotebookModel::Headword, 130},
                                   {NotebookModel::Pronunciation, 120},
                                   {NotebookModel::TimesMet, 48},
                                   {NotebookModel::NextDue, 80}};

} // namespace

NotebookSection::NotebookSection(StudySession& study, QWidget* parent)
    : QWidget(parent)
    , study_(study) {
    build();
}

void NotebookSection::build() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    summary_ = ReviewLabel(ChineseFont(10, true), this);
    column->addWidget(summary_);
    QLabel* hint = ReviewLabel(ChineseFont(9), this);
    hint->setText(QStringLiteral("点单词看遇到它的句子，点句子在课文里播放；"
                                 "选中单词后按 Delete 键或下面的按钮把它移出生词本。"));
    column->addWidget(hint);
    model_ = new NotebookModel(this);
    tree_ = new QTreeView(this);
    tree_->setModel(model_);
    tree_->setUniformRowHeights(true);
    tree_->setAlternatingRowColors(true);
    tree_->setExpandsOnDoubleClick(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setMouseTracking(true);
    QHeaderView* header = tree_->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(NotebookModel::Meaning, QHeaderView::Stretch);
    for (const ColumnWidth& w : kWidths)
        header->resizeSection(w.column, w.pixels);
    column->addWidget(tree_, 1);
    auto* row = new QHBoxLayout;
    remove_ = ReviewButton(kRemoveCaption, this);
    removal_ = ReviewLabel(ChineseFont(9), this);
    undo_ = ReviewButton(QStringLiteral("撤销"), this);
    row->addWidget(remove_);
    row->addSpacing(12);
    row->addWidget(removal_, 1);
    row->addWidget(undo_);
    column->addLayout(row);
    removal_->setVisible(false);
    undo_->setVisible(false);
    connect(tree_, &QTreeView::clicked, this, &NotebookSection::clicked);
    connect(tree_, &QTreeView::expanded, this, &NotebookSection::spanSentences);
    connect(tree_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NotebookSection::selectionChanged);
    connect(remove_, &QPushButton::clicked, this, &NotebookSection::RemoveSelected);
    connect(undo_, &QPushButton::clicked, this, &NotebookSection::UndoRemoval);
    selectionChanged();
}

void NotebookSection::Refresh() {
    StudyRecord* record = study_.record();
    QSet<QString> open;
    for (int row = 0; row < model_->wordCount(); ++row)
        if (tree_->isExpanded(model_->indexOfWord(row)))
            open.insert(model_->entryOf(model_->indexOfWord(row))->word.headword);
    const QString selected = selectedHeadword();
    const Instant now = study_.Now();
    model_->SetEntries(record ? record->notebook() : std::vector<NotebookEntry>{},
                       localDay(now, study_.Zone()), study_.Zone());
    for (const QString& headword : open)
        tree_->expand(model_->indexOfWord(headword));
    select(model_->indexOfWord(selected));
    summary_->setText(record ? QStringLiteral("生词本：共 %1 个单词").arg(model_->wordCount())
                             : QStringLiteral("学习记录打不开，生词本暂时不能用。"));
}

// A word opens or closes its sentences; a sentence plays.
void NotebookSection::clicked(const QModelIndex& index) {
    if (const Meeting* meeting = model_->meetingOf(index)) {
        if (play_)
            play_({meeting->sentence.course, meeting->sentence.lesson}, meeting->sentence.sentence);
        return;
    }
    const QModelIndex word = index.siblingAtColumn(0);
    tree_->setExpanded(word, !tree_->isExpanded(word));
}

// A sentence's text runs across every column. Only the open words' sentences are spanned,
// so the view keeps few spans however long the notebook.
void NotebookSection::spanSentences(const QModelIndex& word) {
    for (int row = 0; row < model_->rowCount(word); ++row)
        tree_->setFirstColumnSpanned(row, word, true);
}

void NotebookSection::select(const QModelIndex& index) {
    if (!index.isValid()) return tree_->clearSelection();
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
}

QString NotebookSection::selectedHeadword() const {
    const QModelIndexList rows = tree_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return {};
    QModelIndex index = rows.front();
    if (model_->meetingOf(index)) index = index.parent();
    const NotebookEntry* entry = model_->entryOf(index);
    return entry ? entry->word.headword : QString();
}

// The button names the word it would take out.
void NotebookSection::selectionChanged() {
    const QString headword = selectedHeadword();
    remove_->setEnabled(!headword.isEmpty());
    remove_->setText(headword.isEmpty() ? kRemoveCaption
                                        : QStringLiteral("把“%1”%2").arg(headword, kRemoveCaption));
}

void NotebookSection::RemoveSelected() {
    const QString headword = selectedHeadword();
    const QModelIndex word = model_->indexOfWord(headword);
    const NotebookEntry* entry = model_->entryOf(word);
    if (!entry) return;
    NotebookEntry taken = *entry;
    const int row = word.row();
    if (!study_.RemoveWord(headword)) return;
    removed_ = std::move(taken);
    // The tab refreshes itself when the record changes; a notebook not refreshed yet is now.
    if (model_->indexOfWord(headword).isValid()) Refresh();
    select(model_->indexOfWord(std::min(row, model_->wordCount() - 1)));
    removal_->setText(QStringLiteral("已把“%1”移出生词本。").arg(headword));
    removal_->setVisible(true);
    undo_->setVisible(true);
}

void NotebookSection::UndoRemoval() {
    if (!removed_) return;
    const QString headword = removed_->word.headword;
    const bool restored = study_.RestoreWord(*removed_);
    removed_.reset();
    undo_->setVisible(false);
    removal_->setText(restored ? QStringLiteral("“%1”回到了生词本。").arg(headword)
                               : QStringLiteral("没能把“%1”放回生词本。").arg(headword));
    if (!model_->indexOfWord(headword).isValid()) Refresh();
    select(model_->indexOfWord(headword));
}

} // namespace lumeport
