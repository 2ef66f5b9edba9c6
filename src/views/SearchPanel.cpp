/*
 * Searches as the learner types: each edit restarts a single-shot timer, and its timeout or Enter
 * runs the query through LibrarySearch and hands the hits to SearchHitModel. A click or "全部播放"
 * passes the same hits to SearchPlaylist, whose playingChanged marks the row and scrolls to it.
 * The status line joins the index's progress with the hit count. When the index grows, the query
 * runs again, and the list is reset only if the sentences changed, so a hit that is playing
 * carries on.
 */
#include "SearchPanel.h"

#include "DesignPalette.h"
#include "LibrarySearch.h"
#include "SearchHitList.h"
#include "SearchPlaylist.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumeport {

namespace {

// The window's look: study-panel paper, navy captions, window-blue buttons with white captions.
QString designStyleSheet() {
    return QStringLiteral("SearchPanel { background: %1; }"
                          "QLabel, QLineEdit, QPushButton { font-family: \"%2\"; font-size: 9pt; }"
                          "QLabel { color: %3; }"
                          "QLineEdit { background: white; border: 1px solid %4; padding: 3px; "
                          "font-size: 11pt; }"
                          "QPushButton { background: %5; color: white; border: 1px solid %4; "
                          "padding: 4px 14px; }"
                          "QPushButton:disabled { background: %4; color: %1; }"
                          "QListView { background: white; border: 1px solid %4; }")
        .arg(Colour(Palette::Paper).name(), QString::fromUtf8(Fonts::Song),
             Colour(Palette::Navy).name(), Colour(Palette::BorderBlue).name(),
             Colour(Palette::WindowBlue).name());
}

// English grouping, for example 12345 shows as "12,345".
QString count(int n) {
    return QLocale(QLocale::English).toString(n);
}

// Two lists of hits are the same sentences in the same order (their times may differ).
bool sameSentences(const std::vector<SearchHit>& a, const std::vector<SearchHit>& b) {
    // With four iterators, std::equal is false for lists of different lengths. Timing fields are
    // not compared, so a re-search that only moves times counts as the same.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SearchHit& x, const SearchHit& y) {
                          return x.lesson == y.lesson && x.sentence == y.sentence &&
                                 x.english == y.english && x.chinese == y.chinese;
                      });
}

} // namespace

SearchPanel::SearchPanel(LibrarySearch& search, SearchPlaylist& playlist, QWidget* parent)
    : QWidget(parent)
    , search_(search)
    , playlist_(playlist) {
    // A plain QWidget subclass paints the stylesheet's background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(designStyleSheet());
    // Single-shot and restarted at each edit, so the query runs once, kTypingPauseMs after the
    // last key.
    typingPause_.setSingleShot(true);
    typingPause_.setInterval(kTypingPauseMs);
    build();
    connectSearch();
}

void SearchPanel::build() {
    box_ = new QLineEdit(this);
    setFocusProxy(box_); // the section shown gives its box the keys
    box_->setPlaceholderText(QStringLiteral("在所有课程中搜索句子：英文或中文"));
    box_->setClearButtonEnabled(true);
    playAll_ = new QPushButton(QStringLiteral("全部播放"), this);
    playAll_->setEnabled(false);
    // A click on the button leaves the keyboard in the search box.
    playAll_->setFocusPolicy(Qt::NoFocus);
    status_ = new QLabel(this);
    list_ = new QListView(this);
    model_ = new SearchHitModel(this);
    list_->setModel(model_);
    list_->setItemDelegate(new SearchHitDelegate(list_));
    // Lets the view take one row's size for every row, which matches the delegate's fixed height.
    list_->setUniformItemSizes(true);
    list_->setMouseTracking(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    auto* top = new QHBoxLayout;
    top->addWidget(box_, 1);
    top->addWidget(playAll_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(status_);
    layout->addWidget(list_, 1);
}

void SearchPanel::connectSearch() {
    connect(&typingPause_, &QTimer::timeout, this, &SearchPanel::RunQuery);
    connect(box_, &QLineEdit::textChanged, this, [this] { typingPause_.start(); });
    connect(box_, &QLineEdit::returnPressed, this, [this] {
        // Enter searches at once; stopping the timer keeps it from firing a second run afterwards.
        typingPause_.stop();
        RunQuery();
    });
    connect(list_, &QListView::clicked, this, &SearchPanel::playHit);
    connect(playAll_, &QPushButton::clicked, this, &SearchPanel::playAll);
    connect(&search_, &LibrarySearch::progress, this, &SearchPanel::showProgress);
    connect(&search_, &LibrarySearch::updateEnded, this, [this] {
        progress_.clear();
        showStatus();
    });
    // Sentences indexed since the hits were found: the same query may find more now.
    connect(&search_, &LibrarySearch::indexChanged, this, [this] {
        // With an empty query there is nothing to search again.
        if (!query_.isEmpty()) showResults(search_.Search(query_));
    });
    connect(&playlist_, &SearchPlaylist::playingChanged, this, &SearchPanel::markPlaying);
}

void SearchPanel::FocusSearchBox() {
    box_->setFocus(Qt::ShortcutFocusReason);
    box_->selectAll();
}

void SearchPanel::RunQuery() {
    const QString text = box_->text().trimmed();
    // Unchanged trimmed text does nothing: a trailing space, or Enter after the pause has already
    // run, keeps the list as it is.
    if (text == query_) return;
    query_ = text;
    // Empty text clears the results without calling Search.
    showResults(text.isEmpty() ? SearchResults{} : search_.Search(text));
}

void SearchPanel::showResults(SearchResults results) {
    // Compared before results_ is replaced. When the sentences are the same, the model, scroll
    // position and playlist stay as they were, but results_ still takes the new totals.
    const bool same = sameSentences(results.hits, results_.hits);
    results_ = std::move(results);
    if (!same) {
        playlist_.Stop(); // its hits are not the list's any more
        model_->setHits(results_.hits);
        list_->scrollToTop();
    }
    playAll_->setEnabled(!results_.hits.empty());
    showStatus();
}

void SearchPanel::showProgress(int done, int total) {
    progress_ = QStringLiteral("正在建立索引… %1/%2").arg(count(done), count(total));
    showStatus();
}

void SearchPanel::showStatus() {
    QStringList parts;
    if (!progress_.isEmpty()) parts << progress_;
    if (!query_.isEmpty()) parts << countText();
    status_->setText(parts.join(QStringLiteral("　")));
}

QString SearchPanel::countText() const {
    const int shown = int(results_.hits.size());
    // total is the full match count and may exceed the hits held: for 1234 matches with 500 kept,
    // the line reads "共 1,234 句，显示前 500 句".
    if (results_.total == 0) return QStringLiteral("没有找到含有“%1”的句子").arg(query_);
    if (shown < results_.total)
        return QStringLiteral("共 %1 句，显示前 %2 句").arg(count(results_.total), count(shown));
    return QStringLiteral("共 %1 句").arg(count(results_.total));
}

void SearchPanel::playHit(const QModelIndex& index) {
    // The model holds the same list as results_, so the row is the hit's index; it plays alone.
    if (index.isValid()) playlist_.Play(results_.hits, index.row(), false);
}

void SearchPanel::playAll() {
    // onward true: every later hit follows in turn.
    playlist_.Play(results_.hits, 0, true);
}

void SearchPanel::markPlaying(int hit) {
    model_->setPlaying(hit);
    // -1 only clears the mark; a real row is also scrolled into view.
    if (hit >= 0) list_->scrollTo(model_->index(hit));
}

} // namespace lumeport
