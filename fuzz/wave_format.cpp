// The recording template's header, as any file named Recorder.wav may hold it. The reader must
// stay within the bytes whatever sizes the chunks claim, and a format it returns must be one a
// recording can take; bytes after the format chunk change nothing. A take's sound read from it
// is whole frames within the bytes, and written out again it reads back the same.

#include "FuzzSupport.h"
#include "WaveFileFormat.h"

using namespace lumeport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray wave = fuzz::bytesOf(data, size);
    const std::optional<WaveFormat> format = WaveFileFormat(wave);
    if (!format) return 0;
    FUZZ_CHECK(format->sampleRate >= 1 && format->sampleRate <= 384000,
               QStringLiteral("rate %1").arg(format->sampleRate));
    FUZZ_CHECK(format->channels >= 1 && format->channels <= 8,
               QStringLiteral("%1 channels").arg(format->channels));
    FUZZ_CHECK(WaveFileFormat(wave + QByteArray("junkjunkjunk")) == format,
               QStringLiteral("trailing bytes changed the format"));
    const std::optional<WaveSound> sound = ReadWaveSound(wave);
    if (!sound) return 0;
    const QByteArrayView held(wave);
    FUZZ_CHECK(sound->samples.data() >= held.data() &&
                   sound->samples.data() + sound->samples.size() <= held.data() + held.size(),
               QStringLiteral("the sound lies outside the file"));
    FUZZ_CHECK(sound->samples.size() % WaveFrameBytes(sound->format) == 0,
               QStringLiteral("a part frame in the sound"));
    const QByteArray written = WaveFileBytes(sound->format, sound->samples);
    const std::optional<WaveSound> again = ReadWaveSound(written);
    FUZZ_CHECK(again && again->format == sound->format && again->samples == sound->samples,
               QStringLiteral("a written take reads back otherwise"));
    return 0;
}
