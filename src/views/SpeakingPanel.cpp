/*
 * Runs the speaking panel. It keeps one row per take of the sentence shown and asks for their
 * analysis on the thread pool. It then turns its state into a SpeakingScene for DrawSpeaking.
 * ShowSentence marks the rows stale, and refresh reloads them now or at the picture's next Show
 * event, shows the newest take and calls analyse. analyse flags the previous request as cancelled
 * and gives watcher_ a new future whose result reaches takeAnalysis. Scores that arrive are kept
 * on their rows and written to the study record. A 40 ms timer moves the cursor while sound plays.
 */
#include "SpeakingPanel.h"

#include "Form1.h"
#include "KeyPreview.h"
#include "LessonMediaFinder.h"
#include "MediaPlayer.h"
#include "SentenceDisplay.h"
#include "SpeakingRound.h"
#include "StudySession.h"
#include "VoiceRecording.h"
#include "WaveRecorder.h"

#include <QEvent>
#include <QPainter>
#include <QPromise>
#include <QThreadPool>

namespace lumeport {

namespace {

constexpr int kCursorMilliseconds = 40;

// Converts a wall-clock moment into milliseconds since the epoch for the study record.
Instant instantOf(const QDateTime& moment) {
    return Instant{std::chrono::milliseconds{moment.toMSecsSinceEpoch()}};
}

QString scoreText(const std::optional<int>& score) {
    return score ? QString::number(*score) : QStringLiteral("—");
}

// What the learner reads of a take's scores.
QString scoresText(const StoredTake& take) {
    // With neither score the take gets one line; with only one, the missing score shows as a dash.
    if (!take.intonation && !take.rhythm) return QStringLiteral("发声太少，无法评分");
    return QStringLiteral("语调 %1 · 节奏 %2")
        .arg(scoreText(take.intonation), scoreText(take.rhythm));
}

// The work starts on the thread pool; its result reaches the watcher on this thread.
QFuture<TakeAnalysis> startAnalysis(TakeAnalysisRequest request,
                                    std::shared_ptr<std::atomic_bool> cancel) {
    // The promise is shared with the pooled task, so it lives until the task finishes, after this
    // function has returned the future.
    auto promise = std::make_shared<QPromise<TakeAnalysis>>();
    QFuture<TakeAnalysis> future = promise->future();
    promise->start();
    // The cancel flag is shared, so analyse and the destructor can still set it while this task
    // runs.
    QThreadPool::globalInstance()->start([promise, request = std::move(request), cancel] {
        promise->addResult(AnalyseTakes(request, cancel.get()));
        promise->finish();
    });
    return future;
}

} // namespace

SpeakingPanel::SpeakingPanel(Form1& form, SpeakingRound& round, VoiceRecording& voice,
                             StudySession& study, const SentenceDisplay& display,
                             SpeakingDevices devices)
    : form_(form)
    , round_(round)
    , voice_(voice)
    , study_(study)
    , display_(display)
    , devices_(devices)
    , notSaved_(devices.notices, QStringLiteral("提示")) {
    // The button is a child of the picture's widget, and its sizes are in twips, converted through
    // the picture's pixels per twip.
    PictureBox& picture = *form.SpeakingPicture;
    button_ = std::make_unique<CommandButton>(QStringLiteral("SpeakCommand"), picture.widget(),
                                              picture.pixelsPerTwip());
    button_->setBackColor(Colour(Palette::WindowBlue));
    button_->setForeColor(Colour(Palette::White));
    button_->setCaption(RoundIdleCaption);
    button_->setVisible(true);
    // The filter sees Show, to refresh a stale panel, and Resize, to move the button.
    picture.widget()->installEventFilter(this);
    picture.setPainter([this](QPainter& painter, const QRect&) { paint(painter); });
    placeButton();
    connect(button_.get(), &Control::clicked, &round, &SpeakingRound::Press);
    // The mouse position arrives in twips and is scaled to the layout's pixels before the row is
    // found.
    connect(&picture, &Control::mouseUp, this, [this](Qt::MouseButton button, double x, double y) {
        const double ppt = form_.SpeakingPicture->pixelsPerTwip();
        const int row = layout().rowAt(QPoint(int(x * ppt), int(y * ppt)), int(rows_.size()));
        if (button == Qt::LeftButton && row >= 0) ClickTake(row);
    });
    connect(&round, &SpeakingRound::stageChanged, this, &SpeakingPanel::roundChanged);
    connect(&voice, &VoiceRecording::takeSaved, this, &SpeakingPanel::takeSaved);
    connect(&voice, &VoiceRecording::takePlaying, this, &SpeakingPanel::startCursor);
    connect(&voice, &VoiceRecording::takeNotSaved, this, [this](const QString& error) {
        notSaved_.Tell(QStringLiteral("这次录音没能保存：\n") + error);
    });
    connect(&voice, &VoiceRecording::nothingRecorded, this, [this] {
        problem_ = NothingRecordedText;
        form_.SpeakingPicture->widget()->update();
    });
    connect(&watcher_, &QFutureWatcher<TakeAnalysis>::finished, this, [this] {
        // Only a future that delivered a result is passed on.
        if (watcher_.future().resultCount() > 0) takeAnalysis(watcher_.result());
    });
    cursorTimer_.setInterval(kCursorMilliseconds);
    connect(&cursorTimer_, &QTimer::timeout, this, &SpeakingPanel::StepCursor);
}

SpeakingPanel::~SpeakingPanel() {
    // Tells any analysis still running that nobody waits for its result.
    if (cancel_) *cancel_ = true;
}

bool SpeakingPanel::shown() const {
    return form_.SpeakingPicture->widget()->isVisible();
}

TakePlace SpeakingPanel::place() const {
    return voice_.currentPlace();
}

SpeakingLayout SpeakingPanel::layout() const {
    const PictureBox& picture = *form_.SpeakingPicture;
    return LayOutSpeaking(picture.widget()->size(), picture.qtFont());
}

// ---- The takes of the sentence shown

void SpeakingPanel::ShowSentence() {
    // A hidden panel is only marked stale. The picture's next Show event does the refresh.
    stale_ = true;
    if (shown()) refresh();
}

bool SpeakingPanel::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show && stale_) refresh();
    if (event->type() == QEvent::Resize) placeButton();
    // Returning false lets the picture handle every event as usual.
    return false;
}

