/*
 * Works out a card's next state for each rating. beginReview counts the review on a copy of the
 * card, recording calendar days elapsed, the time, the rep count and the fuzz factor.
 * previewInSteps or previewInReview then asks MemoryModel for the new memory and places each of
 * the four results either in a step timed in minutes or in Review with a day interval. review
 * keeps one entry of that same preview. retrievability reads the forgetting curve separately, over
 * whole 24-hour periods.
 */
#include "Fsrs.h"

#include "FsrsFuzz.h"
#include "FsrsMemory.h"
#include "FsrsRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumeport {

namespace {

using std::chrono::days;
using std::chrono::minutes;

constexpr int kMinutesPerDay = 24 * 60;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// Rounds towards negative infinity for a positive b, where / truncates towards zero: -1 ms over a
// day gives quotient 0, and 0 > -1 makes it -1, so moments before the epoch fall on the previous
// day.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return quotient * b > a ? quotient - 1 : quotient;
}

// Days between two moments as the calendar (UTC) counts them: 23:59 to 00:01 is a day.
int calendarDaysBetween(Instant earlier, Instant later) {
    return static_cast<int>(floorDivide(later.time_since_epoch().count(), kMillisecondsPerDay) -
                            floorDivide(earlier.time_since_epoch().count(), kMillisecondsPerDay));
}

// One review being worked out: the card as it stands once this review is counted.
struct Review {
    const SchedulerSettings& settings;
    MemoryModel model;
    // The state before this review; counted is the card with the review counted but its state,
    // step and due not yet changed.
    CardState stateBefore;
    SchedulerCard counted;
    Instant now;
    int elapsedDays = 0;
    double fuzzFactor = 0;
};

Review beginReview(const SchedulerCard& card, Instant now, const SchedulerSettings& settings) {
    Review r{settings, MemoryModel(settings), card.state, card, now};
    // A clock set back behind the last review counts as the same day.
    if (card.state != CardState::New && card.lastReview)
        r.elapsedDays = std::max(0, calendarDaysBetween(*card.lastReview, now));
    r.counted.lastReview = now;
    r.counted.elapsedDays = r.elapsedDays;
    // reps is raised before the seed is built, so the seed counts this review, while its product
    // uses difficulty and stability from before it.
    r.counted.reps += 1;
    if (r.model.fuzzes())
        r.fuzzFactor = fuzzFactor(fuzzSeed(now, r.counted.reps, card.difficulty * card.stability));
    return r;
}

// Each rating starts from the same counted copy, so the four results never see each other's
// changes.
SchedulerCard withNextMemory(const Review& r, Rating rating, std::optional<double> recall = {}) {
    SchedulerCard next = r.counted;
    const Memory memory =
        r.model.next({next.difficulty, next.stability}, r.elapsedDays, rating, recall);
    next.difficulty = memory.difficulty;
    next.stability = memory.stability;
    return next;
}

void scheduleInDays(const Review& r, SchedulerCard& next, int intervalDays) {
    next.scheduledDays = intervalDays;
    next.due = r.now + days{intervalDays};
}

struct Step {
    int minutes = 0;
    int nextStep = 0;
};

// Where a rating takes a card in its steps; none when it leaves them. Again goes back to the
// first step, Hard repeats the current one (at the mean of the first two), Good moves to the
// next and Easy always leaves. A card in Review only enters the relearning steps, on Again.
std::optional<Step> stepFor(const Review& r, Rating rating) {
    // Review and Relearning cards use the relearning steps; New and Learning cards use the
    // learning steps.
    const bool relearning =
        r.stateBefore == CardState::Review || r.stateBefore == CardState::Relearning;
    const auto& steps = relearning ? r.settings.relearningSteps : r.settings.learningSteps;
    const int count = static_cast<int>(steps.size());
    const int current = r.counted.learningStep;
    // An empty list, or a stored index at or past its end, leaves the steps.
    if (count == 0 || current >= count) return std::nullopt;
    const auto length = [&](int index) { return static_cast<int>(steps[index].count()); };
    if (r.stateBefore == CardState::Review) {
        if (rating == Rating::Again) return Step{length(std::max(0, current)), 0};
        return std::nullopt;
    }
    switch (rating) {
    case Rating::Again:
        return Step{length(0), 0};
    case Rating::Hard:
        // With learning steps of 1 and 10 minutes, Hard gives (1 + 10) / 2 = 5.5, rounded half up
        // to 6; a single 10-minute step gives 15.
        return Step{static_cast<int>(
                        roundHalfUp(count == 1 ? length(0) * 1.5 : (length(0) + length(1)) / 2.0)),
                    current};
    case Rating::Good:
        // A next step of zero minutes counts as leaving, like having no next step.
        if (current + 1 < count && length(current + 1) != 0)
            return Step{length(current + 1), current + 1};
        return std::nullopt;
    case Rating::Easy:
        return std::nullopt;
    }
    return std::nullopt;
}

