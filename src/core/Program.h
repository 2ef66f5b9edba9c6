/*
 * Owns every subsystem through unique_ptr, creates and wires them all in the constructor, and
 * hands them out by reference so the window tests can drive them. Members are built in declaration
 * order, so log_ and the two logged wrappers exist before platform_ points into them. They are
 * destroyed in reverse, so each member is gone before the earlier members it was handed. Start is
 * a separate call, made once construction has finished.
 */
#pragma once
// The running program: the window with every subsystem's handlers wired to it. Built by the
// executable with the real platform, and by the window tests with fakes.

#include "Platform.h"

#include <QString>
#include <memory>

namespace lumeport {

// Declarations are enough here because the header holds these types only through unique_ptr and
// references; the destructor is defined where the types are complete.
class AnkiExportDialog;
class BannerLink;
class CardGrades;
class NotebookMarks;
class StudySession;
class BlindListening;
class EventLog;
class LoggedMediaPlayer;
class LoggedNotices;
class PracticeEngine;
class PracticeView;
class ReviewView;
class SentenceTiming;
class CourseSelection;
class DictationView;
class FileDrops;
class ImportDialog;
class Dictionary;
class Form1;
class FullTextView;
class KeyPreview;
class LessonJump;
class LessonLoading;
class LibrarySearch;
class NotesView;
class SearchPanel;
class SearchPlaylist;
class SentenceCardView;
class SentenceDisplay;
class SentenceList;
class SentenceStarter;
class SentenceTracker;
class SideLaunchers;
class SpeakingPanel;
class SpeakingRound;
class SpokenTakes;
class Startup;
class SubtitleBarControls;
class TranslationView;
class Transport;
class ViewSwitcher;
class VoiceRecording;
class WindowChrome;
class WordPopupView;

class Program {
public:
    // The outside systems must outlive the Program, since platform_ keeps references to them;
    // programDir becomes the form state's ProgramDir.
    Program(Platform& outside, const QString& programDir);
    ~Program();

    // Opens the window: runs start-up, which ends with the window shown.
    void Start();

    // Each accessor dereferences its unique_ptr without a check; the constructor sets every one,
    // so they are valid from then until destruction.
    Form1& form() { return *form_; }
    CourseSelection& courses() { return *courses_; }
    LessonLoading& loading() { return *loading_; }
    SentenceDisplay& display() { return *display_; }
    SentenceTracker& tracker() { return *tracker_; }
    Transport& transport() { return *transport_; }
    SentenceList& list() { return *list_; }
    SubtitleBarControls& subtitles() { return *subtitles_; }
    BannerLink& banner() { return *banner_; }
    ViewSwitcher& switcher() { return *switcher_; }
    FullTextView& fullText() { return *fullText_; }
    TranslationView& translation() { return *translation_; }
    DictationView& dictation() { return *dictation_; }
    SentenceCardView& card() { return *card_; }
    NotesView& notes() { return *notes_; }
    VoiceRecording& recording() { return *recording_; }
    SpeakingRound& speakingRound() { return *round_; }
    SpeakingPanel& speaking() { return *speaking_; }
    SideLaunchers& launchers() { return *launchers_; }
    WordPopupView& popup() { return *popup_; }
    Dictionary& dictionary() { return *dictionary_; }
    ImportDialog& importDialog() { return *import_; }
    PracticeEngine& practice() { return *practice_; }
    SentenceStarter& starter() { return *starter_; }
    StudySession& study() { return *study_; }
    CardGrades& grades() { return *grades_; }
    ReviewView& review() { return *review_; }
    LibrarySearch& librarySearch() { return *librarySearch_; }
    LessonJump& lessonJump() { return *lessonJump_; }
    SearchPlaylist& playlist() { return *playlist_; }
    SearchPanel& searchPanel() { return *searchPanel_; }
    AnkiExportDialog& ankiExport() { return *ankiExport_; }

private:
    // The constructor calls assembleDisplay before loading_ is made, and the rest after courses_
    // in the order Import, Practice, Study, Speaking, Search, Export. Speaking uses study_, Search
    // uses import_, practice_ and review_, and Export uses review_.
    void assembleDisplay();
    void assembleImport();
    void assemblePractice();
    void assembleStudy();
    void assembleSpeaking();
    void assembleSearch();
    void assembleExport();
    // Run by Ctrl+F when no text box has the keys.
    void showSearch();
    // Run on the form's unloading signal; it saves the card's typed note and the notes before
    // Shutdown.
    void close();

    // This is the first member, so the log exists for the wrappers. Its place callback reads
    // form_, and eventPlace gives an empty place while form_ is still null.
    std::unique_ptr<EventLog> log_;
    std::unique_ptr<LoggedMediaPlayer> loggedPlayer_;
    std::unique_ptr<LoggedNotices> loggedNotices_;
    // The outside world as the program uses it: the lesson player's plays and pauses, and the
    // failures told, logged.
    Platform platform_;
    // Built after platform_, with pixels per twip taken from the outside display, counted as 96
    // dpi when the display reports none.
    std::unique_ptr<Form1> form_;
    std::unique_ptr<WindowChrome> chrome_;
    std::unique_ptr<BannerLink> banner_;
    std::unique_ptr<KeyPreview> keys_;
    std::unique_ptr<Dictionary> dictionary_;
    std::unique_ptr<WordPopupView> popup_;
    std::unique_ptr<SentenceDisplay> display_;
    std::unique_ptr<SentenceTracker> tracker_;
    std::unique_ptr<SentenceStarter> starter_;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<SentenceList> list_;
    std::unique_ptr<SubtitleBarControls> subtitles_;
    std::unique_ptr<TranslationView> translation_;
    std::unique_ptr<FullTextView> fullText_;
    std::unique_ptr<DictationView> dictation_;
    std::unique_ptr<SentenceCardView> card_;
    std::unique_ptr<NotesView> notes_;
    std::unique_ptr<SpokenTakes> takes_;
    std::unique_ptr<VoiceRecording> recording_;
    std::unique_ptr<SideLaunchers> launchers_;
    std::unique_ptr<ViewSwitcher> switcher_;
    std::unique_ptr<LessonLoading> loading_;
    // Declared after loading_ and switcher_, which it holds references to, so it is destroyed
    // before them; startup_ likewise follows courses_ and loading_.
    std::unique_ptr<CourseSelection> courses_;
    std::unique_ptr<Startup> startup_;
    std::unique_ptr<FileDrops> drops_;
    std::unique_ptr<ImportDialog> import_;
    std::unique_ptr<BlindListening> blind_;
    std::unique_ptr<PracticeEngine> practice_;
    std::unique_ptr<SentenceTiming> timing_;
    std::unique_ptr<PracticeView> practiceView_;
    std::unique_ptr<StudySession> study_;
    std::unique_ptr<NotebookMarks> marks_;
    std::unique_ptr<CardGrades> grades_;
    std::unique_ptr<SpeakingRound> round_;
    std::unique_ptr<SpeakingPanel> speaking_;
    std::unique_ptr<ReviewView> review_;
    std::unique_ptr<LibrarySearch> librarySearch_;
    std::unique_ptr<LessonJump> lessonJump_;
    std::unique_ptr<SearchPlaylist> playlist_;
    std::unique_ptr<SearchPanel> searchPanel_;
    std::unique_ptr<AnkiExportDialog> ankiExport_;
};

} // namespace lumeport
