#pragma once
// The sentence card's speaking panel (SpeakingPicture): the learner's takes of the current
// sentence, newest first, with when each was recorded and its two scores; the picture of the
// take shown against the original (a click on a take plays it and shows it); the button and the
// key R that run the speaking round. Decoding and comparing run off the interface thread; a
// result that arrives for a sentence or take no longer shown is dropped. Scores go into the
// study record with their take.

#include "DeferredNotice.h"
#include "SentencePlace.h"
#include "SentenceStarter.h"
#include "SpeakingDrawing.h"
#include "SpokenTakes.h"
#include "StudyRecord.h"
#include "TakeAnalysis.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>

namespace lumeport {

class CommandButton;
class Form1;
class MediaPlayer;
class Notices;
class SentenceDisplay;
class SpeakingRound;
class StudySession;
class VoiceRecording;
class WaveRecorder;
enum class RoundStage;

// Its caption while the round is idle, records and plays.
inline const QString RoundIdleCaption = QStringLiteral("跟读（R）");
inline const QString RoundRecordingCaption = QStringLiteral("停止录音（R）");
inline const QString RoundPlayingCaption = QStringLiteral("结束（R）");
// Said on the card when a recording gave no sound at all.
inline const QString NothingRecordedText =
    QStringLiteral("没有录到声音：请检查麦克风是否接好并允许录音。");

struct SpeakingDevices {
    WaveRecorder& recorder;
    MediaPlayer& lessonPlayer;
    Notices& notices;
};

class SpeakingPanel : public QObject, public SentencePlace, public SentenceStartListener {
    Q_OBJECT
public:
    SpeakingPanel(Form1& form, SpeakingRound& round, VoiceRecording& voice, StudySession& study,
                  const SentenceDisplay& display, SpeakingDevices devices);
    ~SpeakingPanel() override;

    // The sentence's takes and its picture, now if the card is shown, else once it is.
    void ShowSentence() override;
    // The lesson plays (the original again, a practice play): the cursor follows it.
    void SentenceStarted(int sentence, Follow follow) override;
    // The window's keys: R runs the round while the card is shown and no text box has the keys.
    void KeyDown(int key);
    // A click on row `row` of the take list: that take plays, and its picture shows.
    void ClickTake(int row);
    // The cursor's timer: where the sound playing has got.
    void StepCursor();

    struct Row {
        TakeFile file;
        std::optional<StoredTake> stored; // its scores, once known
    };
    const std::vector<Row>& rows() const { return rows_; }
    QString rowText(int row) const;
    // The take drawn (its path), or empty for the original alone.
    const QString& shownTake() const { return shownTake_; }
    QString scoreLine() const;
    // Why the picture shows no comparison, for the learner; empty when nothing is wrong.
    const QString& problem() const { return problem_; }
    bool analysing() const { return analysing_; }
    const std::optional<SpeechComparison>& comparison() const { return comparison_; }
    std::optional<double> cursorSeconds() const { return cursor_; }
    CommandButton& button() { return *button_; }
    SpeakingLayout layout() const;

signals:
    // An analysis came back and is shown.
    void analysed();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void refresh();
    void loadRows();
    void analyse();
    void takeAnalysis(const TakeAnalysis& analysis);
    void keepScores(const ScoredTake& scored);
    void takeSaved(const TakePlace& place, const TakeFile& take);
    void roundChanged(RoundStage stage);
    void startCursor();
    void paint(QPainter& painter);
    void placeButton();
    bool shown() const;
    TakePlace place() const;
    int rowOf(const QString& path) const;

    Form1& form_;
    SpeakingRound& round_;
    VoiceRecording& voice_;
    StudySession& study_;
    const SentenceDisplay& display_;
    SpeakingDevices devices_;
    DeferredNotice notSaved_;
    std::unique_ptr<CommandButton> button_; // the round's, on the panel

    TakePlace place_; // the sentence the rows are of
    bool stale_ = true;
    std::vector<Row> rows_;
    QString shownTake_;
    std::optional<SpeechComparison> comparison_;
    QString problem_; // why there is no picture
    bool analysing_ = false;
    std::optional<double> cursor_;
    QTimer cursorTimer_;

    QFutureWatcher<TakeAnalysis> watcher_;
    std::shared_ptr<std::atomic_bool> cancel_;
};

} // namespace lumeport
