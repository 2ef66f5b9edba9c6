#pragma once
// Sounds for the speech-analysis tests, made at run time: voice-like glides synthesised in
// memory, and sentences spoken by espeak-ng (time-stretched by sox where a test needs it).

#include "AudioDecoder.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lumeport::test {

// A vowel-like tone whose pitch glides evenly from `fromSemitones` to `toSemitones` around
// `medianHz`, with harmonics and soft edges, between `silenceSeconds` of silence either side.
// With more than one syllable, short silences cut the tone into equal parts while the glide
// goes on underneath.
DecodedAudio Glide(double medianHz, double fromSemitones, double toSemitones,
                   double voicedSeconds = 1.2, int sampleRate = 16000, int syllables = 1,
                   double silenceSeconds = 0.2);

// The text spoken by an espeak-ng voice ("en-us", "en+f3"), then passed through the sox effects
// given (e.g. {"tempo", "-s", "0.8"}); nothing when a tool is missing or fails.
std::optional<DecodedAudio> Spoken(const QString& voice, const QString& text,
                                   const QStringList& soxEffects = {});

} // namespace lumeport::test
