#include "CueTimeline.h"

#include <algorithm>
#include <cmath>

namespace lumeport {

namespace {

constexpr qint64 kLastCueMs = 5000;
// Past this a length is no length: a double of milliseconds is exact well beyond it.
constexpr double kLongestMediaSeconds = 1e12;

void clampToZero(std::vector<SubtitleCue>& cues) {
    for (SubtitleCue& cue : cues) {
        cue.startMs = std::max<qint64>(cue.startMs, 0);
        cue.endMs = std::max<qint64>(cue.endMs, 0);
    }
}

// Cues are sorted, so the next later start only ever moves forward.
void giveEveryCueAnEnd(std::vector<SubtitleCue>& cues, std::optional<qint64> mediaEndMs) {
    size_t later = 0;
    for (size_t i = 0; i < cues.size(); ++i) {
        if (cues[i].endMs > cues[i].startMs) continue;
        later = std::max(later, i + 1);
        while (later < cues.size() && cues[later].startMs <= cues[i].startMs)
            ++later;
        cues[i].endMs =
            later < cues.size() ? cues[later].startMs : EndOfLastCue(cues[i].startMs, mediaEndMs);
    }
}

void addLines(SubtitleCue& into, const SubtitleCue& from) {
    for (const QString& line : from.lines)
        if (!into.lines.contains(line)) into.lines.append(line);
}

// Among the merged cues of the same start, the one that ends at `endMs`.
SubtitleCue* sameTimes(std::vector<SubtitleCue>& merged, size_t firstOfStart, qint64 endMs) {
    for (size_t i = firstOfStart; i < merged.size(); ++i)
        if (merged[i].endMs == endMs) return &merged[i];
    return nullptr;
}

std::vector<SubtitleCue> mergeSameTimes(std::vector<SubtitleCue>&& cues) {
    std::vector<SubtitleCue> merged;
    merged.reserve(cues.size());
    size_t firstOfStart = 0;
    for (SubtitleCue& cue : cues) {
        if (merged.empty() || merged.back().startMs != cue.startMs) firstOfStart = merged.size();
        if (SubtitleCue* same = sameTimes(merged, firstOfStart, cue.endMs))
            addLines(*same, cue);
        else
            merged.push_back(std::move(cue));
    }
    return merged;
}

} // namespace

std::optional<qint64> MediaEndMs(std::optional<double> mediaSeconds) {
    if (!mediaSeconds || !(*mediaSeconds > 0) || *mediaSeconds > kLongestMediaSeconds)
        return std::nullopt;
    return std::llround(*mediaSeconds * 1000);
}

qint64 EndOfLastCue(qint64 startMs, std::optional<qint64> mediaEndMs) {
    return mediaEndMs && *mediaEndMs > startMs ? *mediaEndMs : startMs + kLastCueMs;
}

std::vector<SubtitleCue> OrderedCues(std::vector<SubtitleCue> cues,
                                     std::optional<qint64> mediaEndMs) {
    clampToZero(cues);
    std::stable_sort(cues.begin(), cues.end(), [](const SubtitleCue& a, const SubtitleCue& b) {
        return a.startMs < b.startMs;
    });
    giveEveryCueAnEnd(cues, mediaEndMs);
    return mergeSameTimes(std::move(cues));
}

} // namespace lumeport