void SpeakingPanel::refresh() {
    stale_ = false;
    // The place is kept so takeAnalysis can tell whether its result still belongs to the rows.
    place_ = place();
    loadRows();
    // The newest take is shown first. An empty path means the original alone.
    shownTake_ = rows_.empty() ? QString() : rows_.front().file.path;
    comparison_.reset();
    cursor_.reset();
    analyse();
}

// The takes on disk, newest first, with the scores the record holds for them; the record
// forgets takes whose files are gone.
void SpeakingPanel::loadRows() {
    rows_.clear();
    const StudySentence sentence = StudySentenceOf(form_.state, place_.sentence);
    StudyRecord* record = study_.record();
    // Takes whose files are gone are dropped from the record before its takes are read, so the
    // stored list matches the files listed.
    if (record) record->forgetDeletedTakes(sentence, voice_.takes().programDir());
    const std::vector<StoredTake> stored =
        record ? record->takesOf(sentence) : std::vector<StoredTake>{};
    for (const TakeFile& file : voice_.takes().list(place_)) {
        Row row{file, std::nullopt};
        const QString path = voice_.takes().relativePath(file.path);
        // A stored take matches only by both its number and its relative path. If several match,
        // the last one wins.
        for (const StoredTake& take : stored)
            if (take.take == file.number && take.path == path) row.stored = take;
        rows_.push_back(row);
    }
}

int SpeakingPanel::rowOf(const QString& path) const {
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[std::size_t(i)].file.path == path) return i;
    return -1;
}

