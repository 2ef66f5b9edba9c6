#pragma once
// A sentence's sound cut out of a lesson's media as a small MP3 of its own, at the loudness
// every clip shares: what a flashcard plays.

#include "Mp3Encoder.h"

#include <QString>
#include <atomic>
#include <optional>

namespace lumeport {

struct AudioClipOptions {
    // Sound kept after the sentence's end, so its last word is heard to its end.
    double tailSeconds = 0.5;
    double targetLufs = -16.0;
    // Headroom left for the MP3 encoder and for players that resample.
    double ceilingDbtp = -1.0;
    int sampleRate = 44100;
    Mp3Options mp3{.variableBitrate = true, .quality = 5};
};

struct AudioClipResult {
    bool ok = false;
    QString error;                    // names the file and the cause, when not ok
    double seconds = 0;               // the clip's length
    std::optional<double> sourceLufs; // the stretch's loudness before; nothing for silence
};

// Cuts [start, end + tail) out of the media file's first audio stream, brings it to the target
// loudness and writes it to `mp3Path` (replacing it atomically). An end at or before the start
// takes the sound to the file's end with no tail: a whole recording. A stretch that lies
// beyond the media's end is refused, so a card never plays nothing.
AudioClipResult WriteAudioClip(const QString& media, double start, double end,
                               const QString& mp3Path, const AudioClipOptions& options = {},
                               const std::atomic_bool* cancel = nullptr);

} // namespace lumeport
