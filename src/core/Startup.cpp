#include "Startup.h"

#include "Artwork.h"
#include "BannerLink.h"
#include "CoursePaths.h"
#include "CourseSelection.h"
#include "DesignPalette.h"
#include "Dictionary.h"
#include "Form1.h"
#include "ImportJournal.h"
#include "LearnerPlace.h"
#include "LessonLoading.h"
#include "Platform.h"
#include "StateFiles.h"
#include "TranslationView.h"
#include "ViewFocus.h"
#include "VoiceRecording.h"
#include "WindowLayout.h"

#include <QFileInfo>
#include <limits>

namespace lumeport {

namespace {
const QColor Paper = Colour(Palette::Paper);
} // namespace

Startup::Startup(Form1& form, Platform& platform, CourseSelection& courses, LessonLoading& loading,
                 BannerLink& banner, TranslationView& translation, Dictionary& dictionary,
                 VoiceRecording& recording)
    : form_(form)
    , platform_(platform)
    , courses_(courses)
    , loading_(loading)
    , banner_(banner)
    , translation_(translation)
    , dictionary_(dictionary)
    , recording_(recording) {}

const std::vector<Step<Startup>>& Startup::Steps() {
    static const std::vector<Step<Startup>> steps = {
        {"scale the interface", &Startup::ScaleInterface},
        {"place the course panel", &Startup::PlaceCoursePanel},
        {"fit the subtitle tile strip", &Startup::FitSubtitleTileStrip},
        {"set the word-tile fonts", &Startup::SetWordTileFonts},
        {"read the dictionary", &Startup::ReadDictionary},
        {"colour the course tree", &Startup::ColourCourseTree},
        {"read the settings file", &Startup::ReadSettingsFile},
        {"count this run", &Startup::CountThisRun},
        {"restore the lesson choice", &Startup::RestoreLessonChoice},
        {"map the lesson choice", &Startup::MapLessonChoice},
        {"restore the place in any course", &Startup::RestorePlaceInAnyCourse},
        {"give the tree its pictures", &Startup::GiveTreeItsPictures},
        {"finish an interrupted import", &Startup::FinishInterruptedImport},
        {"fill the course tree", &Startup::FillCourseTree},
        {"select the saved lesson", &Startup::SelectSavedLesson},
        {"set the exercise kind", &Startup::SetExerciseKind},
        {"lay out the window", &Startup::LayOutWindow},
        {"load the lesson", &Startup::LoadFirstLesson},
        {"show the install path", &Startup::ShowInstallPath},
        {"open the wave device", &Startup::OpenWaveDevice},
        {"place the banner link", &Startup::PlaceBannerLink},
        {"give the keys to the play view", &Startup::FocusPlayView},
    };
    return steps;
}

void Startup::Run() {
    RunSteps(*this, Steps());
    form_.setVisible(true);
}

void Startup::ScaleInterface() {
    lumeport::ScaleInterface(form_, platform_.display);
}

void Startup::PlaceCoursePanel() {
    form_.Picture3->setLeft(105 * form_.state.ScaleRatio);
}

void Startup::FitSubtitleTileStrip() {
    form_.Picture30->setHeight(form_.Label6->height());
}

void Startup::SetWordTileFonts() {
    Label* card = form_.SenWordLabel.Template();
    Label* const others[] = {form_.AllWordTextLabel.Template(), form_.WriteWordLabel.Template(),
                             form_.WordEnglishTextLabel};
    FontDesign font = card->font();
    font.family = QString::fromUtf8(Fonts::Roman);
    card->setFont(font);
    for (Label* label : others) {
        FontDesign own = label->font();
        own.family = font.family;
        label->setFont(own);
    }
    // Both templates hold the same one-letter caption in the same font, so the first subtitle
    // tile, laid right after its template, starts at the strip's left edge.
    Label* subtitle = form_.WriteWordLabel.Template();
    subtitle->setLeft(subtitle->left() - card->width());
}

// A large dictionary is read and indexed while start-up goes on: the first sentence never
// waits for it.
void Startup::ReadDictionary() {
    dictionary_.LoadInBackground(ProgramPath(form_.state.ProgramDir, {"lib.dll"}));
}

void Startup::ColourCourseTree() {
    form_.TreeView1->setBackColor(Paper);
}

void Startup::ReadSettingsFile() {
    const DocumentRead read = readDocument(SettingsFilePath(form_.state.ProgramDir));
    settingsText_ = read.ok ? read.text : QString();
}

void Startup::CountThisRun() {
    const QString path = RunCountFilePath(form_.state.ProgramDir);
    const int count = ReadStateNumber(path);
    form_.state.RunCount = count < std::numeric_limits<int>::max() ? count + 1 : count;
    WriteStateNumber(path, form_.state.RunCount);
}

void Startup::RestoreLessonChoice() {
    LessonIdentity& lesson = form_.state.Lesson;
    lesson.SavedNodeIndex = LeadingNumber(settingsText_);
    lesson.LessonNodeIndex = lesson.SavedNodeIndex;
}

void Startup::MapLessonChoice() {
    SelectLessonFromNode(form_.state.Lesson);
}

// The place file knows the lesson last chosen in any course; without it, or when the settings
// file has changed since it was written, the settings file's lesson is the place.
void Startup::RestorePlaceInAnyCourse() {
    LessonIdentity& lesson = form_.state.Lesson;
    const std::optional<SavedPlace> saved = ReadPlaceFile(PlaceFilePath(form_.state.ProgramDir));
    if (saved && saved->settingsNode == lesson.SavedNodeIndex) {
        lesson.CourseName = saved->place.course;
        lesson.LessonNo = saved->place.lesson;
    }
    lesson.SavedPlace = lesson.place();
}

void Startup::GiveTreeItsPictures() {
    form_.TreeView1->setImageList(
        {DrawArt(Art::TreePage, {16, 16}, form_.widget()->devicePixelRatioF()),
         DrawArt(Art::TreeBook, {16, 16}, form_.widget()->devicePixelRatioF())});
}

// An import a crash cut short is finished or undone before the courses are read.
void Startup::FinishInterruptedImport() {
    RecoverInterruptedImport(form_.state.ProgramDir);
}

void Startup::FillCourseTree() {
    form_.state.Lesson.CatalogueName = TheCourse;
    courses_.BuildCourseTree();
}

void Startup::SelectSavedLesson() {
    LessonIdentity& lesson = form_.state.Lesson;
    TreeView& tree = *form_.TreeView1;
    if (!savedLessonOpens()) {
        // The first lesson opens instead. The saved place is the learner's all the same: it
        // is written back at exit unless the learner chooses another lesson.
        const LessonPlace first = firstLesson();
        lesson.CourseName = first.course;
        lesson.LessonNo = first.lesson;
        if (!IsLessonNode(lesson.SavedNodeIndex)) lesson.SavedNodeIndex = FirstLessonNode;
        if (!lesson.SavedPlace.isLesson()) lesson.SavedPlace = first;
    }
    lesson.LessonNodeIndex = courses_.tree().nodeOf(lesson.place());
    courses_.SelectInTree(lesson.place()); // a lesson the tree lacks selects no node
    tree.setEveryNodeBackColor(Paper);
}

// A saved lesson opens when the tree lists it, or when its script is there though the tree
// lacks it (the program's own catalogue missing for this run, a catalogue shorter than the
// lesson). A course of the learner's whose catalogue is gone is gone, scripts or not.
bool Startup::savedLessonOpens() const {
    const LessonPlace place = form_.state.Lesson.place();
    if (!place.isLesson()) return false;
    if (courses_.tree().nodeOf(place) > 0) return true;
    if (place.course != TheCourse && !courses_.library().find(place.course)) return false;
    return QFileInfo(LessonScriptPath(form_.state.ProgramDir, place.course, place.lesson)).isFile();
}

// The first lesson of the first course; the program's own lesson 1 when no course is listed.
LessonPlace Startup::firstLesson() const {
    const LessonPlace first = courses_.library().firstLesson();
    return first.isLesson() ? first : LessonPlace{TheCourse, 1};
}

void Startup::SetExerciseKind() {
    translation_.SetExerciseKind(TranslationView::FromChinese);
}

void Startup::LayOutWindow() {
    lumeport::LayOutWindow(form_, platform_.display);
}

void Startup::LoadFirstLesson() {
    loading_.LoadLesson();
}

void Startup::ShowInstallPath() {
    form_.Text10->setText(form_.state.ProgramDir);
}

void Startup::OpenWaveDevice() {
    recording_.PrepareDevice();
}

void Startup::PlaceBannerLink() {
    banner_.PlaceAtStart();
}

// The window opens on the play view; loading the lesson left the keys with the translation
// rows, which restoring their exercise gives them.
void Startup::FocusPlayView() {
    FocusViewKeyReceiver(form_, ViewMode::Play);
}

void Shutdown(Form1& form) {
    const LessonIdentity& lesson = form.state.Lesson;
    WriteStateNumber(SettingsFilePath(form.state.ProgramDir), lesson.SavedNodeIndex);
    if (lesson.SavedPlace.isLesson())
        WritePlaceFile(PlaceFilePath(form.state.ProgramDir),
                       {lesson.SavedPlace, lesson.SavedNodeIndex});
}

} // namespace lumeport