// Puts the rated card in its next step, or into Review when it leaves the steps.
void placeByStep(const Review& r, SchedulerCard& next, Rating rating, CardState stepState) {
    const std::optional<Step> step = stepFor(r, rating);
    // A negative length counts as zero, which also leaves the steps.
    const int stepMinutes = step ? std::max(0, step->minutes) : 0;
    if (stepMinutes > 0 && stepMinutes < kMinutesPerDay) {
        next.learningStep = step->nextStep;
        next.scheduledDays = 0;
        next.state = stepState;
        next.due = r.now + minutes{stepMinutes};
        return;
    }
    next.state = CardState::Review;
    // A step of a day or more moves the card to Review but keeps the step's index and exact
    // length: 1500 minutes is due in 25 hours with scheduledDays 1.
    if (stepMinutes >= kMinutesPerDay) {
        next.learningStep = step->nextStep;
        next.due = r.now + minutes{stepMinutes};
        next.scheduledDays = stepMinutes / kMinutesPerDay;
        return;
    }
    next.learningStep = 0;
    scheduleInDays(r, next, r.model.interval(next.stability, r.elapsedDays, r.fuzzFactor));
}

std::array<SchedulerCard, 4> previewInSteps(const Review& r) {
    // New cards enter Learning; Learning and Relearning cards keep their state.
    const CardState stepState =
        r.stateBefore == CardState::New ? CardState::Learning : r.stateBefore;
    std::array<SchedulerCard, 4> cards;
    for (const Rating rating : {Rating::Again, Rating::Hard, Rating::Good, Rating::Easy}) {
        SchedulerCard& next = cards[static_cast<int>(rating) - 1];
        next = withNextMemory(r, rating);
        placeByStep(r, next, rating, stepState);
    }
    return cards;
}

// Hard, Good and Easy are spaced at least a day apart, and none beyond the maximum interval.
std::array<SchedulerCard, 4> previewInReview(const Review& r) {
    // Recall is worked out once, from the stability before this review, and shared by all four
    // ratings.
    const double recall = r.model.forgettingCurve(r.elapsedDays, r.counted.stability);
    std::array<SchedulerCard, 4> cards;
    for (const Rating rating : {Rating::Again, Rating::Hard, Rating::Good, Rating::Easy})
        cards[static_cast<int>(rating) - 1] = withNextMemory(r, rating, recall);
    auto& [again, hard, good, easy] = cards;

    const auto intervalOf = [&](const SchedulerCard& card) {
        return r.model.interval(card.stability, r.elapsedDays, r.fuzzFactor);
    };
    const int goodDays = intervalOf(good);
    const int hardDays = std::min(intervalOf(hard), goodDays);
    // Raw intervals Hard 5, Good 5 and Easy 4 become 5, 6 and 7. The maximum is applied after this
    // spacing, so near it the three can land on the same day.
    const int spacedGoodDays = std::max(goodDays, hardDays + 1);
    const int easyDays = std::max(intervalOf(easy), spacedGoodDays + 1);
    const int longest = r.model.maximumInterval();
    scheduleInDays(r, hard, std::min(hardDays, longest));
    scheduleInDays(r, good, std::min(spacedGoodDays, longest));
    scheduleInDays(r, easy, std::min(easyDays, longest));
    for (SchedulerCard* recalled : {&hard, &good, &easy}) {
        recalled->state = CardState::Review;
        recalled->learningStep = 0;
    }

    // Again enters the first relearning step, or goes straight back to Review with an interval
    // from its lowered stability when there are none; either way it counts a lapse.
    placeByStep(r, again, Rating::Again, CardState::Relearning);
    again.lapses += 1;
    return cards;
}

} // namespace

SchedulerCard newCard(Instant now) {
    SchedulerCard card;
    card.due = now;
    return card;
}

std::array<SchedulerCard, 4> preview(const SchedulerCard& card, Instant now,
                                     const SchedulerSettings& settings) {
    const Review r = beginReview(card, now, settings);
    return card.state == CardState::Review ? previewInReview(r) : previewInSteps(r);
}

SchedulerCard review(const SchedulerCard& card, Rating rating, Instant now,
                     const SchedulerSettings& settings) {
    // Ratings run 1 to 4, so the rating picks its entry from index 0 to 3 of the full preview.
    return preview(card, now, settings)[static_cast<int>(rating) - 1];
}

double retrievability(const SchedulerCard& card, Instant now, const SchedulerSettings& settings) {
    if (card.state == CardState::New || !card.lastReview || card.stability <= 0) return 0;
    const std::int64_t wholeDays =
        floorDivide((now - *card.lastReview).count(), kMillisecondsPerDay);
    const double elapsedDays = static_cast<double>(std::max<std::int64_t>(wholeDays, 0));
    return MemoryModel(settings).forgettingCurve(elapsedDays, card.stability);
}

} // namespace lumeport
