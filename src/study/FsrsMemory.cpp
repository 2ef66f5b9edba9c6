#include "FsrsMemory.h"

#include "FsrsFuzz.h"
#include "FsrsRounding.h"

#include <algorithm>
#include <cmath>

namespace lumeport {

namespace {

constexpr double kLeastStability = 0.001;
constexpr double kMostStability = 36500;
constexpr double kShortestFuzzedInterval = 2.5;

struct WeightRange {
    double lowest;
    double highest;
};
// The ranges the weights were trained within; a weight outside is moved to the nearest end.
constexpr WeightRange kWeightRanges[21] = {
    {0.001, 100},  {0.001, 100},  {0.001, 100}, {0.001, 100}, {1, 10},      {0.001, 4},
    {0.001, 4},    {0.001, 0.75}, {0, 4.5},     {0, 0.8},     {0.001, 3.5}, {0.001, 5},
    {0.001, 0.25}, {0.001, 0.9},  {0, 4},       {0, 1},       {1, 6},       {0, 2},
    {0, 2},        {0.01, 0.8},   {0.1, 0.8},
};
constexpr double kSameDayWeightCeiling = 2;

// With several relearning steps a card forgotten in Review passes through several same-day
// reviews; w17 and w18 are held low enough that those cannot lift its stability above where
// the lapse left it.
double sameDayWeightCeiling(const std::array<double, 21>& w, std::size_t relearningSteps) {
    if (relearningSteps <= 1) return kSameDayWeightCeiling;
    const double value =
        -(std::log(w[11]) + std::log(std::pow(2, w[13]) - 1) + w[14] * 0.3) / relearningSteps;
    return std::clamp(roundTo8Places(std::sqrt(std::max(value, 0.0))), 0.01, kSameDayWeightCeiling);
}

std::array<double, 21> clippedWeights(const SchedulerSettings& settings) {
    std::array<double, 21> w{};
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double given = std::isnan(settings.w[i]) ? 0 : settings.w[i];
        w[i] = std::clamp(given, kWeightRanges[i].lowest, kWeightRanges[i].highest);
    }
    const double ceiling = sameDayWeightCeiling(w, settings.relearningSteps.size());
    w[17] = std::min(w[17], ceiling);
    w[18] = std::min(w[18], ceiling);
    return w;
}

double clampedRetention(double retention) {
    if (std::isnan(retention)) return 0.9;
    return std::clamp(retention, kMinimumRetention, kMaximumRetention);
}

double grade(Rating rating) {
    return static_cast<int>(rating);
}

} // namespace

MemoryModel::MemoryModel(const SchedulerSettings& settings)
    : w(clippedWeights(settings))
    , decay(-w[20])
    // Chosen so that recall is 90% when the elapsed time equals the stability.
    , factor(roundTo8Places(std::exp(1 / decay * std::log(0.9)) - 1))
    , intervalModifier(roundTo8Places(
          (std::pow(clampedRetention(settings.desiredRetention), 1 / decay) - 1) / factor))
    , longest(std::clamp(settings.maximumInterval, 1, kLongestInterval))
    , fuzz(settings.fuzz) {}

double MemoryModel::forgettingCurve(double elapsedDays, double stability) const {
    return roundTo8Places(std::pow(1 + factor * elapsedDays / stability, decay));
}

Memory MemoryModel::next(Memory memory, int elapsedDays, Rating rating,
                         std::optional<double> recall) const {
    if (memory.difficulty == 0 && memory.stability == 0)
        return {std::clamp(initialDifficulty(rating), 1.0, 10.0), initialStability(rating)};
    // A stored memory out of range is brought back into it rather than trusted.
    memory.difficulty = std::clamp(memory.difficulty, 1.0, 10.0);
    memory.stability = std::max(memory.stability, kLeastStability);

    const double r = recall ? *recall : forgettingCurve(elapsedDays, memory.stability);
    double stability = 0;
    if (elapsedDays == 0)
        stability = sameDayStability(memory.stability, rating);
    else if (rating == Rating::Again)
        stability = stabilityAfterLapse(memory, r);
    else
        stability = stabilityAfterRecall(memory, r, rating);
    return {nextDifficulty(memory.difficulty, rating), stability};
}

int MemoryModel::interval(double stability, int elapsedDays, double fuzzFactor) const {
    const double days = std::min(std::max(1.0, roundHalfUp(stability * intervalModifier)),
                                 static_cast<double>(longest));
    if (!fuzz || days < kShortestFuzzedInterval) return static_cast<int>(days);
    return fuzzedInterval(days, elapsedDays, longest, fuzzFactor);
}

double MemoryModel::initialStability(Rating rating) const {
    return std::max(w[static_cast<int>(rating) - 1], 0.1);
}

double MemoryModel::initialDifficulty(Rating rating) const {
    return roundTo8Places(w[4] - std::exp((grade(rating) - 1) * w[5]) + 1);
}

// Good leaves difficulty where it is, Again and Hard raise it and Easy lowers it, by less the
// nearer it already is to 10; then it drifts a little back towards the difficulty of a card
// first rated Easy.
double MemoryModel::nextDifficulty(double difficulty, Rating rating) const {
    const double change = -w[6] * (grade(rating) - 3);
    const double damped = difficulty + roundTo8Places(change * (10 - difficulty) / 9);
    const double reverted =
        roundTo8Places(w[7] * initialDifficulty(Rating::Easy) + (1 - w[7]) * damped);
    return std::clamp(reverted, 1.0, 10.0);
}

// A successful recall grows stability more when the card is easy, its stability still low, and
// recall had fallen further; Hard grows it less and Easy more.
double MemoryModel::stabilityAfterRecall(Memory memory, double recall, Rating rating) const {
    const double hardPenalty = rating == Rating::Hard ? w[15] : 1;
    const double easyBonus = rating == Rating::Easy ? w[16] : 1;
    const double s = memory.stability;
    const double grown =
        s * (1 + std::exp(w[8]) * (11 - memory.difficulty) * std::pow(s, -w[9]) *
                     (std::exp((1 - recall) * w[10]) - 1) * hardPenalty * easyBonus);
    return roundTo8Places(std::clamp(grown, kLeastStability, kMostStability));
}

// After a lapse, never more than the same-day Again would have left.
double MemoryModel::stabilityAfterLapse(Memory memory, double recall) const {
    const double s = memory.stability;
    const double forgotten = w[11] * std::pow(memory.difficulty, -w[12]) *
                             (std::pow(s + 1, w[13]) - 1) * std::exp((1 - recall) * w[14]);
    const double afterLapse =
        roundTo8Places(std::clamp(forgotten, kLeastStability, kMostStability));
    const double sameDayFloor = roundTo8Places(s / std::exp(w[17] * w[18]));
    return std::min(std::max(sameDayFloor, kLeastStability), afterLapse);
}

// A review on the day of the last one: stability moves by a factor that shrinks as stability
// grows, and only Again can lower it.
double MemoryModel::sameDayStability(double stability, Rating rating) const {
    const double increase =
        std::pow(stability, -w[19]) * std::exp(w[17] * (grade(rating) - 3 + w[18]));
    const double kept = rating >= Rating::Hard ? std::max(increase, 1.0) : increase;
    return roundTo8Places(std::clamp(stability * kept, kLeastStability, kMostStability));
}

} // namespace lumeport
