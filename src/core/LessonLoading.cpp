/*
 * Loads the chosen lesson by running Steps() in its fixed order through RunSteps, then emits
 * lessonLoaded, and only after that shows any missing-media warning. The steps pass their data to
 * one another through form_.state. ReadScript fills ScriptText, CountSentences turns it into the
 * sentence table, and BuildRows and the later steps work from that table, so reordering the steps
 * changes what each one sees. SetMediaFile keeps the found media in media_, and CheckMediaFile
 * parks its notice in pendingNotice_ for AnnounceMissingMedia.
 */
#include "LessonLoading.h"

#include "CoursePaths.h"
#include "DocumentText.h"
#include "Form1.h"
#include "FullTextView.h"
#include "LessonLabels.h"
#include "LessonMediaFinder.h"
#include "NotesView.h"
#include "Platform.h"
#include "SentenceDisplay.h"
#include "SentenceList.h"
#include "SentenceTracker.h"
#include "TranslationView.h"
#include "TransportState.h"
#include "ViewMode.h"

#include <QFileInfo>
#include <cmath>
#include <utility>

namespace lumeport {

namespace {

// Title and texts of the missing-media warning: AnnounceMissingMedia shows NoticeA for notice A
// and NoticeB for notice B.
const QString NoticeTitle = QStringLiteral("提示");
const QString NoticeA = QStringLiteral(
    "本课的语音文件尚未安装。\n下载并安装本册的 MP3 语音包后，即可听到本课的真人录音。");
const QString NoticeB =
    QStringLiteral("当前课程的语音文件尚未安装。\n请到本软件主页下载相应的语音库并安装（免费）。");

// Looks the media up from the program folder, course name and lesson number held in the state; the
// result carries the path and the notice to give.
FoundLessonMedia lessonMedia(const FormState& s) {
    return FindLessonMedia(s.ProgramDir, s.Lesson.CourseName, s.Lesson.LessonNo);
}

} // namespace

LessonLoading::LessonLoading(Form1& form, Platform& platform, SentenceTracker& tracker,
                             LessonViews views)
    : form_(form)
    , platform_(platform)
    , tracker_(tracker)
    , views_(views) {
    // Timer6 is connected once here, not on each load, so each start of it by AnnounceMissingMedia
    // leads to one OpenDownloadPage call.
    connect(form.Timer6, &QTimer::timeout, this, &LessonLoading::OpenDownloadPage);
}

const std::vector<Step<LessonLoading>>& LessonLoading::Steps() {
    // Built on the first call and shared by every instance. ClearPreviousLesson runs before
    // BuildRows, so the old rows are gone before the new ones come. The steps after
    // ShowFirstSentence read SentenceStartSeconds, and RememberLoadedLesson comes last.
    static const std::vector<Step<LessonLoading>> steps = {
        {"set the trackers by view", &LessonLoading::SetTrackersByView},
        {"reset the current sentence", &LessonLoading::ResetCurrentSentence},
        {"set the volumes", &LessonLoading::SetVolumes},
        {"set the media file", &LessonLoading::SetMediaFile},
        {"check the media file", &LessonLoading::CheckMediaFile},
        {"read the script", &LessonLoading::ReadScript},
        {"load the notes", &LessonLoading::LoadNotes},
        {"set the row wrap width", &LessonLoading::SetRowWrapWidth},
        {"count the sentences", &LessonLoading::CountSentences},
        {"clear the previous lesson", &LessonLoading::ClearPreviousLesson},
        {"build the rows", &LessonLoading::BuildRows},
        {"show the first sentence", &LessonLoading::ShowFirstSentence},
        {"play the first sentence", &LessonLoading::PlayFirstSentence},
        {"show the playing buttons", &LessonLoading::ShowPlaying},
        {"measure the lesson", &LessonLoading::MeasureLesson},
        {"show the total time", &LessonLoading::ShowTotalTime},
        {"keep the lesson start", &LessonLoading::KeepLessonStart},
        {"show the course label", &LessonLoading::ShowCourseLabel},
        {"reset the scroll positions", &LessonLoading::ResetScrollPositions},
        {"start the full-text build", &LessonLoading::StartFullTextBuild},
        {"reset the translation rows", &LessonLoading::ResetTranslationRows},
        {"restore the translation exercise", &LessonLoading::RestoreTranslationExercise},
        {"remember the loaded lesson", &LessonLoading::RememberLoadedLesson},
    };
    return steps;
}

void LessonLoading::LoadLesson() {
    // Both are reset first, so a skipped SetMediaFile or CheckMediaFile cannot carry the previous
    // lesson's file or notice into this one. lessonLoaded goes out before the warning, so its
    // listeners never wait on the message box.
    pendingNotice_ = MissingMediaNotice::None;
    media_ = {};
    RunSteps(*this, Steps());
    emit lessonLoaded();
    AnnounceMissingMedia();
}

void LessonLoading::SetTrackersByView() {
    const ViewMode view = views_.modes.viewMode();
    // The Notes view leaves both timers as they are; Play runs Timer2 and stops Timer1, and any
    // other view does the reverse.
    if (view == ViewMode::Notes) return;
    QTimer* on = view == ViewMode::Play ? form_.Timer2 : form_.Timer1;
    QTimer* off = view == ViewMode::Play ? form_.Timer1 : form_.Timer2;
    on->start();
    off->stop();
}

// The previous lesson's sentence goes with it, times and note included.
void LessonLoading::ResetCurrentSentence() {
    views_.display.ForgetCurrentSentence();
}

void LessonLoading::SetVolumes() {
    platform_.lessonPlayer.SetVolume(LessonPlayerVolume(form_.state.Lesson.CourseName));
    platform_.wordPlayer.SetVolume(WordPlayerVolume);
}

void LessonLoading::SetMediaFile() {
    media_ = lessonMedia(form_.state);
    if (!media_.path.isEmpty()) platform_.lessonPlayer.SetFile(media_.path);
}

// The notice itself waits until the lesson is loaded: its message box runs the event loop,
// and no timer may tick inside a half-loaded lesson.
void LessonLoading::CheckMediaFile() {
    pendingNotice_ = media_.notice;
}

void LessonLoading::AnnounceMissingMedia() {
    // Clearing the pending notice before warning means a call made while the box is open finds
    // none and does not warn a second time; Timer6 starts only after Warn returns.
    const MissingMediaNotice notice = std::exchange(pendingNotice_, MissingMediaNotice::None);
    if (notice == MissingMediaNotice::None) return;
    platform_.notices.Warn(NoticeTitle, notice == MissingMediaNotice::A ? NoticeA : NoticeB);
    if (notice == MissingMediaNotice::B) form_.Timer6->start();
}

void LessonLoading::OpenDownloadPage() {
    // Stopping first makes each start of Timer6 open the page once.
    form_.Timer6->stop();
    platform_.shell.Open(ProgramPath(form_.state.ProgramDir, {"download.htm"}));
}

void LessonLoading::ReadScript() {
    FormState& s = form_.state;
    // A lesson whose script is missing or unreadable is shown as an empty lesson rather than
    // with the previous lesson's sentences.
    const DocumentRead script =
        readDocument(LessonScriptPath(s.ProgramDir, s.Lesson.CourseName, s.Lesson.LessonNo));
    s.ScriptText = script.ok ? script.text : QString();
}

// The notes of the lesson before are saved first when the learner wrote in them.
void LessonLoading::LoadNotes() {
    views_.notes.Load();
}

void LessonLoading::SetRowWrapWidth() {
    // The width is Picture14's width minus a scaled margin: a Picture14 1800 wide at ScaleRatio
    // 1.5 gives 1800 - 750 = 1050.
    form_.state.RowWrapWidth = form_.Picture14->width() - 500 * form_.state.ScaleRatio;
}

void LessonLoading::CountSentences() {
    form_.state.Sentences = SentenceTable::FromScriptText(form_.state.ScriptText);
}

void LessonLoading::ClearPreviousLesson() {
    form_.Label5.UnloadAll();
    views_.translation.RemoveRows();
    views_.fullText.RemoveSentenceParts();
}

void LessonLoading::BuildRows() {
    views_.list.BuildRows();
    views_.translation.BuildRows();
}

void LessonLoading::ShowFirstSentence() {
    tracker_.AdvanceSentence();
}

void LessonLoading::PlayFirstSentence() {
    MediaPlayer& player = platform_.lessonPlayer;
    // A non-finite start leaves the player's position as it is, and play begins from there.
    if (std::isfinite(form_.state.SentenceStartSeconds))
        player.SetPosition(form_.state.SentenceStartSeconds);
    player.Play();
}

void LessonLoading::ShowPlaying() {
    SetPlayingKeepingStop(form_);
}

void LessonLoading::MeasureLesson() {
    FormState& s = form_.state;
    // The last entry is looked up by the number SentenceCount. The length runs from the current
    // sentence start to that entry's EndTime: an end of 95.5 s and a start of 2.0 s give 93.5 s.
    // With no such entry, or an EndTime that does not parse, the length is NaN, and ShowTotalTime
    // hands it to TotalTimeText as it is.
    const SentenceEntry* last = s.Sentences.find(s.Sentences.SentenceCount());
    const std::optional<double> end = last ? SecondsFromTimeText(last->EndTime) : std::nullopt;
    s.LessonLength = end ? *end - s.SentenceStartSeconds : std::nan("");
}

void LessonLoading::ShowTotalTime() {
    form_.Label11->setCaption(TotalTimeText(form_.state.LessonLength));
}

void LessonLoading::KeepLessonStart() {
    FormState& s = form_.state;
    // A non-finite start falls back to 0 s.
    s.LessonStart = std::isfinite(s.SentenceStartSeconds) ? s.SentenceStartSeconds : 0;
}

void LessonLoading::ShowCourseLabel() {
    form_.Label13->setCaption(
        CourseLabelText(form_.TreeView1->nodeFullPath(form_.state.Lesson.LessonNodeIndex)));
}

void LessonLoading::ResetScrollPositions() {
    const double r = form_.state.ScaleRatio;
    form_.Picture10->setTop(0);
    form_.Image14->setTop(255 * r);
    form_.Image15->setTop(0);
    form_.Picture14->setTop(0);
    form_.Image17->setTop(255 * r);
}

void LessonLoading::StartFullTextBuild() {
    // This step only starts Timer5; the full-text build happens on the timer's ticks, after the
    // step returns.
    form_.Timer5->start();
}

void LessonLoading::ResetTranslationRows() {
    views_.translation.ResetRows();
}

void LessonLoading::RestoreTranslationExercise() {
    views_.translation.Restore();
}

void LessonLoading::RememberLoadedLesson() {
    LessonIdentity& lesson = form_.state.Lesson;
    // These are copied in the last step, so LoadedCourseName and LoadedLessonNo change only after
    // every other step has had its turn.
    lesson.LoadedCourseName = lesson.CourseName;
    lesson.LoadedLessonNo = lesson.LessonNo;
}

} // namespace lumeport
