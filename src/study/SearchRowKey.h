#pragma once
// Where a sentence sits in the search index: its row id is its course's key, its lesson and its
// sentence packed high to low. Course keys rise in the library's order of courses, so the index
// hands out matching sentences in the order the learner sees them (course, lesson, sentence),
// and a lesson is one contiguous range of rows.

#include <QtGlobal>

namespace lumeport {

inline constexpr int kSentenceBits = 16;
inline constexpr int kLessonBits = 16;
inline constexpr int kCourseKeyBits = 63 - kLessonBits - kSentenceBits;
static_assert(kSentenceBits == kLessonBits, "one mask serves lessons and sentences");
// Lessons and sentences are numbered from 1 up to this; anything past it is not indexed.
inline constexpr qint64 kLargestRowPart = (qint64(1) << kSentenceBits) - 1;
// Course keys lie strictly between 0 and this.
inline constexpr qint64 kCourseKeyEnd = qint64(1) << kCourseKeyBits;
// The distance between the keys of courses added in order, which leaves room to put a course
// between two others twenty times over.
inline constexpr qint64 kCourseKeyStride = qint64(1) << 20;

inline constexpr qint64 searchRowKey(qint64 courseKey, qint64 lesson, qint64 sentence) {
    return (courseKey << (kLessonBits + kSentenceBits)) | (lesson << kSentenceBits) | sentence;
}

struct SearchRowRange {
    qint64 first, last;
};

inline constexpr SearchRowRange lessonRows(qint64 courseKey, qint64 lesson) {
    return {searchRowKey(courseKey, lesson, 0), searchRowKey(courseKey, lesson, kLargestRowPart)};
}

inline constexpr qint64 courseKeyOfRow(qint64 row) {
    return row >> (kLessonBits + kSentenceBits);
}
inline constexpr qint64 lessonOfRow(qint64 row) {
    return (row >> kSentenceBits) & kLargestRowPart;
}
inline constexpr qint64 sentenceOfRow(qint64 row) {
    return row & kLargestRowPart;
}

// A key between those of the courses before (0 when none) and after (kCourseKeyEnd when none)
// the new one; 0 when no key is left between them.
inline constexpr qint64 courseKeyBetween(qint64 before, qint64 after) {
    if (after == kCourseKeyEnd && after - before > kCourseKeyStride)
        return before + kCourseKeyStride;
    const qint64 middle = before + (after - before) / 2;
    return middle > before ? middle : 0;
}

} // namespace lumeport
