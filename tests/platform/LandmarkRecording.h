#pragma once
// A long recording with a landmark at every whole minute, and a probe that hears where a jump
// of the real player lands in it: the fixture for exact jumps in variable-bitrate MP3 files
// without a seek table, shared by the player's test and its timing benchmark.

#include "AudioDecoder.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace lumeport {

// Each landmark: this much silence before the whole minute, then a 1 kHz tone burst.
constexpr double kLandmarkSilence = 0.5;
constexpr double kLandmarkBurst = 0.15;

// `minutes` minutes of speech-like noise with a landmark at every whole minute. The noise's
// loudness and colour change from minute to minute, loud at the start and near silence in
// some minutes, so a variable-bitrate encoder spends very different numbers of bits on
// different minutes and the bitrate of the first frames says little about the rest.
DecodedAudio LandmarkRecording(int minutes, int sampleRate);

// The index of the first sample at or after `from` loud enough to be a burst (the noise
// never is); nothing when none follows.
std::optional<std::size_t> BurstOnset(const std::vector<float>& samples, std::size_t from);

// Where a jump landed, in milliseconds against the onset of the burst after it in the file
// decoded from its start: positive is late.
struct JumpLanding {
    // The onset in what the player played after the jump, counted from the jump's target.
    double heardMs = 0;
    // The position the player reported, carried back to the moment it played the onset.
    double positionMs = 0;
};

struct JumpProbe {
    QString file;
    DecodedAudio reference; // the whole file decoded from its start
    QString workDir;        // where the player's output goes
};

// Plays the file on the real player as the learner's jump does (set the file, jump to
// `target`, play), with mpv writing what it plays to a file, until one second past the target.
// Nothing, and the reason in `why`, when the player did not get there.
std::optional<JumpLanding> MeasureJump(const JumpProbe& probe, double target, QString* why);

} // namespace lumeport
