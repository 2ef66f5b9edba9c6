#include "CompareCommand.h"

#include "AudioDecoder.h"
#include "SpeechComparison.h"
#include "ToolOutput.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace lumeport {

namespace {

const QString Usage = QStringLiteral("usage: lumeport-course compare ORIGINAL TAKE");

// Speech needs no more; the program analyses both sounds at this rate too.
constexpr int kSampleRate = 16000;

QByteArray score(const std::optional<int>& value) {
    return value ? QByteArray::number(*value) : QByteArray("null");
}

// Shares to three places: finer digits would only be noise of the analysis.
QByteArray share(double value) {
    return QByteArray::number(std::round(value * 1000) / 1000, 'g', QLocale::FloatingPointShortest);
}

std::optional<DecodedAudio> decodeWhole(const QString& path) {
    AudioDecodeResult decoded = DecodeAudio(path, 0, 0, kSampleRate);
    if (!decoded.ok) {
        PrintError(decoded.error); // it names the file
        return std::nullopt;
    }
    return std::move(decoded.audio);
}

} // namespace

QByteArray CompareJsonLine(const SpeechScores& scores) {
    return "{\"intonation\":" + score(scores.intonation) + ",\"rhythm\":" + score(scores.rhythm) +
           ",\"voiced_original\":" + share(scores.voicedOriginal) +
           ",\"voiced_take\":" + share(scores.voicedTake) + "}\n";
}

int RunCompare(const QStringList& arguments) {
    if (arguments.size() != 2 || arguments[0].startsWith(u'-') || arguments[1].startsWith(u'-')) {
        PrintError(Usage);
        return Problems;
    }
    const std::optional<DecodedAudio> original = decodeWhole(arguments[0]);
    if (!original) return Unusable;
    const std::optional<DecodedAudio> take = decodeWhole(arguments[1]);
    if (!take) return Unusable;
    PrintOut(CompareJsonLine(CompareSpeech(*original, *take, 0).scores));
    return Clean;
}

} // namespace lumeport
