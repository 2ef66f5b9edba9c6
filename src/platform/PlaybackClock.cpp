#include "PlaybackClock.h"

#include <algorithm>

namespace lumeport {

double PlaybackClock::read(double reported, double now, bool playing, double rate) {
    if (!playing) {
        // Paused, the position stays where it was last given: the player's own report may lie
        // a coarse step behind it, and the progress bar must not step back. Playing again
        // anchors afresh at the player's position.
        lastReported_.reset();
        return lastGiven_.value_or(reported);
    }
    if (reported != lastReported_) {
        lastReported_ = reported;
        anchorPosition_ = reported;
        anchorTime_ = now;
    }
    double position = anchorPosition_ + std::clamp((now - anchorTime_) * rate, 0.0, MaxAhead);
    // A step that lands a little behind what was already given holds the clock still until
    // playback catches up; a large one is a jump and is taken as it is.
    if (lastGiven_ && position < *lastGiven_ && *lastGiven_ - position <= MaxAhead)
        position = *lastGiven_;
    lastGiven_ = position;
    return position;
}

void PlaybackClock::changePace(double now) {
    if (!lastGiven_ || !lastReported_) return;
    anchorPosition_ = *lastGiven_;
    anchorTime_ = now;
}

void PlaybackClock::reset() {
    lastReported_.reset();
    lastGiven_.reset();
}

} // namespace lumeport
