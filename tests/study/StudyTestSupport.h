#pragma once
// What the study record's tests share: a ProgramDir of their own, moments given as a time in a
// zone, and sentences of a made-up lesson.

#include "StudyRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace lumeport::testing {

inline QTimeZone zone(const char* id) {
    return QTimeZone(QByteArray(id));
}

// The moment it is `hh:mm` on the day in `zone`.
inline Instant at(int year, int month, int day, int hour, int minute, const QTimeZone& zone) {
    const QDateTime local(QDate(year, month, day), QTime(hour, minute), zone);
    return Instant{std::chrono::milliseconds{local.toMSecsSinceEpoch()}};
}

inline Instant utc(int year, int month, int day, int hour, int minute = 0) {
    return at(year, month, day, hour, minute, QTimeZone::utc());
}

// Sentence `n` of lesson 1 of the course "Films".
inline StudySentence sentence(int n, const QString& english = {}) {
    return {QStringLiteral("Films"),
            1,
            n,
            english.isEmpty() ? QStringLiteral("Line %1 of the film.").arg(n) : english,
            QStringLiteral("电影的第%1句。").arg(n),
            std::chrono::milliseconds{n * 2000},
            std::chrono::milliseconds{n * 2000 + 1500}};
}

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A ProgramDir of the test's own with its SETTING folder.
class StudyDir : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("SETTING")));
    }
    QString programDir() const { return dir.path(); }
    QString setting(const QString& name) const { return dir.filePath("SETTING/" + name); }
    QString recordPath() const { return setting(QStringLiteral("study.db")); }

    QTemporaryDir dir;
};

} // namespace lumeport::testing
