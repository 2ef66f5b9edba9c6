// The learner's spoken takes in the study record: kept with their scores, listed newest first,
// a take of the same number replaced, and takes whose files were deleted forgotten.
#include "StudyRecord.h"
#include "StudyTestSupport.h"

#include <gtest/gtest.h>

namespace lumeport {
namespace {

using namespace lumeport::testing;
using std::chrono::minutes;

using StudyTakesTest = StudyDir;

const Instant kStart = utc(2025, 5, 2, 19);

StoredTake take(int number, std::optional<int> intonation, std::optional<int> rhythm) {
    return {number,
            QStringLiteral("Recordings/Films/1/1-%1.wav").arg(number),
            kStart + minutes{number},
            intonation,
            rhythm,
            0.6,
            0.75};
}

TEST_F(StudyTakesTest, TakesAreListedNewestFirstWithTheirScores) {
    StudyRecord record(programDir());
    const StoredTake takes[] = {take(1, 40, 55), take(2, std::nullopt, std::nullopt),
                                take(3, 78, 64)};
    for (const StoredTake& t : takes)
        ASSERT_TRUE(record.recordTake(sentence(1), t)) << record.lastError().toStdString();
    ASSERT_TRUE(record.recordTake(sentence(2), take(9, 10, 10)));

    // Read back from another opening: what is kept is what a later session sees.
    const std::vector<StoredTake> listed = StudyRecord(programDir()).takesOf(sentence(1));
    EXPECT_EQ(listed, (std::vector<StoredTake>{takes[2], takes[1], takes[0]}));
    // The same place with other words is another sentence, whose takes these are not.
    EXPECT_TRUE(record.takesOf(sentence(1, QStringLiteral("Edited line."))).empty());
}

TEST_F(StudyTakesTest, ATakeRecordedAgainUnderItsNumberReplacesTheOldOne) {
    StudyRecord record(programDir());
    ASSERT_TRUE(record.recordTake(sentence(1), take(1, std::nullopt, std::nullopt)));
    StoredTake scored = take(1, 81, 70);
    scored.recordedAt += minutes{30};
    ASSERT_TRUE(record.recordTake(sentence(1), scored));
    EXPECT_EQ(record.takesOf(sentence(1)), std::vector<StoredTake>{scored});
}

TEST_F(StudyTakesTest, TakesWhoseFilesWereDeletedAreForgotten) {
    StudyRecord record(programDir());
    ASSERT_TRUE(QDir(programDir()).mkpath("Recordings/Films/1"));
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(record.recordTake(sentence(1), take(n, 50, 50)));
    writeBytes(dir.filePath(take(2, 50, 50).path), "RIFF");
    const StoredTake absolute{4, dir.filePath("Recordings/Films/1/1-4.wav"), kStart, 1, 2, 0, 0};
    writeBytes(absolute.path, "RIFF");
    ASSERT_TRUE(record.recordTake(sentence(1), absolute));
    ASSERT_TRUE(record.recordTake(sentence(2), take(1, 50, 50))); // another sentence's

    EXPECT_EQ(record.forgetDeletedTakes(sentence(1), programDir()), 2);
    EXPECT_EQ(record.takesOf(sentence(1)), (std::vector<StoredTake>{absolute, take(2, 50, 50)}));
    EXPECT_EQ(record.takesOf(sentence(2)).size(), 1u);
    EXPECT_EQ(record.forgetDeletedTakes(sentence(1), programDir()), 0);
}

} // namespace
} // namespace lumeport
