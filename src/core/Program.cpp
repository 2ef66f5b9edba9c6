#include "Program.h"

#include "AnkiExportDialog.h"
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
#include "LessonJump.h"
#include "LessonLoading.h"
#include "LibrarySearch.h"
#include "LoggedMediaPlayer.h"
#include "LoggedNotices.h"
#include "NotebookMarks.h"
#include "NotesView.h"
#include "Platform.h"
#include "PracticeEngine.h"
#include "PracticeSettings.h"
#include "PracticeView.h"
#include "ReviewView.h"
#include "SearchPanel.h"
#include "SearchPlaylist.h"
#include "SentenceCardView.h"
#include "SentenceDisplay.h"
#include "SentenceList.h"
#include "SentenceStarter.h"
#include "SentenceTiming.h"
#include "SentenceTracker.h"
#include "SideLaunchers.h"
#include "SpeakingPanel.h"
#include "SpeakingRound.h"
#include "SpokenTakes.h"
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
    : log_(EventLogFromEnvironment(programDir,
                                   [this] { return eventPlace(form_.get(), *loggedPlayer_); }))
    , loggedPlayer_(std::make_unique<LoggedMediaPlayer>(outside.lessonPlayer, *log_))
    , loggedNotices_(std::make_unique<LoggedNotices>(outside.notices, *log_))
    , platform_{outside.display, *loggedPlayer_, outside.wordPlayer, *loggedNotices_,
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
    QObject::connect(card_.get(), &SentenceCardView::noteWritten, &f, [this](bool ok) {
        log_->Record("note", {{"ok", ok}});
    });
    notes_ = std::make_unique<NotesView>(f, platform_.notices);
    takes_ = std::make_unique<SpokenTakes>(programDir);
    recording_ =
        std::make_unique<VoiceRecording>(f, platform_.recorder, player, *transport_, *takes_);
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
    assembleSpeaking();
    assembleSearch();
    assembleExport();
}

// The library's search: its index kept up to date with imports, a hit heard alone in its
// lesson, the hits heard one after another (asked at each sentence's end, after practice);
// Ctrl+F anywhere but in a text box goes to the search box.
void Program::assembleSearch() {
    Form1& f = *form_;
    librarySearch_ = std::make_unique<LibrarySearch>(f.state.ProgramDir);
    QObject::connect(import_.get(), &ImportDialog::imported, librarySearch_.get(),
                     &LibrarySearch::IndexLesson);
    QObject::connect(&f, &Form1::unloading, librarySearch_.get(), &LibrarySearch::Stop);
    lessonJump_ = std::make_unique<LessonJump>(
        f, *starter_, [this](const LessonPlace& place) { courses_->OpenLesson(place); });
    playlist_ = std::make_unique<SearchPlaylist>(*practice_, *lessonJump_);
    tracker_->SetSentenceEndPolicy(*playlist_);
    starter_->AddListener(*playlist_);
    QObject::connect(loading_.get(), &LessonLoading::lessonLoaded, playlist_.get(),
                     &SearchPlaylist::LessonLoaded);
    searchPanel_ = std::make_unique<SearchPanel>(*librarySearch_, *playlist_);
    review_->SetSearchSection(searchPanel_.get());
    review_->SetPlaySentence([this](const LessonPlace& place, int sentence) {
        playlist_->Stop();
        lessonJump_->Play(place, sentence);
    });
    QObject::connect(keys_.get(), &KeyPreview::keyPressed, &f,
                     [this](int key, Qt::KeyboardModifiers modifiers) {
                         if (key == Qt::Key_F && modifiers == Qt::ControlModifier &&
                             !KeyPreview::TypingInTextBox(*form_))
                             showSearch();
                     });
}

// The deck for the flashcard program is gathered on a thread of its own, the dictionary giving
// the form of each notebook word in its sentence.
void Program::assembleExport() {
    Form1& f = *form_;
    AnkiExportDialog::Sources sources{f.state.ProgramDir,
                                      [this] {
                                          QStringList names;
                                          for (const Course& c : courses_->library().courses())
                                              names << c.name;
                                          return names;
                                      },
                                      [this](const QString& word) {
                                          const WordLookupResult found = dictionary_->LookUp(word);
                                          return found.how == WordLookupResult::How::None
                                                     ? QString()
                                                     : found.headword;
                                      }};
    ankiExport_ = std::make_unique<AnkiExportDialog>(f.widget(), platform_.files, platform_.notices,
                                                     std::move(sources));
    QObject::connect(review_.get(), &ReviewView::exportRequested, ankiExport_.get(),
                     &AnkiExportDialog::Open);
}

// The review tab, its search section shown, the keys in the search box.
void Program::showSearch() {
    switcher_->SelectView(ViewMode::Review);
    review_->ShowSearch();
    searchPanel_->FocusSearchBox();
}

// The study record hears the dictation's checks, the card's grades and the popup's words; the
// notebook's words are marked wherever word tiles show; the review tab shows what is due, runs
// the review rounds and keeps the notebook.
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
    QObject::connect(keys_.get(), &KeyPreview::keyPressedOnce, grades_.get(), &CardGrades::KeyDown);
    review_ = std::make_unique<ReviewView>(f, *study_, platform_.wordPlayer, *marks_, *switcher_);
    QObject::connect(keys_.get(), &KeyPreview::keyPressedOnce, review_.get(), &ReviewView::KeyDown);
}

// The card's voices: "播放" follows the takes of each sentence, the round ends when the learner
// moves on and plays the takes in the order practice sets, the panel shows and scores them.
void Program::assembleSpeaking() {
    Form1& f = *form_;
    display_->Add(*recording_);
    round_ = std::make_unique<SpeakingRound>(f, *recording_, platform_.recorder,
                                             platform_.lessonPlayer, *starter_);
    round_->SetOriginalFirst([this] { return practice_->settings().originalFirst; });
    starter_->AddListener(*round_);
    display_->Add(*round_);
    speaking_ = std::make_unique<SpeakingPanel>(
        f, *round_, *recording_, *study_, *display_,
        SpeakingDevices{platform_.recorder, platform_.lessonPlayer, platform_.notices});
    starter_->AddListener(*speaking_);
    display_->Add(*speaking_);
    QObject::connect(keys_.get(), &KeyPreview::keyPressedOnce, speaking_.get(),
                     &SpeakingPanel::KeyDown);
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
    // The search index catches up with the library on a thread of its own once the window is up.
    QTimer::singleShot(0, librarySearch_.get(), [this] { librarySearch_->StartUpdate(); });
}

} // namespace lumeport
