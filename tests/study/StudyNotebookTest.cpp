// The notebook: a word is kept once with every sentence it was met in; taking it out keeps its
// reviews, and meeting it again brings it back with its schedule.
#include "StudyRecord.h"
#include "StudyTestSupport.h"

#include <gtest/gtest.h>

namespace lumeport {
namespace {

using namespace lumeport::testing;
using std::chrono::hours;
using std::chrono::minutes;

using StudyNotebookTest = StudyDir;

// Every time in these tests is counted from this one UTC instant, so added, met and due times can
// be compared exactly.
const Instant kStart = utc(2025, 3, 14, 8);
const DictionaryWord kRun{QStringLiteral("run"), QStringLiteral("rʌn"), QStringLiteral("跑")};
const DictionaryWord kTrain{QStringLiteral("train"), QStringLiteral("treɪn"),
                            QStringLiteral("火车")};

// The second click on sentence 1 ten minutes on is merged into the first meeting and keeps its
// time, while the look-up three hours later counts as a new meeting; every look-up of the same
// headword returns the same card.
TEST_F(StudyNotebookTest, AWordIsKeptOnceWithEachSentenceItWasMetIn) {
    StudyRecord record(programDir());
    // Same headword with a newer pronunciation and gloss: the notebook shows the newest look-up's
    // word but keeps the first time it was added.
    const DictionaryWord newerRun{kRun.headword, QStringLiteral("rʌn (v.)"),
                                  QStringLiteral("跑；奔跑")};
    const struct {
        DictionaryWord word;
        StudySentence where;
        Instant at;
    } lookups[] = {
        {kRun, sentence(1), kStart},
        {kRun, sentence(1), kStart + minutes{10}}, // the same meeting, clicked again
        {kTrain, sentence(1), kStart + minutes{11}},
        {kRun, sentence(2), kStart + minutes{20}},
        {newerRun, sentence(1), kStart + hours{3}}, // the same sentence, listened to again later
    };
    std::vector<CardId> cards;
    for (const auto& lookup : lookups) {
        const std::optional<CardId> card = record.meetWord(lookup.word, lookup.where, lookup.at);
        ASSERT_TRUE(card) << record.lastError().toStdString();
        cards.push_back(*card);
    }
    EXPECT_EQ(cards[0], cards[1]);
    EXPECT_EQ(cards[0], cards[4]);
    EXPECT_NE(cards[0], cards[2]);

    // Read through a second opening, so what is checked is what was stored, not what one object
    // holds.
    const std::vector<NotebookEntry> notebook = StudyRecord(programDir()).notebook();
    ASSERT_EQ(notebook.size(), 2u);
    // Ordering goes by when a word was added: train (added at +11 minutes) comes before run (added
    // at kStart), even though run was last met at +3 hours.
    EXPECT_EQ(notebook[0].word, kTrain); // the newest word first
    EXPECT_EQ(notebook[0].timesMet(), 1);
    const NotebookEntry& run = notebook[1];
    EXPECT_EQ(run.word, newerRun);
    EXPECT_EQ(run.added, kStart);
    // A newly met word is due at the moment it was met.
    EXPECT_EQ(run.nextDue, kStart);
    ASSERT_EQ(run.timesMet(), 3);
    // Meetings are listed newest first: the +3 hour meeting, then sentence 2 at +20 minutes, then
    // the first at kStart.
    EXPECT_EQ(run.meetings[0].sentence, sentence(1));
    EXPECT_EQ(run.meetings[0].at, kStart + hours{3});
    EXPECT_EQ(run.meetings[1].sentence, sentence(2));
    EXPECT_EQ(run.meetings[2].at, kStart);

    EXPECT_EQ(record.notebookHeadwords(), (QSet<QString>{"run", "train"}));
    // Lookup is by exact headword, so an inflected form such as "running" does not match.
    EXPECT_TRUE(record.inNotebook(QStringLiteral("run")));
    EXPECT_FALSE(record.inNotebook(QStringLiteral("running")));
}

TEST_F(StudyNotebookTest, AWordTakenOutKeepsItsReviewsAndComesBackWithItsSchedule) {
    StudyRecord record(programDir());
    const CardId card = *record.meetWord(kRun, sentence(1), kStart);
    const std::optional<SchedulerCard> graded = record.grade(card, Rating::Good, kStart);
    ASSERT_TRUE(graded);
    EXPECT_EQ(record.notebook()[0].nextDue, graded->due);

    ASSERT_TRUE(record.removeFromNotebook(kRun.headword));
    EXPECT_FALSE(record.inNotebook(kRun.headword));
    EXPECT_TRUE(record.notebook().empty());
    // Once removed, the card is never due, even 400 days on, and cannot be graded, yet its one
    // review stays in the log.
    EXPECT_TRUE(record.dueCards(kStart + hours{24 * 400}).empty());
    EXPECT_FALSE(record.grade(card, Rating::Good, kStart + hours{1}));
    EXPECT_EQ(record.reviewsOf(card).size(), 1u);

    // Meeting the word again returns the same card id, with its old due time and its earlier
    // meeting kept beside the new one.
    EXPECT_EQ(record.meetWord(kRun, sentence(2), kStart + hours{2}), card);
    ASSERT_EQ(record.notebook().size(), 1u);
    EXPECT_EQ(record.notebook()[0].nextDue, graded->due);
    EXPECT_EQ(record.notebook()[0].timesMet(), 2);
    // reps of 2 shows the review made before removal still counts.
    EXPECT_EQ(record.grade(card, Rating::Good, graded->due)->reps, 2);
}

} // namespace
} // namespace lumeport
