#pragma once
// Which media file a lesson plays, by the rule of its course: one file per lesson, or a track
// shared by an unbroken run of lessons; and what the learner is told when the file is missing.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumeport {

enum class MissingMediaNotice {
    None,
    A, // this lesson's voice file is not installed
    B, // no voice files of the course are installed; the download page follows
};

// A run of lessons sharing one track.
struct TrackRun {
    int track, firstLesson, lastLesson;
};
using TrackTable = std::vector<TrackRun>;

const TrackTable& OstermoorTracks();
const TrackTable& QuillbrookTracks();
const TrackTable& HollowmereTracks();
// The track holding the lesson, or nothing when the lesson is outside every run.
std::optional<int> TrackOf(const TrackTable& table, int lessonNo);

struct LessonMedia {
    // The file to play, relative to the ProgramDir; empty when the player keeps its file
    // (a lesson outside every run of a shared-track course).
    QString relativePath;
    // The notice to show when that file does not exist.
    MissingMediaNotice noticeWhenMissing = MissingMediaNotice::None;
};

LessonMedia MediaForLesson(const QString& course, int lessonNo);

// Whether the course has a rule of its own by name; every other course plays <n>.mp3, or the
// first file of the lesson with another media extension.
bool HasNamedMediaRule(const QString& course);
// Whether the course's lessons play tracks each shared by a run of lessons.
bool PlaysSharedTracks(const QString& course);
// The extensions tried in order after ".mp3" for a course without a rule of its own.
const QStringList& OtherMediaExtensions();

// The lesson player's volume for the course, 0..100.
int LessonPlayerVolume(const QString& course);
inline constexpr int WordPlayerVolume = 70;

} // namespace lumeport
