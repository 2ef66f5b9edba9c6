/*
 * Appends one compact JSON line per Record to a file opened at construction. Each line joins
 * seconds on a steady clock started with the log, the place the callback reports and the caller's
 * fields. EventLogFromEnvironment chooses this log or a do-nothing one from LUMEPORT_LOG.
 */
#include "EventLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <cmath>

namespace lumeport {

struct FileEventLog::File {
    QFile file;
    QElapsedTimer clock;
};

FileEventLog::FileEventLog(QString path, std::function<EventPlace()> place)
    : file_(std::make_unique<File>())
    , place_(std::move(place)) {
    file_->file.setFileName(path);
    file_->clock.start();
    // A file that cannot be opened only warns; every later Record then returns without writing.
    if (!file_->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        qWarning("LUMEPORT_LOG: %s cannot be written (%s)", qUtf8Printable(path),
                 qUtf8Printable(file_->file.errorString()));
}

FileEventLog::~FileEventLog() = default;

QByteArray FileEventLog::Line(double t, const QString& event, const EventPlace& place,
                              const QJsonObject& fields) {
    // The fields go in first, so the standard keys replace any field of the same name.
    QJsonObject line = fields;
    // Rounded to milliseconds: 1.23456 s is written as 1.235.
    line.insert("t", std::round(t * 1000) / 1000);
    line.insert("event", event);
    line.insert("course", place.course);
    line.insert("lesson", place.lesson);
    line.insert("sentence", place.sentence);
    // A non-finite position is written as null.
    line.insert("pos", std::isfinite(place.position) ? std::round(place.position * 1000) / 1000
                                                     : QJsonValue());
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

void FileEventLog::Record(const QString& event, const QJsonObject& fields) {
    if (!file_->file.isOpen()) return;
    const double t = file_->clock.nsecsElapsed() / 1e9;
    // Without a place callback, the line carries an empty EventPlace: no course, lesson 0,
    // sentence 0, position 0.
    file_->file.write(Line(t, event, place_ ? place_() : EventPlace{}, fields));
}

std::unique_ptr<EventLog> EventLogFromEnvironment(const QString& programDir,
                                                  std::function<EventPlace()> place) {
    const QString path = qEnvironmentVariable("LUMEPORT_LOG");
    if (path.isEmpty()) return std::make_unique<NoEventLog>();
    // A relative name is a file of the ProgramDir, wherever the program was started from.
    return std::make_unique<FileEventLog>(QDir(programDir).absoluteFilePath(path),
                                          std::move(place));
}

} // namespace lumeport
