// An LRC file of any bytes after a header byte: the media's length in seconds (0: unknown).
// Decoded as the import decodes subtitles and read as LRC whatever it holds, the cues must
// come out clean and make sentences in order whose script text reads back to the same
// sentences (SubtitleChecks.h); the lines' ends follow their starts.

#include "LrcReader.h"
#include "SubtitleChecks.h"
#include "SubtitleText.h"

#include <algorithm>

using namespace lumeport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::optional<qint64> mediaEndMs =
        data[0] == 0 ? std::nullopt : std::optional<qint64>(data[0] * 1000);
    const QString text = DecodeSubtitleText(fuzz::bytesOf(data + 1, size - 1));
    const QString file = QStringLiteral("fuzz.lrc");
    const SubtitleTrack track = ReadLrc(text, file, mediaEndMs);
    // A line ends where the next later stamp begins, whatever its text: a later start never
    // has an earlier end, and lines of one time end together.
    std::vector<SubtitleCue> byStart = track.cues;
    std::stable_sort(
        byStart.begin(), byStart.end(),
        [](const SubtitleCue& a, const SubtitleCue& b) { return a.startMs < b.startMs; });
    for (size_t i = 0; i < byStart.size(); ++i) {
        const SubtitleCue& cue = byStart[i];
        const QString times = QStringLiteral("%1 to %2").arg(cue.startMs).arg(cue.endMs);
        FUZZ_CHECK(cue.startMs >= 0 && cue.startMs < cue.endMs, times);
        if (i == 0) continue;
        const SubtitleCue& before = byStart[i - 1];
        FUZZ_CHECK(before.endMs <= cue.endMs, times);
        FUZZ_CHECK(before.startMs != cue.startMs || before.endMs == cue.endMs, times);
    }
    fuzz::checkImportOf(track, file, text, mediaEndMs);
    return 0;
}
