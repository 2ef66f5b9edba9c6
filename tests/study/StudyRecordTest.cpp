// Grading sentences and cards: what is stored is what the scheduler computed, across reopening;
// a changed sentence never inherits the old one's card; the grade buttons show what a grade does.
#include "StudyRecord.h"

#include "SentenceHash.h"
#include "StudyTestSupport.h"

#include <gtest/gtest.h>

namespace lumeport {
namespace {

using namespace lumeport::testing;
using std::chrono::days;
using std::chrono::minutes;
using std::chrono::seconds;

using StudyRecordTest = StudyDir;

// Every grade and due time here is counted from this UTC instant.
const Instant kStart = utc(2025, 3, 14, 8);

// Default scheduler settings with only the retention changed; 0.9 is also the record's default
// retention.
SchedulerSettings scheduler(double retention = 0.9) {
    SchedulerSettings settings;
    settings.desiredRetention = retention;
    return settings;
}

TEST_F(StudyRecordTest, AGradedCardAndItsLogSurviveReopeningExactly) {
    const std::vector<std::pair<Rating, Instant>> grades{
        {Rating::Again, kStart},
        {Rating::Good, kStart + minutes{3}},
        {Rating::Good, kStart + minutes{20}},
        {Rating::Hard, kStart + days{4}},
    };
    // Replays each grade through the same scheduler the record uses; states[i] is the card before
    // grade i and states[i+1] the card after it.
    SchedulerCard expected = newCard(kStart);
    std::vector<SchedulerCard> states{expected};
    {
        StudyRecord record(programDir());
        ASSERT_TRUE(record.available()) << record.notice().toStdString();
        for (const auto& [rating, when] : grades) {
            expected = review(expected, rating, when, scheduler());
            states.push_back(expected);
            const std::optional<SchedulerCard> stored =
                record.gradeSentence(sentence(3), rating, when);
            ASSERT_TRUE(stored) << record.lastError().toStdString();
            // Exact equality: storing and reading back may not round any value.
            EXPECT_EQ(*stored, expected);
        }
    }
    StudyRecord reopened(programDir());
    const std::optional<StudyCard> card = reopened.sentenceCard(sentence(3));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->kind, CardKind::Sentence);
    EXPECT_EQ(card->sentence, sentence(3));
    EXPECT_EQ(card->schedule, expected);

    const std::vector<LoggedReview> log = reopened.reviewsOf(card->id);
    ASSERT_EQ(log.size(), grades.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].rating, grades[i].first);
        EXPECT_EQ(log[i].at, grades[i].second);
        // A log entry's elapsed days are those of the card after that grade.
        EXPECT_EQ(log[i].elapsedDays, states[i + 1].elapsedDays);
        // Both snapshots of each review, before and after, must match the replayed states.
        for (const auto& [snapshot, state] :
             {std::pair{log[i].before, states[i]}, std::pair{log[i].after, states[i + 1]}}) {
            EXPECT_EQ(snapshot.state, state.state);
            EXPECT_EQ(snapshot.stability, state.stability);
            EXPECT_EQ(snapshot.difficulty, state.difficulty);
            EXPECT_EQ(snapshot.scheduledDays, state.scheduledDays);
            EXPECT_EQ(snapshot.due, state.due);
        }
    }
}

