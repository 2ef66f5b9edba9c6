#pragma once
// Sentence timing by ear: imported subtitles are often early or late. The learner moves the
// current sentence's start or end by a tenth of a second and hears it again at once from its
// new start; the new times are written into the lesson script (fields 3 and 4 of the record,
// every other character of the script kept). Undo brings the sentence back to its times as the
// lesson was loaded.

#include <QHash>
#include <QObject>
#include <QPair>

namespace lumeport {

class EventLog;
class Notices;
class SentenceDisplay;
class SentenceStarter;
struct FormState;

class SentenceTiming : public QObject {
    Q_OBJECT
public:
    static constexpr double Step = 0.1;

    SentenceTiming(FormState& state, SentenceDisplay& display, SentenceStarter& starter,
                   EventLog& log);

    void MoveStart(double seconds);
    void MoveEnd(double seconds);
    void Undo();
    // Another lesson: its times as loaded are the ones to come back to.
    void LessonLoaded() { loaded_.clear(); }

signals:
    // A write that failed, for the learner to hear of; the new times stay in the lesson.
    void writeFailed(const QString& error);

private:
    void retime(double start, double end);

    FormState& state_;
    SentenceDisplay& display_;
    SentenceStarter& starter_;
    EventLog& log_;
    QHash<int, QPair<double, double>> loaded_; // the times of the sentences moved, as loaded
};

} // namespace lumeport
