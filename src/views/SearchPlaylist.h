#pragma once
// The search's hits heard one after another, each sentence alone, across lessons and courses.
// At each sentence's end the tracker asks this playlist; it asks practice first (another play,
// a silence to speak in), and when practice is done with the sentence it starts the next hit.
// Any move of the learner's (a transport button, another sentence, another lesson) ends the
// playlist; the sentence playing then goes on as any other.

#include "SearchIndex.h"
#include "SentenceEndPolicy.h"
#include "SentenceStarter.h"

#include <QObject>
#include <vector>

namespace lumeport {

class LessonJump;

class SearchPlaylist : public QObject, public SentenceEndPolicy, public SentenceStartListener {
    Q_OBJECT
public:
    // `practice` is the policy the tracker asked before.
    SearchPlaylist(SentenceEndPolicy& practice, LessonJump& jump);

    // Plays hit `from`, alone, or with `onward` followed by every hit after it. A hit that
    // cannot be played is passed over.
    void Play(std::vector<SearchHit> hits, int from, bool onward);
    // Lets the hit playing be an ordinary sentence: nothing follows it.
    void Stop();
    // The hit playing, -1 when none.
    int playing() const { return playing_; }

    AtSentenceEnd SentenceEnded(Follow follow) override;
    void SentenceStarted(int sentence, Follow follow) override;
    void LearnerTookOver() override;
    // A lesson was loaded: the learner's choice of another lesson, unless the playlist made it.
    void LessonLoaded();

signals:
    // The hit playing changed; -1 when the playlist stopped.
    void playingChanged(int hit);

private:
    // Plays the first hit from `from` on that can be played; stops when none can.
    bool playFrom(int from);
    void setPlaying(int hit);

    SentenceEndPolicy& practice_;
    LessonJump& jump_;
    std::vector<SearchHit> hits_;
    int playing_ = -1;
    bool onward_ = false;
    bool jumping_ = false;         // the playlist is starting a hit
    bool askingPractice_ = false;  // practice is answering a sentence's end
    bool practiceMovedOn_ = false; // and started another sentence while it did
};

} // namespace lumeport
