#pragma once
// The window's search over every sentence of the library. The index is brought in line with
// the library once the window is up, on a worker thread with an index connection of its own,
// while the interface thread keeps its own connection for the learner's queries and for the
// lessons that change while the program runs (an import, a sentence's times moved by ear),
// which are found at once. An index that had to start again empty is updated again.

#include "SearchIndex.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>

namespace lumeport {

class LibrarySearch : public QObject {
    Q_OBJECT
public:
    explicit LibrarySearch(QString programDir);
    ~LibrarySearch() override; // stops the update under way

    // Reads the library and updates the index on a worker thread; an update under way is
    // cancelled and this one follows it.
    void StartUpdate();
    // Cancels the update under way and waits for it to stop (the window closes).
    void Stop();
    bool updating() const { return worker_.joinable(); }

    SearchResults Search(const QString& learnerText, int limit = SearchIndex::kDefaultHitLimit);
    // Reads the lesson's script into the index again, or takes the lesson out when it has none.
    void IndexLesson(const LessonPlace& lesson);

signals:
    // Lessons looked at of the library's lessons, during an update.
    void progress(int done, int total);
    // The update ended, finished or cancelled.
    void updateEnded();
    // Sentences came, went or changed: a search shown may say something else now.
    void indexChanged();

private:
    SearchIndex& index();
    void finishUpdate(int generation, bool changed);
    void restartIfReset();

    QString programDir_;
    std::unique_ptr<SearchIndex> index_; // the interface thread's connection, made when needed
    std::thread worker_;
    std::atomic_bool cancel_{false};
    bool updateAgain_ = false;
    int generation_ = 0; // of the update under way; a stopped one's end is not told
};

} // namespace lumeport
