// What the scheduler promises a learner, whatever the weights: a harder rating never brings a
// card back later than an easier one, a higher retention brings cards back sooner, no interval
// passes the maximum, and a card comes back when recall has fallen to the retention asked for.
#include "Fsrs.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace lumeport;
using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

namespace {

// A fixed start instant, so every card in these tests comes from the same history on each run.
const Instant kStart{std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + hours{8}};

// Fuzz defaults to on, so most of these promises are checked with fuzz applied.
SchedulerSettings withRetention(double retention, bool fuzz = true) {
    SchedulerSettings settings;
    settings.desiredRetention = retention;
    settings.fuzz = fuzz;
    return settings;
}

// A card rated Good at each due time, `reviews` times from new.
SchedulerCard reviewedGood(int reviews, const SchedulerSettings& settings) {
    // Each review happens exactly at the due time of the previous one.
    SchedulerCard card = newCard(kStart);
    Instant now = kStart;
    for (int i = 0; i < reviews; ++i) {
        card = review(card, Rating::Good, now, settings);
        now = card.due;
    }
    return card;
}

struct Situation {
    std::string name;
    SchedulerCard card;
    Instant now;
};

// Cards in every state, seen at the gaps a learner leaves.
std::vector<Situation> situations(const SchedulerSettings& settings) {
    // The first-step and second-step cards are a new card rated Again and Good at the start;
    // `lapsed` is the mature card rated Again on time.
    const SchedulerCard fresh = newCard(kStart);
    const SchedulerCard firstStep = review(fresh, Rating::Again, kStart, settings);
    const SchedulerCard secondStep = review(fresh, Rating::Good, kStart, settings);
    const SchedulerCard young = reviewedGood(3, settings);
    const SchedulerCard mature = reviewedGood(7, settings);
    const SchedulerCard lapsed = review(mature, Rating::Again, mature.due, settings);
    // Dereferences `lastReview` without checking it, so it is only used on cards that have already
    // been reviewed.
    const auto sinceLast = [](const SchedulerCard& card) { return *card.lastReview; };
    return {
        {"new", fresh, kStart},
        {"first step", firstStep, firstStep.due},
        {"second step", secondStep, secondStep.due},
        {"second step, two days late", secondStep, secondStep.due + days{2}},
        {"young, on time", young, young.due},
        {"young, same day", young, sinceLast(young) + hours{2}},
        {"mature, early", mature, sinceLast(mature) + (mature.due - sinceLast(mature)) / 3},
        {"mature, on time", mature, mature.due},
        {"mature, a year late", mature, mature.due + days{365}},
        {"relearning", lapsed, lapsed.due},
    };
}

// `preview` gives one card per rating, with index 0 the hardest. The due times must rise strictly,
// not just stay level, in every situation at every retention.
TEST(Scheduler, AHarderRatingAlwaysBringsTheCardBackSooner) {
    for (const double retention : {0.8, 0.9, 0.95}) {
        for (const Situation& s : situations(withRetention(retention))) {
            // The preview uses the same retention the situations were built with.
            const auto cards = preview(s.card, s.now, withRetention(retention));
            SCOPED_TRACE(s.name + " at " + std::to_string(retention));
            EXPECT_LT(cards[0].due, cards[1].due);
            EXPECT_LT(cards[1].due, cards[2].due);
            EXPECT_LT(cards[2].due, cards[3].due);
        }
    }
}

TEST(Scheduler, AHigherRetentionBringsCardsBackSooner) {
    for (const int reviews : {3, 5, 8}) {
        // The card is always built at 0.9 and then reviewed at each retention, so only the
        // retention of the last review differs.
        const SchedulerCard card = reviewedGood(reviews, withRetention(0.9));
        SCOPED_TRACE(std::to_string(reviews) + " reviews");
        for (const Rating rating : {Rating::Hard, Rating::Good, Rating::Easy}) {
            const auto daysAt = [&](double retention) {
                return review(card, rating, card.due, withRetention(retention)).scheduledDays;
            };
            // Compares `scheduledDays` with fuzz on, so fuzz must never reverse the order of two
            // retentions.
            EXPECT_LT(daysAt(0.95), daysAt(0.9));
            EXPECT_LT(daysAt(0.9), daysAt(0.8));
        }
    }
}

TEST(Scheduler, RetentionOutsideTheLearnersRangeIsHeldAtItsEnds) {
    const SchedulerCard card = reviewedGood(4, withRetention(0.9));
    const struct {
        double asked;
        double used;
    } cases[] = {{0.5, 0.8}, {0.99, 0.95}, {NAN, 0.9}};
    for (const auto& c : cases)
        EXPECT_EQ(preview(card, card.due, withRetention(c.asked)),
                  preview(card, card.due, withRetention(c.used)))
            << c.asked;
}

TEST(Scheduler, WeightsOutsideTheirTrainedRangesAreClippedAsPublished) {
    SchedulerSettings given;
    given.relearningSteps = {minutes{10}, minutes{30}};
    SchedulerSettings clipped = given;
    // `given` holds weights outside their ranges and `clipped` the values the scheduler must use
    // instead. The other weights are the same defaults in both.
    given.w[4] = 50;
    given.w[17] = given.w[18] = 1.5;
    given.w[19] = 0;
    // With two relearning steps the same-day weights are held to 0.60045935 with these weights.
    clipped.w[4] = 10;
    clipped.w[17] = clipped.w[18] = 0.60045935;
    clipped.w[19] = 0.01;
    // The situations are built with the clipped weights, so both previews start from the same
    // cards and any difference comes from clipping alone.
    for (const Situation& s : situations(clipped))
        EXPECT_EQ(preview(s.card, s.now, given), preview(s.card, s.now, clipped)) << s.name;
}

TEST(Scheduler, NoIntervalPassesTheMaximum) {
    // A small maximum and the largest allowed one, each with fuzz on and off.
    for (const int maximum : {100, kLongestInterval}) {
        for (const bool fuzz : {true, false}) {
            SchedulerSettings settings = withRetention(0.8, fuzz);
            settings.maximumInterval = maximum;
            SchedulerCard card = newCard(kStart);
            Instant now = kStart;
            // Easy, each time far later than asked, drives stability to its ceiling.
            for (int i = 0; i < 12; ++i) {
                SCOPED_TRACE("maximum " + std::to_string(maximum) + ", fuzz " +
                             std::to_string(fuzz) + ", review " + std::to_string(i));
                for (const SchedulerCard& next : preview(card, now, settings)) {
                    EXPECT_LE(next.scheduledDays, maximum);
                    // The due time is bounded too, not only the day count.
                    EXPECT_LE(next.due, now + days{maximum});
                }
                card = review(card, Rating::Easy, now, settings);
                // The next review comes at the due time plus three more intervals, about four
                // intervals after the last review: an interval of 10 days means a review about 40
                // days later.
                now = card.due + days{card.scheduledDays * 3};
            }
            // It got there (fuzz moves the longest intervals by up to 5%).
            EXPECT_GE(card.scheduledDays, fuzz ? maximum * 95 / 100 : maximum);
        }
    }
}

TEST(Scheduler, ACardComesBackWhenRecallHasFallenToTheRetentionAskedFor) {
    for (const double retention : {0.8, 0.9, 0.95}) {
        const SchedulerSettings settings = withRetention(retention, false);
        const SchedulerCard card = reviewedGood(6, settings);
        // The guard keeps the check on a long review interval, not on a learning step.
        ASSERT_GE(card.scheduledDays, 20) << retention;
        // With fuzz off the due time is not moved, so recall there must be within 0.005 of the
        // retention asked for.
        EXPECT_NEAR(retrievability(card, card.due, settings), retention, 0.005) << retention;
        // At the moment of its last review, recall is exactly 1.
        EXPECT_EQ(retrievability(card, *card.lastReview, settings), 1.0);
    }
    // A card never reviewed has recall 0, however long ago it was made.
    EXPECT_EQ(retrievability(newCard(kStart), kStart + days{10}, SchedulerSettings{}), 0.0);
}

} // namespace
