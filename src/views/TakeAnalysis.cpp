/*
 * Decodes the sentence's stretch of the lesson media and compares it with the shown take, which
 * yields the drawn comparison and its scores. It then decodes and scores each other requested take
 * without a picture. Failures to read the original stop everything; a failed shown take records an
 * error, while failed extra takes are dropped silently.
 */
#include "TakeAnalysis.h"

#include <cmath>

namespace lumeport {

namespace {

AudioDecodeResult decodeTake(const QString& path, const std::atomic_bool* cancel) {
    return DecodeAudio(path, 0, 0, kAnalysisSampleRate, cancel);
}

} // namespace

TakeAnalysis AnalyseTakes(const TakeAnalysisRequest& request, const std::atomic_bool* cancel) {
    TakeAnalysis analysis;
    const bool timed =
        std::isfinite(request.start) && std::isfinite(request.end) && request.end > request.start;
    if (request.media.isEmpty() || !timed) {
        analysis.error = QStringLiteral("本句没有原音可比");
        return analysis;
    }
    const AudioDecodeResult original =
        DecodeAudio(request.media, request.start, request.end, kAnalysisSampleRate, cancel);
    if (!original.ok) {
        analysis.error = original.error;
        return analysis;
    }
    // With no shown take, an ok result with empty audio stands in, so the comparison draws the
    // original alone and no error is set.
    const AudioDecodeResult shown = request.shownTake.isEmpty()
                                        ? AudioDecodeResult{true, {}, {}}
                                        : decodeTake(request.shownTake, cancel);
    if (!shown.ok) analysis.error = shown.error;
    analysis.shown = CompareSpeech(original.audio, shown.audio, request.pictureWidth);
    if (!request.shownTake.isEmpty() && shown.ok)
        analysis.scored.push_back({request.shownTake, analysis.shown->scores});
    for (const QString& path : request.toScore) {
        // Skipped because the shown take's scores are already first in the list; cancel is checked
        // between takes only.
        if (path == request.shownTake) continue;
        if (cancel && *cancel) break;
        const AudioDecodeResult take = decodeTake(path, cancel);
        if (take.ok)
            analysis.scored.push_back({path, CompareSpeech(original.audio, take.audio, 0).scores});
    }
    return analysis;
}

} // namespace lumeport
