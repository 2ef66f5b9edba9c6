#pragma once
// The program's messages as the event log sees them: every failure told to the learner is
// written down with its text, then shown unchanged.

#include "EventLog.h"
#include "Notices.h"

#include <QJsonObject>

namespace lumeport {

class LoggedNotices : public Notices {
public:
    LoggedNotices(Notices& notices, EventLog& log)
        : notices_(notices)
        , log_(log) {}

    void Inform(const QString& title, const QString& text) override {
        notices_.Inform(title, text);
    }
    void Warn(const QString& title, const QString& text) override {
        log_.Record(QStringLiteral("error"),
                    {{QStringLiteral("text"), title + QStringLiteral(": ") + text}});
        notices_.Warn(title, text);
    }

private:
    Notices& notices_;
    EventLog& log_;
};

} // namespace lumeport
