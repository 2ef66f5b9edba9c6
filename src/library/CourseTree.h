#pragma once
// The course tree's nodes and the lessons they stand for. Nodes are numbered from 1 in the
// order the tree adds them: each course's node, then one node per lesson title. With the
// program's own course first, its lesson n is node n + 1, as the settings file counts.

#include "CourseLibrary.h"
#include "LessonChoice.h"

#include <QHash>
#include <vector>

namespace lumeport {

class CourseTree {
public:
    CourseTree() = default;
    explicit CourseTree(const CourseLibrary& library);

    int nodeCount() const { return nodeCount_; }
    // The place a node stands for: a lesson, a course (lesson 0), or nothing outside the tree.
    LessonPlace placeOf(int node) const;
    // The node of a lesson or a course; 0 when the tree has none.
    int nodeOf(const LessonPlace& place) const;

private:
    struct Branch {
        QString course;
        int node;    // the course's own node
        int lessons; // its lessons follow it
    };
    std::vector<Branch> branches_;
    QHash<QString, int> branchOf_;
    int nodeCount_ = 0;
};

} // namespace lumeport
