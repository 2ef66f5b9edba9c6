// Whatever bytes lie at SETTING/study.db (a crash, a bad disk, another program's file), opening
// the learner's record never loses them: a file that is not a sound record is set aside whole
// under a new name and a fresh record started; a sound file it cannot use (a newer program's)
// is left exactly as it was; a record it opens takes a grade and then shows it due.

#include "FuzzSupport.h"
#include "StudyRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lumeport;

namespace {

const QDateTime kOpenedAt(QDate(2025, 3, 14), QTime(8, 15, 0));
const Instant kNow{std::chrono::sys_days{std::chrono::year{2025} / 3 / 14}};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The folder in memory, so each run costs no disk writes.
QString scratchFolder() {
    static QTemporaryDir memory(QStringLiteral("/dev/shm/lumeport-fuzz-XXXXXX"));
    static QTemporaryDir disk;
    return memory.isValid() ? memory.path() : disk.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString programDir = scratchFolder();
    QDir(programDir).removeRecursively();
    QDir().mkpath(programDir + "/SETTING");
    const QString path = programDir + "/SETTING/study.db";
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(bytes);
    }

    StudyRecord record(programDir, StudyAccess::ReadWrite, kOpenedAt);
    const QString aside = path + QStringLiteral(".broken-20250314-081500");
    if (QFile::exists(aside)) {
        FUZZ_CHECK(contents(aside) == bytes, QStringLiteral("the record set aside changed"));
        FUZZ_CHECK(record.notice().contains(aside), fuzz::shown(record.notice()));
    }
    if (!record.available()) {
        FUZZ_CHECK(contents(path) == bytes || contents(aside) == bytes,
                   QStringLiteral("a record it could not use was changed: ") +
                       fuzz::shown(record.notice()));
        return 0;
    }
    const StudySentence sentence{"Films", 1, 1, "A line.", "一句。", {}, {}};
    if (record.gradeSentence(sentence, Rating::Again, kNow)) {
        const std::vector<StudyCard> due = record.dueCards(kNow + std::chrono::minutes{1});
        bool shown = false;
        for (const StudyCard& card : due)
            shown = shown || card.sentence.english == sentence.english;
        FUZZ_CHECK(shown, QStringLiteral("a stored grade is not due"));
    } else {
        FUZZ_CHECK(!record.lastError().isEmpty(), QStringLiteral("a grade failed unexplained"));
    }
    return 0;
}
