#include "Program.h"

#include "AudioDecoder.h"
#include "BannerLink.h"
#include "BlindListening.h"
#include "CardGrades.h"
#include "CourseSelection.h"
#include "DictationView.h"
#include "Dictionary.h"
#include "EventLog.h"
#include "FileDrops.h"
#include "Form1.h"
#include "FullTextView.h"
#include "ImportDialog.h"
#include "KeyPreview.h"
#include "LessonLoading.h"
#include "LoggedMediaPlayer.h"
#include "NotebookMarks.h"
#include "NotesView.h"
#include "Platform.h"
#include "PracticeEngine.h"
#include "PracticeSettings.h"
#include "PracticeView.h"
#include "SentenceCardView.h"
#include "SentenceDisplay.h"
#include "SentenceList.h"
#include "SentenceStarter.h"
#include "SentenceTiming.h"
#include "SentenceTracker.h"
#include "SideLaunchers.h"
#include "Startup.h"
#include "StudySession.h"
#include "SubtitleBarControls.h"
#include "TranslationView.h"
#include "Transport.h"
#include "ViewSwitcher.h"
#include "VoiceRecording.h"
#include "WindowChrome.h"
#include "WordPopupView.h"

#include <QTimer>

namespace lumeport {

namespace {

// Where the program stands, for the event log.
EventPlace eventPlace(const Form1* form, const MediaPlayer& player) {
    if (!form) return {};
    const FormState& s = form->state;
    return {s.Lesson.CourseName, s.Lesson.LessonNo, s.CurrentSentence, player.Position()};
}

// Twips become pixels at the display's resolution; a display that reports none counts as
// 96 dots per inch.
double PixelsPerTwip(const Display& display) {
    const int dpi = display.HorizontalDpi();
    return (dpi > 0 ? dpi : 96) / 1440.0;
}

} // namespace

Program::Program(Platform& outside, const QString& programDir)
    : log_(EventLogFromEnvironment([this] { return eventPlace(form_.get(), *loggedPlayer_); }))
    , loggedPlayer_(std::make_unique<LoggedMediaPlayer>(outside.lessonPlayer, *log_))
    , platform_{outside.display, *loggedPlayer_, outside.wordPlayer, outside.notices,
                outside.shell,   outside.sounds, outside.recorder,   outside.files}
    , form_(std::make_unique<Form1>(PixelsPerTwip(outside.display))) {
    Form1& f = *form_;
    MediaPlayer& player = platform_.lessonPlayer;
    f.state.ProgramDir = programDir;
    chrome_ = std::make_unique<WindowChrome>(f);
    banner_ = std::make_unique<BannerLink>(f, platform_.shell);
    keys_ = std::make_unique<KeyPreview>(f);
    dictionary_ = std::make_unique<Dictionary>();
    popup_ = std::make_unique<WordPopupView>(f, *dictionary_, platform_.wordPlayer, platform_.shell,
                                             platform_.display, platform_.sounds);
    display_ = std::make_unique<SentenceDisplay>(f);
    tracker_ = std::make_unique<SentenceTracker>(f, player, *display_);
    starter_ = std::make_unique<SentenceStarter>(f, player, *display_);
    transport_ = std::make_unique<Transport>(f, player, *tracker_, *display_, *starter_);
    list_ = std::make_unique<SentenceList>(f, *starter_, *display_);
    subtitles_ = std::make_unique<SubtitleBarControls>(f, platform_.sounds, *popup_);
    translation_ = std::make_unique<TranslationView>(f, player, *display_, platform_.sounds,
                                                     platform_.notices);
    fullText_ = std::make_unique<FullTextView>(f, player, *display_, platform_.sounds,
                                               platform_.notices, *popup_, *translation_);
    dictation_ = std::make_unique<DictationView>(f, platform_.sounds, *transport_, *display_);
    card_ = std::make_unique<SentenceCardView>(f, platform_.sounds, *transport_, platform_.notices);
    notes_ = std::make_unique<NotesView>(f, platform_.notices);
    recording_ = std::make_unique<VoiceRecording>(f, platform_.recorder, player, *transport_);
    launchers_ =
        std::make_unique<SideLaunchers>(f, platform_.shell, [this] { transport_->Pause(); });
    switcher_ = std::make_unique<ViewSwitcher>(f, player, *transport_, *translation_);
    assembleDisplay();
    loading_ = std::make_unique<LessonLoading>(
        f, platform_, *tracker_,
        LessonViews{*display_, *list_, *translation_, *fullText_, *notes_, *switcher_});
    courses_ = std::make_unique<CourseSelection>(f, *loading_, *switcher_);
    startup_ = std::make_unique<Startup>(f, platform_, *courses_, *loading_, *banner_,
                                         *translation_, *dictionary_, *recording_);
    QObject::connect(keys_.get(), &KeyPreview::keyDown, transport_.get(), &Transport::KeyDown);
    QObject::connect(keys_.get(), &KeyPreview::keyDown, dictation_.get(), &DictationView::KeyDown);
    QObject::connect(keys_.get(), &KeyPreview::keyDown, launchers_.get(), &SideLaunchers::KeyDown);
    QObject::connect(&f, &Form1::unloading, &f, [this] { close(); });
    assembleImport();
    assemblePractice();
    assembleStudy();
}

// The study record hears the dictation's checks, the card's grades and the popup's words; the
// notebook's words are marked wherever word tiles show.
void Program::assembleStudy() {
    Form1& f = *form_;
    study_ = std::make_unique<StudySession>(f.state.ProgramDir, platform_.notices);
    marks_ = std::make_unique<NotebookMarks>(*dictionary_, *study_);
    display_->SetWordMarks(*marks_);
    QObject::connect(study_.get(), &StudySession::notebookChanged, &f,
                     [this] { display_->RefreshMarks(); });
    dictation_->SetStudy(*study_);
    popup_->SetStudy(*study_);
    grades_ = std::make_unique<CardGrades>(f, *study_, *display_);
    display_->Add(*grades_);
    QObject::connect(keys_.get(), &KeyPreview::keyDown, grades_.get(), &CardGrades::KeyDown);
}

// The practice engine follows every sentence start and answers at every sentence's end; blind
// listening hides text in every place through it; its settings outlive the run.
void Program::assemblePractice() {
    Form1& f = *form_;
    blind_ = std::make_unique<BlindListening>();
    practice_ = std::make_unique<PracticeEngine>(f.state, platform_.lessonPlayer, *starter_,
                                                 *tracker_, *blind_, *log_);
    tracker_->SetSentenceEndPolicy(*practice_);
    starter_->AddListener(*practice_);
    display_->SetVeil(*practice_);
    display_->SetEventLog(*log_);
    QObject::connect(blind_.get(), &BlindListening::changed, &f,
                     [this](int) { display_->RefreshVeils(); });
    QObject::connect(loading_.get(), &LessonLoading::lessonLoaded, practice_.get(),
                     &PracticeEngine::LessonLoaded);
    const QString settings = PracticeSettingsPath(f.state.ProgramDir);
    practice_->SetSettings(ReadPracticeSettings(settings));
    QObject::connect(practice_.get(), &PracticeEngine::settingsChanged, &f,
                     [settings](const PracticeSettings& s) { WritePracticeSettings(settings, s); });
    timing_ = std::make_unique<SentenceTiming>(f.state, *display_, *starter_, *log_);
    QObject::connect(loading_.get(), &LessonLoading::lessonLoaded, timing_.get(),
                     &SentenceTiming::LessonLoaded);
    practiceView_ = std::make_unique<PracticeView>(f, *practice_, *timing_, platform_.notices);
    QObject::connect(keys_.get(), &KeyPreview::keyDown, practiceView_.get(),
                     &PracticeView::KeyDown);
    QObject::connect(keys_.get(), &KeyPreview::keyPressed, practiceView_.get(),
                     &PracticeView::KeyPressed);
    QObject::connect(&f, &Control::clicked, practiceView_.get(), &PracticeView::CloseMenu);
}

// The learner's own lessons come in by the course panel's button or a drop on the window; an
// import that lands is selected in the tree and plays.
void Program::assembleImport() {
    Form1& f = *form_;
    drops_ = std::make_unique<FileDrops>(f);
    ImportDialog::Sources sources{f.state.ProgramDir,
                                  [this] {
                                      QStringList names;
                                      for (const Course& course : courses_->library().courses())
                                          names << course.name;
                                      return names;
                                  },
                                  [](const QString& media) { return MeasureMediaDuration(media); }};
    import_ = std::make_unique<ImportDialog>(f.widget(), platform_.files, platform_.notices,
                                             std::move(sources));
    QObject::connect(f.ImportCommand, &Control::clicked, import_.get(), &ImportDialog::OpenEmpty);
    QObject::connect(&f, &Form1::filesDropped, import_.get(), &ImportDialog::OpenWithFiles);
    QObject::connect(import_.get(), &ImportDialog::imported, &f, [this](const LessonPlace& place) {
        courses_->RefreshTree();
        courses_->OpenLesson(place);
    });
}

// The places that show the current sentence, in the order the display draws them: the list
// and the translation rows mark its row, the subtitle bar, the dictation panel and the card
// draw it (the dictation's letter mask is what the card shows), the full text underlines it.
void Program::assembleDisplay() {
    SentenceDisplay& d = *display_;
    d.Add(*list_, SentenceDisplay::Place::SentenceList);
    d.Add(*translation_, SentenceDisplay::Place::Translation);
    d.Add(*subtitles_);
    d.Add(*dictation_);
    d.Add(*card_);
    d.Add(*fullText_, SentenceDisplay::Place::FullText);
    d.SetViewModes(*switcher_);
    translation_->setFullTextParallel([this] { return fullText_->parallel(); });
    translation_->setStarter(*starter_);
    fullText_->setStarter(*starter_);
}

// Nothing the learner typed is left unsaved when the window closes, whichever box holds it.
void Program::close() {
    card_->SaveTypedNote();
    card_->TellFailureNow();
    notes_->SaveIfEdited();
    notes_->TellFailureNow();
    Shutdown(*form_);
}

Program::~Program() = default;

void Program::Start() {
    startup_->Run();
    // The record opens once the window is up; a damaged one is told over the window.
    QTimer::singleShot(0, study_.get(), [this] { study_->Open(); });
}

} // namespace lumeport