TEST_F(StudyRecordTest, AChangedSentenceStartsANewCardAndTheOldOneIsNeverDueAgain) {
    StudyRecord record(programDir());
    const StudySentence before = sentence(5, QStringLiteral("I left it on the train."));
    const StudySentence after = sentence(5, QStringLiteral("She left it on the bus."));
    ASSERT_TRUE(record.gradeSentence(before, Rating::Again, kStart));
    const CardId oldCard = record.sentenceCard(before)->id;

    // Spacing and a new translation or timing are the same sentence.
    StudySentence respaced = sentence(5, QStringLiteral(" I left it  on the train. "));
    // A new translation and timing, with only spacing changed in the English, keep the same card;
    // the stored sentence is updated to the latest one.
    respaced.chinese = QStringLiteral("我把它落在火车上了。");
    respaced.start = std::chrono::milliseconds{9000};
    ASSERT_TRUE(record.gradeSentence(respaced, Rating::Good, kStart + minutes{2}));
    EXPECT_EQ(record.sentenceCard(before)->id, oldCard);
    EXPECT_EQ(record.sentenceCard(before)->sentence, respaced);

    const std::optional<SchedulerCard> fresh =
        record.gradeSentence(after, Rating::Again, kStart + minutes{5});
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->reps, 1);
    const CardId newCardId = record.sentenceCard(after)->id;
    EXPECT_NE(newCardId, oldCard);
    // Once the new text is graded, the old text finds no card, but its two reviews stay in the
    // log.
    EXPECT_FALSE(record.sentenceCard(before));
    EXPECT_EQ(record.reviewsOf(oldCard).size(), 2u);

    // 400 days on, any card still in use would be due; only the new one is.
    const Instant farFuture = kStart + days{400};
    ASSERT_EQ(record.dueCards(farFuture).size(), 1u);
    EXPECT_EQ(record.dueCards(farFuture)[0].id, newCardId);
    EXPECT_FALSE(record.grade(oldCard, Rating::Good, farFuture));
    ASSERT_EQ(record.gradedSentences().size(), 1u);
    EXPECT_EQ(record.gradedSentences()[0].sentence.english, after.english);

    // The lesson changed back: the first sentence's card returns with its history.
    const std::optional<SchedulerCard> returned =
        record.gradeSentence(before, Rating::Good, farFuture);
    ASSERT_TRUE(returned);
    // reps of 3 counts the old card's two earlier reviews plus this one, and the replacing card is
    // no longer found.
    EXPECT_EQ(returned->reps, 3);
    EXPECT_FALSE(record.sentenceCard(after));
}

TEST_F(StudyRecordTest, DueCardsComeInDueOrderWithTheirSentenceOrWord) {
    StudyRecord record(programDir());
    ASSERT_TRUE(record.gradeSentence(sentence(2), Rating::Good, kStart)); // due at +10 min
    ASSERT_TRUE(record.gradeSentence(sentence(1), Rating::Again, kStart + minutes{1})); // +2 min
    const DictionaryWord run{QStringLiteral("run"), QStringLiteral("rʌn"), QStringLiteral("跑")};
    ASSERT_TRUE(record.meetWord(run, sentence(7), kStart + minutes{4}));  // due when met
    ASSERT_TRUE(record.gradeSentence(sentence(3), Rating::Easy, kStart)); // days away

    // Nothing is due yet: sentence 1 falls due at +3 minutes, the word at +4 and sentence 2 at
    // +10.
    EXPECT_TRUE(record.dueCards(kStart + minutes{1}).empty());
    // At +10 minutes the three come in due order; the Easy card is days away.
    const std::vector<StudyCard> due = record.dueCards(kStart + minutes{10});
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].sentence, sentence(1));
    EXPECT_EQ(due[1].kind, CardKind::Word);
    EXPECT_EQ(due[1].word, run);
    EXPECT_EQ(due[1].sentence, sentence(7));
    EXPECT_EQ(due[2].sentence, sentence(2));
    EXPECT_EQ(due[2].schedule.due, kStart + minutes{10});
    // A limit of one gives the earliest due card.
    const std::vector<StudyCard> next = record.dueCards(kStart + minutes{10}, 1);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].id, due[0].id);
}

TEST(StudyPreview, ANewSentenceShowsTheLearningSteps) {
    QTemporaryDir dir;
    const StudyRecord record(dir.path());
    // No grade is needed: a card not yet graded shows the learning steps, 1 minute for Again and
    // 10 for Good.
    const std::array<seconds, 4> shown = record.previewIntervals(sentence(4), kStart);
    EXPECT_EQ(shown[0], minutes{1});
    EXPECT_EQ(shown[2], minutes{10});
}

