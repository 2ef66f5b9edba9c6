#pragma once
// What a listener hears of one sound's melody: where the speech starts and ends, which frames
// carry a voice, and the pitch of those frames in semitones relative to the speaker's own
// median, so that a low voice and a high voice compare.

#include "PitchContour.h"
#include "SpeechFrames.h"

namespace lumeport {

struct SpeechTrack {
    double frameSeconds = 0; // frame k is centred at k × frameSeconds
    int frameCount = 0;
    double seconds = 0;  // the sound's length
    int speechBegin = 0; // frames [speechBegin, speechEnd) hold the speech, silence trimmed
    int speechEnd = 0;
    Contour semitones;      // per frame, re medianHz; nothing where unvoiced
    double medianHz = 0;    // the speaker's median voiced pitch, 0 when nothing is voiced
    double voicedShare = 0; // share of the speech frames that are voiced, 0..1

    bool hasSpeech() const { return speechEnd > speechBegin; }
    bool voiced(int frame) const { return semitones[std::size_t(frame)].has_value(); }
    double secondsAt(double frame) const { return frame * frameSeconds; }
    double speechSeconds() const { return (speechEnd - speechBegin) * frameSeconds; }
};

// A frame is voiced when the tracker is confident of a pitch a human voice can have and the
// frame is loud enough to be speech rather than breath or room noise.
SpeechTrack TrackSpeech(const SpeechFrames& frames);

} // namespace lumeport
