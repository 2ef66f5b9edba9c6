#pragma once
// The learner's spoken takes of each sentence, kept as wave files below the ProgramDir:
// Recordings/<course>/<lesson>/<sentence>-<k>.wav, k rising with every take. The last
// kKeptTakes of a sentence stay; a new take deletes the oldest beyond them. A take is written
// whole or not at all, and a take that cannot be written leaves the others as they were.

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace lumeport {

inline constexpr int kKeptTakes = 5;

// Which sentence a take is of: a sentence of a lesson of a course.
struct TakePlace {
    QString course;
    int lesson = 0;
    int sentence = 0;

    // A place that can have takes: a course name that is one path piece, numbers from 1.
    bool valid() const;
    bool operator==(const TakePlace&) const = default;
};

struct TakeFile {
    int number = 0; // k
    QString path;
    QDateTime written;
};

struct SavedTake {
    std::optional<TakeFile> take; // nothing when the take could not be written
    QString error;                // then: the file and the cause, for the learner
    std::vector<TakeFile> deleted;
};

class SpokenTakes {
public:
    explicit SpokenTakes(QString programDir);

    const QString& programDir() const { return programDir_; }
    QString folder(const TakePlace& place) const;
    // The path below the ProgramDir, as the study record keeps it.
    QString relativePath(const QString& path) const;

    // The sentence's takes on disk, newest first.
    std::vector<TakeFile> list(const TakePlace& place) const;
    std::optional<TakeFile> newest(const TakePlace& place) const;

    // Writes `wave` as the sentence's next take, then deletes the oldest beyond kKeptTakes.
    SavedTake save(const TakePlace& place, const QByteArray& wave) const;

private:
    QString programDir_;
};

} // namespace lumeport
