// The learner's takes on disk: numbered on from the newest, the last five kept, a take that
// cannot be written leaving the others as they were; names that are not takes left alone.

#include "SpokenTakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeport;

namespace {

const TakePlace kPlace{QStringLiteral("My Films"), 2, 7};

class SpokenTakesTest : public testing::Test {
protected:
    QString folder() const { return dir_.filePath("Recordings/My Films/2"); }
    void put(const QString& name, const QByteArray& bytes = "old") {
        QDir().mkpath(folder());
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList names() const {
        return QDir(folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
    static std::vector<int> numbers(const std::vector<TakeFile>& takes) {
        std::vector<int> k;
        for (const TakeFile& t : takes)
            k.push_back(t.number);
        return k;
    }

    QTemporaryDir dir_;
    SpokenTakes takes_{dir_.path()};
};

TEST_F(SpokenTakesTest, ATakeIsNumberedOnFromTheNewestAndTheLastFiveStay) {
    const struct {
        const char* why;
        QStringList before;
        int number; // of the new take
        QStringList after;
    } cases[] = {
        {"the first take", {}, 1, {"7-1.wav"}},
        {"after a gap", {"7-2.wav", "7-9.wav"}, 10, {"7-10.wav", "7-2.wav", "7-9.wav"}},
        {"the sixth deletes the first",
         {"7-1.wav", "7-2.wav", "7-3.wav", "7-4.wav", "7-5.wav"},
         6,
         {"7-2.wav", "7-3.wav", "7-4.wav", "7-5.wav", "7-6.wav"}},
        {"more than five, left by another copy of the program",
         {"7-1.wav", "7-2.wav", "7-3.wav", "7-4.wav", "7-5.wav", "7-6.wav", "7-7.wav"},
         8,
         {"7-4.wav", "7-5.wav", "7-6.wav", "7-7.wav", "7-8.wav"}},
        {"names that are no takes of this sentence",
         {"7-01.wav", "17-3.wav", "7-3.WAV", "7-x.wav", "7-.wav", "7-99999999999.wav", "8-4.wav"},
         1,
         {"17-3.wav", "7-.wav", "7-01.wav", "7-1.wav", "7-3.WAV", "7-99999999999.wav", "7-x.wav",
          "8-4.wav"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QDir(folder()).removeRecursively();
        for (const QString& name : c.before)
            put(name);
        const SavedTake saved = takes_.save(kPlace, "RIFF new take");
        ASSERT_TRUE(saved.take) << saved.error.toStdString();
        EXPECT_EQ(saved.take->number, c.number);
        EXPECT_EQ(saved.take->path,
                  QDir(folder()).filePath(QStringLiteral("7-%1.wav").arg(c.number)));
        QStringList after = names();
        after.sort();
        QStringList expected = c.after;
        expected.sort();
        EXPECT_EQ(after, expected);
        EXPECT_EQ(takes_.newest(kPlace)->number, c.number);
    }
}

TEST_F(SpokenTakesTest, TheListIsNewestFirstAndWhatIsWrittenIsTheWholeTake) {
    put("7-3.wav");
    put("7-12.wav");
    const QByteArray wave = QByteArray("RIFF") + QByteArray(5000, 'x');
    const SavedTake saved = takes_.save(kPlace, wave);
    ASSERT_TRUE(saved.take);
    EXPECT_EQ(numbers(takes_.list(kPlace)), (std::vector<int>{13, 12, 3}));
    QFile file(saved.take->path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), wave);
    EXPECT_EQ(takes_.relativePath(saved.take->path), "Recordings/My Films/2/7-13.wav");
}

// The take's place cannot be written (a folder stands where the file would go): the learner is
// told which file, and the five takes there are stay, none deleted to make room.
TEST_F(SpokenTakesTest, ATakeThatCannotBeWrittenLeavesTheOthersIntact) {
    for (int k = 1; k <= 5; ++k)
        put(QStringLiteral("7-%1.wav").arg(k), QByteArray::number(k));
    QDir().mkpath(QDir(folder()).filePath("7-6.wav"));
    const SavedTake saved = takes_.save(kPlace, "RIFF new take");
    EXPECT_FALSE(saved.take);
    EXPECT_TRUE(saved.error.contains("7-6.wav")) << saved.error.toStdString();
    EXPECT_TRUE(saved.deleted.empty());
    EXPECT_EQ(numbers(takes_.list(kPlace)), (std::vector<int>{5, 4, 3, 2, 1}));
    QFile first(QDir(folder()).filePath("7-1.wav"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "1");
}

TEST_F(SpokenTakesTest, APlaceThatCannotHoldTakesIsRefused) {
    const TakePlace places[] = {{"..", 1, 1}, {"a/b", 1, 1}, {"", 1, 1}, {"C", 0, 1}, {"C", 1, 0}};
    for (const TakePlace& place : places) {
        const SavedTake saved = takes_.save(place, "RIFF");
        EXPECT_FALSE(saved.take) << place.course.toStdString();
        EXPECT_FALSE(saved.error.isEmpty());
    }
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
