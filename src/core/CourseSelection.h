#pragma once
// Choosing a lesson: the course tree, the next- and previous-lesson buttons, the course-panel
// toggle and the three buttons' tips.

#include "CourseLibrary.h"
#include "CourseTree.h"

#include <QObject>
#include <QString>

namespace lumeport {

class CommandButton;
class Form1;
class LessonLoading;
class ViewModeSource;

class CourseSelection : public QObject {
    Q_OBJECT
public:
    CourseSelection(Form1& form, LessonLoading& loading, const ViewModeSource& modes);

    // Reads every course's catalogue and fills the tree: per course its node, then one node
    // per lesson title; the program's own course first.
    void BuildCourseTree();
    const CourseLibrary& library() const { return library_; }
    // The tree again after the courses changed (a lesson imported), the current lesson kept
    // selected.
    void RefreshTree();
    const CourseTree& tree() const { return tree_; }

    void ChooseLessonInTree(int node);
    void NextLesson();
    void PreviousLesson();
    void ToggleCoursePanel();
    // Chooses a lesson of any course from the program (an import, a search hit): it becomes
    // the learner's choice, is selected in the tree and loads.
    void OpenLesson(const LessonPlace& place);
    // Marks the place's node as the tree's selected one; a place the tree lacks selects none.
    void SelectInTree(const LessonPlace& place);

private:
    void choose(const LessonPlace& place);
    void returnToLoadedLesson(int savedNodeBefore);
    void showButtonTip(const CommandButton* button, const QString& text);

    Form1& form_;
    LessonLoading& loading_;
    const ViewModeSource& modes_;
    CourseLibrary library_;
    CourseTree tree_;
};

} // namespace lumeport
