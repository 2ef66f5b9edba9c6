/*
 * Play stores the hits and calls playFrom, which asks LessonJump to start each hit in turn until
 * one starts. While it jumps, jumping_ is set, so callbacks caused by that jump do not stop the
 * playlist. Any other lesson load, takeover or move to another sentence calls Stop.
 */
#include "SearchPlaylist.h"

#include "LessonJump.h"

namespace lumeport {

SearchPlaylist::SearchPlaylist(SentenceEndPolicy& practice, LessonJump& jump)
    : practice_(practice)
    , jump_(jump) {}

void SearchPlaylist::Play(std::vector<SearchHit> hits, int from, bool onward) {
    hits_ = std::move(hits);
    onward_ = onward;
    playFrom(from);
}

bool SearchPlaylist::playFrom(int from) {
    // A negative start counts as 0; when a hit fails, the loop goes on only in onward mode.
    for (int hit = std::max(from, 0); hit < int(hits_.size()); ++hit) {
        jumping_ = true;
        const bool started = jump_.Play(hits_[size_t(hit)].lesson, hits_[size_t(hit)].sentence);
        jumping_ = false;
        if (started) {
            setPlaying(hit);
            return true;
        }
        if (!onward_) break;
    }
    Stop();
    return false;
}

void SearchPlaylist::Stop() {
    onward_ = false;
    setPlaying(-1);
}

void SearchPlaylist::setPlaying(int hit) {
    if (hit == playing_) return;
    playing_ = hit;
    emit playingChanged(hit);
}

// Practice answers first; once it lets the sentence end (or has moved on by itself), the next
// hit starts.
AtSentenceEnd SearchPlaylist::SentenceEnded(Follow follow) {
    askingPractice_ = true;
    practiceMovedOn_ = false;
    const AtSentenceEnd answer = practice_.SentenceEnded(follow);
    askingPractice_ = false;
    // With no hit playing, or when not following sentence by sentence, practice's answer stands.
    if (playing_ < 0 || follow != Follow::Sentence) return answer;
    // Handled with no other sentence started means practice is still busy with this hit.
    if (answer == AtSentenceEnd::Handled && !practiceMovedOn_) return answer;
    if (!onward_) {
        Stop();
        return answer;
    }
    return playFrom(playing_ + 1) ? AtSentenceEnd::Handled : answer;
}

void SearchPlaylist::SentenceStarted(int sentence, Follow) {
    if (jumping_ || playing_ < 0) return;
    const bool sameHit = sentence == hits_[size_t(playing_)].sentence;
    if (askingPractice_) {
        // A different sentence started during practice's answer counts as moving on, not as the
        // learner's move.
        practiceMovedOn_ = practiceMovedOn_ || !sameHit;
        return;
    }
    // The hit heard again (practice's next play, the repeat button) keeps the playlist going.
    if (!sameHit) Stop();
}

void SearchPlaylist::LearnerTookOver() {
    if (!jumping_) Stop();
}

void SearchPlaylist::LessonLoaded() {
    if (!jumping_) Stop();
}

} // namespace lumeport
