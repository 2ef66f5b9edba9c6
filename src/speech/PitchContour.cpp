#include "PitchContour.h"

#include <algorithm>
#include <cmath>

namespace lumeport {

namespace {

constexpr int kNeighbourhood = 15; // frames either side, ±150 ms
constexpr float kOctave = 12;
constexpr float kOctaveErrorBeyond = 9;
constexpr float kUntrustedBeyond = 6;
constexpr int kSmoothingReach = 2; // frames either side of the median filter

float Median(std::vector<float> values) {
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::vector<float> VoicedAround(const Contour& contour, int at, int reach) {
    std::vector<float> values;
    const int from = std::max(0, at - reach);
    const int to = std::min(int(contour.size()), at + reach + 1);
    for (int k = from; k < to; ++k)
        if (contour[k]) values.push_back(*contour[k]);
    return values;
}

// Calls `visit(begin, end)` for each run of voiced frames.
template <class Visit> void ForEachRun(const Contour& contour, Visit visit) {
    const int n = int(contour.size());
    for (int begin = 0; begin < n;) {
        if (!contour[begin]) {
            ++begin;
            continue;
        }
        int end = begin;
        while (end < n && contour[end])
            ++end;
        visit(begin, end);
        begin = end;
    }
}

} // namespace

void RepairOctaveJumps(Contour& contour) {
    const Contour raw = contour;
    for (int k = 0; k < int(raw.size()); ++k) {
        if (!raw[k]) continue;
        const float local = Median(VoicedAround(raw, k, kNeighbourhood));
        float value = *raw[k];
        if (std::abs(value - local) > kOctaveErrorBeyond)
            value += value > local ? -kOctave : kOctave;
        contour[k] =
            std::abs(value - local) > kUntrustedBeyond ? std::nullopt : std::optional(value);
    }
}

void DropShortRuns(Contour& contour, int minFrames) {
    ForEachRun(contour, [&](int begin, int end) {
        if (end - begin < minFrames)
            std::fill(contour.begin() + begin, contour.begin() + end, std::nullopt);
    });
}

void SmoothRuns(Contour& contour) {
    const Contour raw = contour;
    ForEachRun(raw, [&](int begin, int end) {
        for (int k = begin; k < end; ++k) {
            std::vector<float> window;
            for (int j = std::max(begin, k - kSmoothingReach);
                 j < std::min(end, k + kSmoothingReach + 1); ++j)
                window.push_back(*raw[j]);
            contour[k] = Median(window);
        }
    });
}

std::optional<float> MedianOf(const Contour& contour) {
    std::vector<float> values;
    for (const auto& v : contour)
        if (v) values.push_back(*v);
    if (values.empty()) return std::nullopt;
    return Median(std::move(values));
}

} // namespace lumeport
