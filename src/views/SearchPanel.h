#pragma once
// The review tab's search: the learner types a phrase, English or Chinese, and sees every
// sentence of the library that says it as they type; a click on a hit plays that sentence
// alone in its lesson, "全部播放" plays the hits one after another. While the index is being
// brought up to date the panel says how far it is.

#include "SearchIndex.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;

namespace lumeport {

class LibrarySearch;
class SearchHitModel;
class SearchPlaylist;

class SearchPanel : public QWidget {
    Q_OBJECT
public:
    // A query runs once typing has paused this long.
    static constexpr int kTypingPauseMs = 150;

    SearchPanel(LibrarySearch& search, SearchPlaylist& playlist, QWidget* parent = nullptr);

    // Ctrl+F: the keys go to the search box, its text chosen to be typed over.
    void FocusSearchBox();
    // The typing pause's handler: searches for what the box holds.
    void RunQuery();

    QLineEdit* searchBox() const { return box_; }
    QListView* hitList() const { return list_; }
    QPushButton* playAllButton() const { return playAll_; }
    QLabel* statusLine() const { return status_; }
    const SearchResults& results() const { return results_; }

private:
    void build();
    void connectSearch();
    void showResults(SearchResults results);
    void showProgress(int done, int total);
    void showStatus();
    QString countText() const;
    void playHit(const QModelIndex& index);
    void playAll();
    void markPlaying(int hit);

    LibrarySearch& search_;
    SearchPlaylist& playlist_;
    QLineEdit* box_ = nullptr;
    QPushButton* playAll_ = nullptr;
    QLabel* status_ = nullptr;
    QListView* list_ = nullptr;
    SearchHitModel* model_ = nullptr;
    QTimer typingPause_;
    QString query_; // the text the hits shown were found for
    SearchResults results_;
    QString progress_; // how far the index update is, while it runs
};

} // namespace lumeport
