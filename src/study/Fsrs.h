#pragma once
// The spaced-repetition scheduler (FSRS-6): when a sentence the learner failed in dictation, or a
// word they looked up, comes back for review. Pure functions of the card, the rating and the time
// the caller passes in; nothing here reads the clock or stores anything.
//
// A card starts New, goes through the learning steps (1 and 10 minutes) to Review, and after a
// lapse through the relearning step (10 minutes) back to Review. Review intervals come from the
// card's memory (stability and difficulty) and the retention the learner asked for.

#include <array>
#include <chrono>
#include <optional>
#include <vector>

namespace lumeport {

// A moment in UTC, to the millisecond.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

enum class Rating { Again = 1, Hard, Good, Easy };
enum class CardState { New, Learning, Review, Relearning };

// The 21 published default weights of FSRS-6; the last one is the forgetting curve's decay.
inline constexpr std::array<double, 21> kDefaultWeights{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

inline constexpr double kMinimumRetention = 0.80;
inline constexpr double kMaximumRetention = 0.95;
inline constexpr int kLongestInterval = 36500;

struct SchedulerCard {
    Instant due;
    double stability = 0;  // days until recall falls to 90%
    double difficulty = 0; // 1 (easy) to 10 (hard); 0 with stability 0 means "never rated"
    int elapsedDays = 0;   // calendar days between the last two reviews
    int scheduledDays = 0; // the interval given at the last review; 0 while in steps
    int learningStep = 0;  // index into the learning or relearning steps
    int reps = 0;
    int lapses = 0; // times the card was forgotten in Review
    CardState state = CardState::New;
    std::optional<Instant> lastReview;

    bool operator==(const SchedulerCard&) const = default;
};

struct SchedulerSettings {
    // Clamped to kMinimumRetention..kMaximumRetention when used.
    double desiredRetention = 0.9;
    // Clipped to the ranges the model was trained within when used.
    std::array<double, 21> w = kDefaultWeights;
    std::vector<std::chrono::minutes> learningSteps{std::chrono::minutes{1},
                                                    std::chrono::minutes{10}};
    std::vector<std::chrono::minutes> relearningSteps{std::chrono::minutes{10}};
    // Clamped to 1..kLongestInterval days when used.
    int maximumInterval = kLongestInterval;
    // Spreads review intervals of 3 days and more over a few days around the computed one, so
    // cards learned together do not all come back on the same day. The spread is a function of
    // the card and the review time, so the same review always gives the same day.
    bool fuzz = true;
};

SchedulerCard newCard(Instant now);

// The card after the learner rates it at `now`.
SchedulerCard review(const SchedulerCard& card, Rating rating, Instant now,
                     const SchedulerSettings& settings);

// What each rating would give, Again to Easy, for the card's four grade buttons.
std::array<SchedulerCard, 4> preview(const SchedulerCard& card, Instant now,
                                     const SchedulerSettings& settings);

// The chance the learner still recalls the card at `now` (0 for a card never reviewed). Counts
// whole 24-hour periods since the last review.
double retrievability(const SchedulerCard& card, Instant now, const SchedulerSettings& settings);

} // namespace lumeport
