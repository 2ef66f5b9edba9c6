// Grading killed at any moment (the learner pulls the plug, the program is killed): the record
// opens sound, holds every grade the program had finished, and of the grade it was writing
// either all or nothing: the card's schedule and its log entry together.

#include "SqlDatabase.h"
#include "StudyRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lumeport {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

const Instant kStart{std::chrono::sys_days{std::chrono::year{2025} / 3 / 14}};
constexpr int kSentences = 7; // grades go round these, so cards are graded again and again

// Grade k: its sentence, its rating and its moment, one second after grade k - 1.
StudySentence sentenceOf(int k) {
    const int n = k % kSentences + 1;
    return {QStringLiteral("Films"),
            1,
            n,
            QStringLiteral("Line %1 of the film.").arg(n),
            QStringLiteral("第%1句。").arg(n),
            std::chrono::milliseconds{n * 1000},
            std::chrono::milliseconds{n * 1000 + 800}};
}
Rating ratingOf(int k) {
    return Rating(1 + k % 4);
}
Instant momentOf(int k) {
    return kStart + std::chrono::seconds{k};
}

// A child that opens the record and grades from `first` on, writing each grade's number to
// `committed` once the grade is stored. It stops (writing -1) on a failure.
pid_t startGrading(const QString& programDir, int first, int committed) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    StudyRecord record(programDir);
    for (int k = first; record.available(); ++k) {
        if (!record.gradeSentence(sentenceOf(k), ratingOf(k), momentOf(k))) break;
        (void)!write(committed, &k, sizeof k);
    }
    const int failed = -1;
    (void)!write(committed, &failed, sizeof failed);
    for (;;)
        pause();
}

// Grades in a child killed after `delay` (a negative delay: after `grades` grades); the grade
// numbers it reported.
std::vector<int> gradeAndKill(const QString& programDir, int first, microseconds delay,
                              int grades = 0) {
    int fds[2];
    if (pipe(fds) != 0) return {-1};
    const pid_t pid = startGrading(programDir, first, fds[1]);
    close(fds[1]);
    std::vector<int> reported;
    if (delay.count() >= 0) {
        std::this_thread::sleep_for(delay);
    } else {
        for (int k = 0; int(reported.size()) < grades && read(fds[0], &k, sizeof k) == sizeof k;)
            reported.push_back(k);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    for (int k = 0; read(fds[0], &k, sizeof k) == sizeof k;)
        reported.push_back(k);
    close(fds[0]);
    return reported;
}

// What a check of the record found.
struct Found {
    QString integrity;
    std::vector<qint64> moments; // of every logged review, in order
    int outOfStep = 0; // cards whose schedule disagrees with their log, sentences without one
};

Found inspect(const QString& path) {
    Found found;
    if (!QFile::exists(path)) return {QStringLiteral("ok"), {}, 0}; // killed before it was made
    const std::unique_ptr<SqlDatabase> db =
        SqlDatabase::open(path, SqlDatabase::Mode::ReadWrite, nullptr);
    if (!db) return {QStringLiteral("cannot open"), {}, 0};
    SqlQuery integrity(*db, "PRAGMA integrity_check");
    while (integrity.next())
        found.integrity += integrity.text(0);
    SqlQuery reviews(*db, "SELECT reviewed_at FROM reviews ORDER BY reviewed_at");
    while (reviews.next())
        found.moments.push_back(reviews.integer(0));
    // A card without a review, or a sentence without a card, would be a grade half stored.
    SqlQuery cards(*db, "SELECT (SELECT count(*) FROM cards c WHERE c.reps <> (SELECT count(*)"
                        " FROM reviews r WHERE r.card_id = c.id) OR c.last_review_at IS NULL OR"
                        " c.last_review_at <> (SELECT max(reviewed_at) FROM reviews r"
                        " WHERE r.card_id = c.id)) + (SELECT count(*) FROM sentences s"
                        " WHERE NOT EXISTS (SELECT 1 FROM cards c WHERE c.sentence_id = s.id))");
    if (cards.next()) found.outOfStep = int(cards.integer(0));
    return found;
}

void removeRecord(const QString& programDir) {
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(programDir + "/SETTING/study.db" + suffix);
}

TEST(StudyKill, AKillLosesAtMostTheGradeBeingWritten) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString programDir = work.path();
    const QString path = programDir + "/SETTING/study.db";

    // How long a child takes to open the record and give 20 grades, so that the kills spread
    // over the opening, the grades and the moments between them.
    const auto started = Clock::now();
    ASSERT_EQ(gradeAndKill(programDir, 1, microseconds(-1), 20).size(), 20u);
    const auto took = std::chrono::duration_cast<microseconds>(Clock::now() - started);
    removeRecord(programDir);

    std::mt19937 random(20250314);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const auto testStarted = Clock::now();
    int stored = 0; // grades in the record
    int fresh = 0, noGrade = 0, inFlight = 0, total = 0;
    for (int round = 0; round < 100; ++round) {
        if (round % 10 == 0) { // a ProgramDir without a record: kills land in its making too
            removeRecord(programDir);
            stored = 0;
            ++fresh;
        }
        const double u = uniform(random);
        const microseconds delay(static_cast<long>(double(took.count()) * u * u));
        const std::vector<int> reported = gradeAndKill(programDir, stored + 1, delay);
        SCOPED_TRACE(testing::Message() << "round " << round << ", killed after " << delay.count()
                                        << " us, " << reported.size() << " grades reported");
        ASSERT_TRUE(std::find(reported.begin(), reported.end(), -1) == reported.end())
            << "a grade failed";
        for (std::size_t i = 0; i < reported.size(); ++i)
            ASSERT_EQ(reported[i], stored + 1 + int(i));

        const Found found = inspect(path);
        ASSERT_EQ(found.integrity, "ok");
        ASSERT_EQ(found.outOfStep, 0);
        const int finished = stored + int(reported.size());
        ASSERT_TRUE(int(found.moments.size()) == finished ||
                    int(found.moments.size()) == finished + 1)
            << found.moments.size() << " grades stored, " << finished << " finished";
        for (std::size_t i = 0; i < found.moments.size(); ++i)
            ASSERT_EQ(found.moments[i], momentOf(int(i) + 1).time_since_epoch().count());
        noGrade += reported.empty();
        inFlight += int(found.moments.size()) - finished;
        total += int(found.moments.size()) - stored;
        stored = int(found.moments.size());

        // The program's next start finds nothing to set aside.
        const StudyRecord next(programDir);
        ASSERT_TRUE(next.available());
        ASSERT_TRUE(next.notice().isEmpty()) << next.notice().toStdString();
    }
    std::printf("[ kills    ] 100 kills (%d on a new record): %d before any grade was reported, "
                "%d with a grade stored but not yet reported; %d grades stored in all; opening "
                "and 20 grades take %lld ms; %lld ms in all\n",
                fresh, noGrade, inFlight, total, static_cast<long long>(took.count() / 1000),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           Clock::now() - testStarted)
                                           .count()));
    // Without kills before any grade was reported and rounds that stored many, the kills would
    // not have spread over opening, grading and the moments between grades.
    EXPECT_GT(noGrade, 0);
    EXPECT_GT(total, 100);
}

} // namespace
} // namespace lumeport