// A new take of the sentence shown comes first and is shown; of another sentence, it waits for
// its sentence to be shown.
void SpeakingPanel::takeSaved(const TakePlace& where, const TakeFile&) {
    // Takes saved for another sentence, or while the panel is stale or hidden, wait for the next
    // refresh.
    if (where == place_ && !stale_ && shown()) refresh();
}

void SpeakingPanel::ClickTake(int row) {
    if (row < 0 || row >= int(rows_.size())) return;
    round_.End();
    const QString path = rows_[std::size_t(row)].file.path;
    voice_.PlayTake(path);
    // A click on the take already shown just plays it again. The picture is analysed anew only
    // when another take is chosen.
    if (path == shownTake_) return;
    shownTake_ = path;
    comparison_.reset();
    analyse();
}

// ---- Off the interface thread

void SpeakingPanel::analyse() {
    // The earlier request is flagged before a new flag replaces it, so its work can see that it is
    // no longer wanted.
    if (cancel_) *cancel_ = true;
    cancel_ = std::make_shared<std::atomic_bool>(false);
    const FormState& s = form_.state;
    TakeAnalysisRequest request;
    request.media = FindLessonMedia(s.ProgramDir, s.Lesson.CourseName, s.Lesson.LessonNo).path;
    request.start = s.SentenceStartSeconds;
    request.end = s.SentenceEndSeconds;
    request.shownTake = shownTake_;
    // Only takes with no stored scores are sent to be scored, so each take is scored once.
    for (const Row& row : rows_)
        if (!row.stored) request.toScore << row.file.path;
    // The width is at least 1, so a collapsed panel still asks for a picture.
    request.pictureWidth = std::max(1, layout().original.width());
    analysing_ = true;
    // The old problem is cleared, so the picture says it is analysing instead.
    problem_.clear();
    watcher_.setFuture(startAnalysis(std::move(request), cancel_));
    form_.SpeakingPicture->widget()->update();
}

// Only the newest request's answer arrives here: setting a new future forgets the old one.
void SpeakingPanel::takeAnalysis(const TakeAnalysis& analysis) {
    analysing_ = false;
    // A result is dropped when a refresh is pending or the voice recording has moved to another
    // place.
    if (stale_ || place_ != place()) return;
    problem_ = analysis.error;
    comparison_ = analysis.shown;
    for (const ScoredTake& scored : analysis.scored)
        keepScores(scored);
    form_.SpeakingPicture->widget()->update();
    emit analysed();
}

void SpeakingPanel::keepScores(const ScoredTake& scored) {
    const int i = rowOf(scored.path);
    // A row that already has scores keeps them and is not recorded again.
    if (i < 0 || rows_[std::size_t(i)].stored) return;
    Row& row = rows_[std::size_t(i)];
    const SpeechScores& s = scored.scores;
    row.stored = StoredTake{row.file.number,
                            voice_.takes().relativePath(row.file.path),
                            instantOf(row.file.written),
                            s.intonation,
                            s.rhythm,
                            s.voicedTake,
                            s.voicedOriginal};
    if (StudyRecord* record = study_.record())
        record->recordTake(StudySentenceOf(form_.state, place_.sentence), *row.stored);
}

// ---- The round and the cursor

void SpeakingPanel::KeyDown(int key) {
    // R runs the round only on the sentence card, and never while a text box takes the typing.
    if (key != Qt::Key_R || display_.viewMode() != ViewMode::SentenceCard ||
        KeyPreview::TypingInTextBox(form_))
        return;
    round_.Press();
}

void SpeakingPanel::roundChanged(RoundStage stage) {
    // The stage's value picks the caption, and the last two stages share the playing caption.
    static const QString captions[] = {RoundIdleCaption, RoundRecordingCaption, RoundPlayingCaption,
                                       RoundPlayingCaption};
    button_->setCaption(captions[int(stage)]);
    form_.SpeakingPicture->widget()->update();
    // A round that starts playing gets the cursor timer going.
    startCursor();
}

void SpeakingPanel::SentenceStarted(int, Follow) {
    startCursor();
}

void SpeakingPanel::startCursor() {
    // The timer runs only while the panel is visible, and a running timer is not restarted.
    if (shown() && !cursorTimer_.isActive()) cursorTimer_.start();
}

