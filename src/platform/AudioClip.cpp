/*
 * Cuts a stretch of a media file into a loudness-normalised MP3. It decodes the stretch and its
 * tail to mono, normalises it, then encodes it, and reports the clip's length and its loudness
 * before normalising. A decode failure, an empty decode or an encode failure returns not ok with
 * the error.
 */
#include "AudioClip.h"

#include "Loudness.h"

#include <QDir>

namespace lumeport {

AudioClipResult WriteAudioClip(const QString& media, double start, double end,
                               const QString& mp3Path, const AudioClipOptions& options,
                               const std::atomic_bool* cancel) {
    // True when end is at or before start, or is NaN. The end of 0 passed on then fails
    // DecodeAudio's end-after-start test, so the sound runs to the file's end: start 12, end 12
    // decodes from 12 s onward.
    const bool wholeFile = !(end > start);
    AudioDecodeResult decoded = DecodeAudio(media, start, wholeFile ? 0 : end + options.tailSeconds,
                                            options.sampleRate, cancel);
    if (!decoded.ok) return {false, decoded.error, 0, std::nullopt};
    DecodedAudio& audio = decoded.audio;
    // A stretch lying past the media's end decodes to no samples and lands here.
    if (audio.samples.empty())
        return {false,
                QStringLiteral("No sound in %1 from %2 s")
                    .arg(QDir::toNativeSeparators(media))
                    .arg(start),
                0, std::nullopt};
    const Normalisation normalised =
        NormaliseLoudness(audio, options.targetLufs, options.ceilingDbtp);
    const FileResult written = EncodeMp3(audio, mp3Path, options.mp3);
    if (!written) return {false, written.error, 0, std::nullopt};
    return {true, {}, audio.seconds(), normalised.sourceLufs};
}

} // namespace lumeport
