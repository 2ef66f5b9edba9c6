#pragma once
// Interval fuzz: a review interval of 3 days or more moves to a day picked from a range around
// it, so cards learned together spread out. The pick is seeded from the review (its time, the
// card's review count and its memory), which makes it repeatable, and the seed and generator
// (Alea) are the published scheduler's, so the day picked is the same as in its reference.

#include "Fsrs.h"

#include <string>
#include <string_view>

namespace lumeport {

struct FuzzRange {
    int shortest = 0;
    int longest = 0;
};

// The days an interval may move to: wider for longer intervals, never under 2 days, never past
// the maximum, and never on or before the day already elapsed when the interval is longer.
FuzzRange fuzzRange(double intervalDays, int elapsedDays, int maximumInterval);

// The seed of one review: its time, the card's review count counting this review, and the
// product of the card's difficulty and stability before it, written as a browser writes numbers.
std::string fuzzSeed(Instant reviewTime, int reps, double difficultyTimesStability);

// The first number in [0, 1) that Alea gives for the seed.
double fuzzFactor(std::string_view seed);

// The day within the range that the factor picks.
int fuzzedInterval(double intervalDays, int elapsedDays, int maximumInterval, double factor);

} // namespace lumeport
