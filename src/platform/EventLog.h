#pragma once
// The program's event log, for bug reports and for tests of the real window: when the
// environment variable LUMEPORT_LOG names a file, one JSON object a line is appended to it for
// each thing the learner would notice (a sentence becomes current, a play, a pause, a repeat, a
// silence to speak in, a speed, a reveal, a note written back, an error). Without the variable
// nothing is written.

#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>

namespace lumeport {

// Where the program stands when an event happens.
struct EventPlace {
    QString course;
    int lesson = 0;
    int sentence = 0;
    double position = 0; // the media position, seconds
};

class EventLog {
public:
    virtual ~EventLog() = default;
    // `fields` adds the event's own members ("play" and "of" for a repeat, ...).
    virtual void Record(const QString& event, const QJsonObject& fields = {}) = 0;
};

class NoEventLog : public EventLog {
public:
    void Record(const QString&, const QJsonObject&) override {}
};

// Appends to a file, each line flushed as it is written, so a crash loses no line before it.
class FileEventLog : public EventLog {
public:
    FileEventLog(QString path, std::function<EventPlace()> place);
    ~FileEventLog() override;
    void Record(const QString& event, const QJsonObject& fields) override;

    // One line: {"t":…,"event":…,"course":…,"lesson":…,"sentence":…,"pos":…, and the fields}
    // with its newline. `t` is seconds on a steady clock.
    static QByteArray Line(double t, const QString& event, const EventPlace& place,
                           const QJsonObject& fields);

private:
    struct File;
    std::unique_ptr<File> file_;
    std::function<EventPlace()> place_;
};

// The log LUMEPORT_LOG asks for, or none; a relative name is below `programDir`.
std::unique_ptr<EventLog> EventLogFromEnvironment(const QString& programDir,
                                                  std::function<EventPlace()> place);

} // namespace lumeport
