#pragma once
// WebVTT (.vtt): a "WEBVTT" header, then blocks between blank lines: cues (an optional
// identifier, "start --> end settings", the text) and NOTE, STYLE and REGION blocks.

#include "SubtitleCue.h"

namespace lumeport {

// The cues of a WebVTT text; cue settings, identifiers, NOTE, STYLE and REGION blocks and the
// header's metadata are left out, voice, class and language spans and karaoke time stamps are
// cleaned from the text. A cue timing line whose times do not read is an error.
SubtitleTrack ReadWebVtt(const QString& text, const QString& file);

} // namespace lumeport
