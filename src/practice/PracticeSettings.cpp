/*
 * Steps, rounds and clamps the practice settings, reads and writes them as one JSON object, and
 * answers what the engine asks each play: its speed, the silence after it, and whether anything
 * differs from plain playback. Reading sends the speed, the gap factor and every ladder speed
 * through the same rounding the keys use, so a file cannot hold a speed or factor the keys could
 * not reach.
 */
#include "PracticeSettings.h"

#include "CoursePaths.h"
#include "JsonStateFile.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace lumeport {

namespace {

constexpr double kSlowest = 0.5, kFastest = 2.0, kSpeedStep = 0.1;
constexpr double kLargestGapFactor = 2.0, kGapFactorStep = 0.25, kLongestFixedGap = 5.0;

// Speeds are kept to one decimal, so that ten steps of 0.1 land on 1.0 again exactly.
double tenths(double speed) {
    // Example: 0.86 → 8.6 → 9 → 0.9; 2.34 rounds to 2.3, then clamps to 2.0.
    return std::clamp(std::round(speed * 10) / 10, kSlowest, kFastest);
}

double quarters(double factor) {
    // The gap factor goes to the nearest quarter: 0.6 → 2.4 → 2 → 0.5; anything past 2 becomes 2.
    return std::clamp(std::round(factor * 4) / 4, 0.0, kLargestGapFactor);
}

double valid(double value, double fallback) {
    // NaN or infinity becomes the fallback first, since std::round and std::clamp would carry a
    // NaN through unchanged.
    return std::isfinite(value) ? value : fallback;
}

} // namespace

bool PracticeSettings::playsAsAlways() const {
    // Exact comparisons hold here because every value was rounded or clamped on the way in, so a
    // cleared factor is exactly 0.
    return repeatCount == 1 && gapFactor == 0 && gapSeconds == 0 && speedLadder.empty() &&
           !autoAdvance;
}

double PracticeSettings::speedOfPlay(int k) const {
    if (speedLadder.empty()) return speed;
    // A play past the ladder's end takes its last speed, and a play below 1 takes its first: with
    // {0.7, 0.9, 1.0}, play 5 clamps to 3, index 2, speed 1.0.
    const size_t i = static_cast<size_t>(std::clamp<int>(k, 1, int(speedLadder.size())) - 1);
    return speedLadder[i];
}

double PracticeSettings::gapAfter(double length) const {
    // Example: factor 0.5, a 3 s sentence and 1 fixed second give 2.5 s; a negative or non-finite
    // length counts as 0, leaving only the fixed part.
    const double gap = gapFactor * (std::isfinite(length) ? std::max(length, 0.0) : 0) + gapSeconds;
    return std::max(gap, 0.0);
}

double SlowerSpeed(double speed) {
    // From 1.0 this gives 0.9; at 0.5 it stays 0.5, because tenths clamps it.
    return tenths(speed - kSpeedStep);
}

double FasterSpeed(double speed) {
    return tenths(speed + kSpeedStep);
}

const std::vector<int>& RepeatCounts() {
    // The order the repeat-count key cycles through; UntilMovedOn comes last.
    static const std::vector<int> counts = {1, 2, 3, 5, 10, PracticeSettings::UntilMovedOn};
    return counts;
}

int NextRepeatCount(int count) {
    const auto& counts = RepeatCounts();
    const auto at = std::find(counts.begin(), counts.end(), count);
    // A count not in the list, such as 4, and the last one, UntilMovedOn, both wrap to 1; 10 steps
    // to UntilMovedOn.
    return at == counts.end() || at + 1 == counts.end() ? counts.front() : *(at + 1);
}

double NextGapFactor(double factor) {
    // The factor is rounded to a quarter before stepping: 1.9 → 2.0, plus 0.25 is 2.25, past 2, so
    // it wraps to 0; 1.75 steps to 2.0.
    const double next = quarters(factor) + kGapFactorStep;
    return next > kLargestGapFactor ? 0 : next;
}

QString RepeatCountText(int count) {
    return count == PracticeSettings::UntilMovedOn ? QStringLiteral("∞") : QString::number(count);
}

QString SpeedText(double speed) {
    return QString::number(speed, 'f', 1) + QStringLiteral("×");
}

QString PracticeSettingsPath(const QString& programDir) {
    return ProgramPath(programDir, {"SETTING", "practice.json"});
}

PracticeSettings ReadPracticeSettings(const QString& path) {
    const QJsonObject o = ReadJsonStateFile(path);
    PracticeSettings s;
    s.speed = tenths(valid(o.value("speed").toDouble(1.0), 1.0));
    const int count = o.value("repeatCount").toInt(1);
    // A count outside RepeatCounts, such as 4, falls back to 1.
    s.repeatCount = std::count(RepeatCounts().begin(), RepeatCounts().end(), count) ? count : 1;
    s.gapFactor = quarters(valid(o.value("gapFactor").toDouble(0), 0));
    // The fixed gap is clamped to 0–5 s but, unlike the factor, not rounded.
    s.gapSeconds = std::clamp(valid(o.value("gapSeconds").toDouble(0), 0), 0.0, kLongestFixedGap);
    // Only numeric entries count, and at most ten of them; later ones are dropped.
    for (const QJsonValue& v : o.value("speedLadder").toArray())
        if (v.isDouble() && s.speedLadder.size() < 10)
            s.speedLadder.push_back(tenths(v.toDouble()));
    s.autoAdvance = o.value("autoAdvance").toBool(false);
    s.blind = o.value("blind").toBool(false);
    s.originalFirst = o.value("originalFirst").toBool(false);
    return s;
}

bool WritePracticeSettings(const QString& path, const PracticeSettings& s) {
    QJsonArray ladder;
    for (double speed : s.speedLadder)
        ladder.append(speed);
    // Values are written as held, with the ladder as a JSON array; the result is only whether the
    // write succeeded.
    return WriteJsonStateFile(path, {{"speed", s.speed},
                                     {"repeatCount", s.repeatCount},
                                     {"gapFactor", s.gapFactor},
                                     {"gapSeconds", s.gapSeconds},
                                     {"speedLadder", ladder},
                                     {"autoAdvance", s.autoAdvance},
                                     {"blind", s.blind},
                                     {"originalFirst", s.originalFirst}})
        .ok;
}

} // namespace lumeport
