#include "CourseSelection.h"

#include "CoursePaths.h"
#include "Form1.h"
#include "LessonLoading.h"
#include "TipBox.h"
#include "ViewFocus.h"

#include <QFileInfo>

namespace lumeport {

namespace {
constexpr int PagePicture = 1;
constexpr int BookPicture = 2;
} // namespace

CourseSelection::CourseSelection(Form1& form, LessonLoading& loading, const ViewModeSource& modes)
    : form_(form)
    , loading_(loading)
    , modes_(modes) {
    connect(form.TreeView1, &TreeView::nodeClicked, this, &CourseSelection::ChooseLessonInTree);
    connect(form.Command8, &Control::clicked, this, &CourseSelection::NextLesson);
    connect(form.Command9, &Control::clicked, this, &CourseSelection::PreviousLesson);
    connect(form.Command13, &Control::clicked, this, &CourseSelection::ToggleCoursePanel);
    const struct {
        CommandButton* button;
        const char* tip;
    } tips[] = {
        {form.Command13, "打开/关闭选课面板"},
        {form.Command8, "下一课"},
        {form.Command9, "上一课"},
    };
    for (const auto& t : tips)
        connect(t.button, &Control::mouseMove, this,
                [this, t] { showButtonTip(t.button, QString::fromUtf8(t.tip)); });
}

void CourseSelection::BuildCourseTree() {
    TreeView& tree = *form_.TreeView1;
    library_ = CourseLibrary::Read(form_.state.ProgramDir);
    tree_ = CourseTree(library_);
    std::vector<TreeNodeSpec> nodes;
    nodes.reserve(static_cast<size_t>(tree_.nodeCount()));
    for (const Course& course : library_.courses()) {
        nodes.push_back({0, course.name, course.name, BookPicture});
        const int root = static_cast<int>(nodes.size());
        for (const QString& title : course.titles)
            nodes.push_back({root, title, {}, PagePicture});
    }
    tree.setNodes(std::move(nodes));
}

void CourseSelection::RefreshTree() {
    BuildCourseTree();
    form_.TreeView1->setEveryNodeBackColor(Colour(Palette::Paper));
    LessonIdentity& lesson = form_.state.Lesson;
    lesson.LessonNodeIndex = tree_.nodeOf(lesson.place());
    SelectInTree(lesson.place());
}

void CourseSelection::ChooseLessonInTree(int node) {
    LessonIdentity& lesson = form_.state.Lesson;
    const LessonPlace place = tree_.placeOf(node);
    if (place.isLesson() && form_.TreeView1->nodeChildren(node) == 0) {
        const int savedNodeBefore = lesson.SavedNodeIndex;
        ChooseLesson(lesson, place, node);
        const QString script =
            LessonScriptPath(form_.state.ProgramDir, lesson.CourseName, lesson.LessonNo);
        if (QFileInfo(script).isFile())
            loading_.LoadLesson();
        else
            returnToLoadedLesson(savedNodeBefore);
    }
    FocusViewKeyReceiver(form_, modes_.viewMode());
}

// A lesson without a script cannot be chosen: the choice goes back to the one that is loaded.
void CourseSelection::returnToLoadedLesson(int savedNodeBefore) {
    LessonIdentity& lesson = form_.state.Lesson;
    const LessonPlace loaded = lesson.loadedPlace();
    lesson.CourseName = loaded.course;
    lesson.LessonNo = loaded.lesson;
    lesson.SavedPlace = loaded;
    lesson.LessonNodeIndex = tree_.nodeOf(loaded);
    const int settingsNode = SettingsNodeOf(loaded);
    lesson.SavedNodeIndex = settingsNode ? settingsNode : savedNodeBefore;
    SelectInTree(loaded);
}

void CourseSelection::NextLesson() {
    const LessonIdentity& lesson = form_.state.Lesson;
    choose({lesson.CourseName,
            NextLessonInCourse(lesson.LessonNo, library_.lessonCount(lesson.CourseName))});
}

void CourseSelection::PreviousLesson() {
    const LessonIdentity& lesson = form_.state.Lesson;
    choose({lesson.CourseName, PreviousLessonInCourse(lesson.LessonNo)});
}

void CourseSelection::OpenLesson(const LessonPlace& place) {
    choose(place);
}

// The buttons do not check for the script: a lesson without one loads as an empty lesson.
void CourseSelection::choose(const LessonPlace& place) {
    LessonIdentity& lesson = form_.state.Lesson;
    // Before any lesson of a course is known, the buttons step through the program's own.
    const LessonPlace target =
        place.course.isEmpty() ? LessonPlace{TheCourse, place.lesson} : place;
    ChooseLesson(lesson, target, tree_.nodeOf(target));
    SelectInTree(target);
    loading_.LoadLesson();
    FocusViewKeyReceiver(form_, modes_.viewMode());
}

void CourseSelection::SelectInTree(const LessonPlace& place) {
    form_.TreeView1->selectNode(tree_.nodeOf(place));
}

void CourseSelection::ToggleCoursePanel() {
    PictureBox& panel = *form_.Picture3;
    PictureBox& media = *form_.Picture12;
    const double r = form_.state.ScaleRatio;
    const double w = panel.width();
    if (panel.visible()) {
        panel.setVisible(false);
        media.setGeometry(105 * r, media.top(), media.width() + w, media.height());
    } else {
        panel.setVisible(true);
        media.setGeometry(panel.left() + w + 30 * r, media.top(), media.width() - w,
                          media.height());
    }
    form_.WindowsMediaPlayer1->setWidth(media.width());
}

void CourseSelection::showButtonTip(const CommandButton* button, const QString& text) {
    ShowTip(form_, button->top() + 400 * form_.state.ScaleRatio, button->left(), text);
}

} // namespace lumeport