// Each grade is given in a record of its own with the same history, so all four start from the
// card the buttons were shown for.
TEST(StudyPreview, EachButtonShowsTheIntervalItsGradeGives) {
    const Instant now = kStart + days{3};
    std::array<seconds, 4> shown{};
    for (const Rating rating : {Rating::Again, Rating::Hard, Rating::Good, Rating::Easy}) {
        SCOPED_TRACE(int(rating));
        QTemporaryDir dir;
        StudyRecord record(dir.path());
        // Two Good grades ten minutes apart take the card out of its first learning steps, so the
        // four grades give different intervals.
        ASSERT_TRUE(record.gradeSentence(sentence(4), Rating::Good, kStart));
        ASSERT_TRUE(record.gradeSentence(sentence(4), Rating::Good, kStart + minutes{10}));
        // Again comes first in the loop, so the intervals are taken once, from the same history
        // each later record repeats; previews by sentence and by card id must agree.
        if (rating == Rating::Again) {
            shown = record.previewIntervals(sentence(4), now);
            EXPECT_EQ(record.previewIntervals(record.sentenceCard(sentence(4))->id, now), shown);
        }
        const std::optional<SchedulerCard> after = record.gradeSentence(sentence(4), rating, now);
        ASSERT_TRUE(after);
        // The ratings run from one for Again to four for Easy, so the rating minus one indexes its
        // button.
        EXPECT_EQ(after->due - now, shown[std::size_t(int(rating) - 1)]);
    }
    EXPECT_LT(shown[0], shown[1]);
    EXPECT_LT(shown[1], shown[2]);
    EXPECT_LT(shown[2], shown[3]);
}

TEST_F(StudyRecordTest, TheRetentionIsKeptClampedAndSchedulesByIt) {
    {
        StudyRecord record(programDir());
        EXPECT_EQ(record.desiredRetention(), 0.9);
        // Asked values are clamped to between 0.80 and 0.95: 0.5 keeps 0.80, 0.99 keeps 0.95, and
        // 0.85 is kept as it is.
        const std::pair<double, double> cases[] = {{0.5, 0.80}, {0.99, 0.95}, {0.85, 0.85}};
        for (const auto& [asked, kept] : cases) {
            ASSERT_TRUE(record.setDesiredRetention(asked));
            EXPECT_EQ(record.desiredRetention(), kept) << asked;
        }
    }
    StudyRecord record(programDir());
    // The last value set is kept across reopening.
    EXPECT_EQ(record.desiredRetention(), 0.85);
    SchedulerCard expected = review(newCard(kStart), Rating::Easy, kStart, scheduler(0.85));
    EXPECT_EQ(*record.gradeSentence(sentence(1), Rating::Easy, kStart), expected);
    // With 0.9 the due time differs, so this test would notice a record ignoring the setting.
    EXPECT_NE(expected.due, review(newCard(kStart), Rating::Easy, kStart, scheduler(0.9)).due);
}

TEST(EnglishHash, IsFnv1aOfTheSpacedOutUtf8) {
    EXPECT_EQ(quint64(englishHash(QString())), 0xcbf29ce484222325ULL);
    EXPECT_EQ(quint64(englishHash(QStringLiteral("a"))), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(quint64(englishHash(QStringLiteral("foobar"))), 0x85944171f73967e8ULL);
    // Tabs, doubled spaces and line ends at either end do not change the hash, while a change of
    // punctuation does.
    EXPECT_EQ(englishHash(QStringLiteral("\tGood  morning.\r\n")),
              englishHash(QStringLiteral("Good morning.")));
    EXPECT_NE(englishHash(QStringLiteral("Good morning.")),
              englishHash(QStringLiteral("Good morning!")));
}

} // namespace
} // namespace lumeport
