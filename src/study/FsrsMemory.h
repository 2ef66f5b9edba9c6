#pragma once
// The memory model of FSRS-6: how a card's stability (days until recall falls to 90%) and
// difficulty change with each rating, the forgetting curve between reviews, and the interval at
// which recall falls to the retention the learner asked for.

#include "Fsrs.h"

#include <array>
#include <optional>

namespace lumeport {

struct Memory {
    double difficulty = 0;
    double stability = 0;
};

class MemoryModel {
public:
    // The settings' weights are clipped and their retention and maximum interval clamped here.
    explicit MemoryModel(const SchedulerSettings& settings);

    // The chance of recall after `elapsedDays` at `stability`.
    double forgettingCurve(double elapsedDays, double stability) const;

    // The memory after a rating given `elapsedDays` calendar days after the last review. A
    // memory of zeros is a first rating. `recall` is the chance of recall at the review when the
    // caller already has it.
    Memory next(Memory memory, int elapsedDays, Rating rating,
                std::optional<double> recall = std::nullopt) const;

    // The interval in days, fuzzed with `fuzzFactor` when fuzz is on and the interval is long
    // enough, and never longer than the maximum.
    int interval(double stability, int elapsedDays, double fuzzFactor) const;

    int maximumInterval() const { return longest; }
    bool fuzzes() const { return fuzz; }

private:
    double initialStability(Rating rating) const;
    double initialDifficulty(Rating rating) const;
    double nextDifficulty(double difficulty, Rating rating) const;
    double stabilityAfterRecall(Memory memory, double recall, Rating rating) const;
    double stabilityAfterLapse(Memory memory, double recall) const;
    double sameDayStability(double stability, Rating rating) const;

    std::array<double, 21> w;
    double decay;
    double factor;
    double intervalModifier;
    int longest;
    bool fuzz;
};

} // namespace lumeport
