#pragma once
// A lesson's media as sound the program can measure and analyse: the one place that reads
// audio through FFmpeg. Any file mpv plays (video or audio) decodes here to mono PCM.

#include <QString>
#include <atomic>
#include <optional>
#include <vector>

namespace lumeport {

struct DecodedAudio {
    int sampleRate = 0;
    std::vector<float> samples; // mono, -1..1
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

struct AudioDecodeResult {
    bool ok = false;
    QString error; // names the file and what went wrong, when not ok
    DecodedAudio audio;
};

// Decodes the stretch [startSeconds, endSeconds) of the file's first audio stream, mixed down
// to mono and resampled to `sampleRate` (0 keeps the file's own rate). The stretch starts
// exactly where playback from the start of the file would reach `startSeconds`, even in files
// whose own seeking is only an estimate. An end at or before the start, or beyond the file,
// decodes to the file's end. `cancel`, when given and set, stops the work early with ok false.
AudioDecodeResult DecodeAudio(const QString& path, double startSeconds, double endSeconds,
                              int sampleRate, const std::atomic_bool* cancel = nullptr);

// The true length of the file's first audio stream in seconds, counted from its packets rather
// than taken from the container's estimate (which for a variable-bitrate MP3 without a seek
// table can be minutes off). Nothing when the file cannot be read or holds no audio.
std::optional<double> MeasureMediaDuration(const QString& path);

} // namespace lumeport
