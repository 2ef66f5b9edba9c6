#include "CourseTree.h"

#include <algorithm>

namespace lumeport {

CourseTree::CourseTree(const CourseLibrary& library) {
    for (const Course& course : library.courses()) {
        const int lessons = static_cast<int>(course.titles.size());
        branchOf_.insert(course.name, static_cast<int>(branches_.size()));
        branches_.push_back({course.name, nodeCount_ + 1, lessons});
        nodeCount_ += 1 + lessons;
    }
}

LessonPlace CourseTree::placeOf(int node) const {
    if (node < 1 || node > nodeCount_) return {};
    // The last branch whose course node is at or before the node.
    const auto after = std::upper_bound(branches_.begin(), branches_.end(), node,
                                        [](int n, const Branch& b) { return n < b.node; });
    const Branch& branch = *(after - 1);
    return {branch.course, node - branch.node};
}

int CourseTree::nodeOf(const LessonPlace& place) const {
    const auto found = branchOf_.constFind(place.course);
    if (found == branchOf_.cend()) return 0;
    const Branch& branch = branches_[static_cast<size_t>(*found)];
    if (place.lesson < 0 || place.lesson > branch.lessons) return 0;
    return branch.node + place.lesson;
}

} // namespace lumeport