void SpeakingPanel::StepCursor() {
    const bool playing = devices_.recorder.IsPlaying() || devices_.lessonPlayer.IsPlaying();
    // The timer stops once nothing plays and the round is idle. This last tick still clears the
    // cursor.
    if (!playing && round_.stage() == RoundStage::Idle) cursorTimer_.stop();
    std::optional<double> cursor;
    if (comparison_ && devices_.recorder.IsPlaying() && !shownTake_.isEmpty() &&
        voice_.playedTake() == shownTake_) {
        // While the recorder plays the shown take, its played time is mapped through the
        // comparison's warp into the original's time.
        cursor = comparison_->warp.takeToOriginal(devices_.recorder.PlayedSeconds());
    } else if (comparison_ && devices_.lessonPlayer.IsPlaying()) {
        // The lesson player's position is taken relative to the sentence's start, e.g. 63.5 s with
        // a start at 62 gives 1.5 s. Outside the original's length there is no cursor.
        const double t = devices_.lessonPlayer.Position() - form_.state.SentenceStartSeconds;
        if (t >= 0 && t <= comparison_->picture.original.seconds) cursor = t;
    }
    // A cursor that did not move causes no repaint. A moved one repaints only the picture, widened
    // 2 px each side for the 2 px cursor pen.
    if (cursor == cursor_) return;
    cursor_ = cursor;
    form_.SpeakingPicture->widget()->update(layout().picture().adjusted(-2, 0, 2, 0));
}

// ---- Drawing

QString SpeakingPanel::rowText(int row) const {
    const Row& r = rows_[std::size_t(row)];
    // Each row starts with when its file was written, as month-day and hour:minute.
    const QString when = r.file.written.toString(QStringLiteral("MM-dd HH:mm"));
    if (r.stored) return when + QStringLiteral("  ") + scoresText(*r.stored);
    // An unscored row shows an ellipsis while the analysis runs, and a dash after it.
    return when + QStringLiteral("  ") + (analysing_ ? QStringLiteral("…") : QStringLiteral("—"));
}

QString SpeakingPanel::scoreLine() const {
    // No take shown means the sentence has no takes yet, so the line prompts for the key.
    if (shownTake_.isEmpty()) return QStringLiteral("按 R 跟读本句");
    const int row = rowOf(shownTake_);
    if (row < 0 || !rows_[std::size_t(row)].stored)
        // Without the original's sound or a readable take there is nothing to score; the
        // picture says why.
        return analysing_ ? QStringLiteral("正在分析…") : QStringLiteral("无法评分");
    return scoresText(*rows_[std::size_t(row)].stored);
}

void SpeakingPanel::paint(QPainter& painter) {
    SpeakingScene scene;
    if (comparison_) scene.picture = &comparison_->picture;
    scene.withTake = !shownTake_.isEmpty();
    // An earlier comparison stays on screen during a new analysis. The analysing message shows
    // only when there is none.
    scene.message = analysing_ && !comparison_ ? QStringLiteral("正在分析…") : problem_;
    // While recording, the take strip is blank and says so, whatever take was shown.
    if (round_.stage() == RoundStage::Recording) {
        scene.withTake = false;
        scene.message = QStringLiteral("正在录音…");
    }
    scene.scoreLine = scoreLine();
    for (int i = 0; i < int(rows_.size()); ++i)
        scene.rows.push_back(rowText(i));
    scene.shownRow = rowOf(shownTake_);
    scene.cursorSeconds = cursor_;
    DrawSpeaking(painter, layout(), scene);
}

void SpeakingPanel::placeButton() {
    const QRect at = layout().button;
    // The layout is in pixels but the button's geometry is in twips, so every value is divided by
    // pixels per twip.
    const double tpp = 1 / form_.SpeakingPicture->pixelsPerTwip();
    button_->setGeometry(at.x() * tpp, at.y() * tpp, at.width() * tpp, at.height() * tpp);
}

} // namespace lumeport
