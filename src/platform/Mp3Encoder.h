#pragma once
// Sound written out as an MP3 file (the clips of an export), through libavcodec's LAME encoder.

#include "AudioDecoder.h"
#include "DocumentText.h"

#include <QString>

namespace lumeport {

struct Mp3Options {
    // Variable bitrate at LAME's quality scale (0 best .. 9 smallest), or a constant bitrate.
    bool variableBitrate = true;
    int quality = 4;
    int kilobitsPerSecond = 128; // constant bitrate only
    // The header frame (Xing/LAME) that gives players the length, a table of where each part
    // of the sound lies and the encoder's padding. A variable-bitrate file without it is one
    // players can only estimate; the option exists to make such files.
    bool seekTable = true;
};

// Encodes the samples (mono) as an MP3 file, replacing `path` atomically. The sample rate must
// be one MP3 holds (8000 to 48000 Hz in the MPEG steps).
FileResult EncodeMp3(const DecodedAudio& audio, const QString& path,
                     const Mp3Options& options = {});

} // namespace lumeport
