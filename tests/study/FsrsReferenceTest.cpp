// The scheduler against the published FSRS-6 scheduler (ts-fsrs, the version pinned in
// fsrs-reference/package.json). Each row of fsrs-reference/reference.csv, made by
// make-reference.mjs there, is one review: the card before it is the card of the previous row of
// the same sequence (a new card for its first row), and the row holds what the published
// scheduler made of it. Sequences run through learning, review, lapses and relearning at gaps
// from minutes to years, at three retentions, with fuzz on and off.
#include "Fsrs.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace lumeport;

namespace {

struct ReferenceRow {
    std::string sequence;
    double retention = 0;
    bool fuzz = false;
    Instant now;
    Rating rating = Rating::Good;
    double retrievabilityBefore = 0;
    SchedulerCard after;
};

Instant instantFrom(const std::string& milliseconds) {
    return Instant{std::chrono::milliseconds{std::stoll(milliseconds)}};
}

ReferenceRow rowFrom(const std::vector<std::string>& f) {
    ReferenceRow row;
    row.sequence = f[0];
    row.retention = std::stod(f[1]);
    row.fuzz = f[2] == "1";
    row.now = instantFrom(f[3]);
    row.rating = static_cast<Rating>(std::stoi(f[4]));
    row.retrievabilityBefore = std::stod(f[5]);
    SchedulerCard& card = row.after;
    card.due = instantFrom(f[6]);
    card.stability = std::stod(f[7]);
    card.difficulty = std::stod(f[8]);
    card.elapsedDays = std::stoi(f[9]);
    card.scheduledDays = std::stoi(f[10]);
    card.learningStep = std::stoi(f[11]);
    card.reps = std::stoi(f[12]);
    card.lapses = std::stoi(f[13]);
    card.state = static_cast<CardState>(std::stoi(f[14]));
    card.lastReview = instantFrom(f[15]);
    return row;
}

std::vector<ReferenceRow> readReference() {
    std::ifstream file(LUMEPORT_SCHEDULER_REFERENCE);
    std::vector<ReferenceRow> rows;
    std::string line;
    std::getline(file, line); // the column names
    while (std::getline(file, line)) {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        for (std::string field; std::getline(stream, field, ',');)
            fields.push_back(field);
        if (fields.size() == 16)
            rows.push_back(rowFrom(fields));
        else
            ADD_FAILURE() << "malformed row: " << line;
    }
    return rows;
}

// The published scheduler keeps Good and Easy a day past Hard even when Hard is already at the
// maximum interval, so they can land a day or two past it. Here the maximum holds.
SchedulerCard withinMaximumInterval(SchedulerCard card, Instant now) {
    if (card.scheduledDays > kLongestInterval) {
        card.scheduledDays = kLongestInterval;
        card.due = now + std::chrono::days{kLongestInterval};
    }
    return card;
}

void expectSameCard(const SchedulerCard& actual, const SchedulerCard& expected) {
    EXPECT_EQ(actual.due.time_since_epoch().count(), expected.due.time_since_epoch().count());
    EXPECT_NEAR(actual.stability, expected.stability, 1e-9 * expected.stability);
    EXPECT_NEAR(actual.difficulty, expected.difficulty, 1e-9 * expected.difficulty);
    EXPECT_EQ(actual.elapsedDays, expected.elapsedDays);
    EXPECT_EQ(actual.scheduledDays, expected.scheduledDays);
    EXPECT_EQ(actual.learningStep, expected.learningStep);
    EXPECT_EQ(actual.reps, expected.reps);
    EXPECT_EQ(actual.lapses, expected.lapses);
    EXPECT_EQ(actual.state, expected.state);
    EXPECT_EQ(actual.lastReview, expected.lastReview);
}

TEST(SchedulerReference, EveryReviewMatchesThePublishedScheduler) {
    const std::vector<ReferenceRow> rows = readReference();
    ASSERT_FALSE(rows.empty()) << "no rows in " << LUMEPORT_SCHEDULER_REFERENCE;
    SchedulerCard before;
    int index = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReferenceRow& row = rows[i];
        const bool first = i == 0 || rows[i - 1].sequence != row.sequence;
        before = first ? newCard(row.now) : rows[i - 1].after;
        index = first ? 1 : index + 1;
        SCOPED_TRACE(row.sequence + ", review " + std::to_string(index));

        SchedulerSettings settings;
        settings.desiredRetention = row.retention;
        settings.fuzz = row.fuzz;
        EXPECT_NEAR(retrievability(before, row.now, settings), row.retrievabilityBefore, 1e-9);
        expectSameCard(review(before, row.rating, row.now, settings),
                       withinMaximumInterval(row.after, row.now));
    }
}

} // namespace
