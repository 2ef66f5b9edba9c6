#pragma once
// The sound of an export's notes: every clip cut from its lesson (or a word's recording) and
// written as an MP3 into the export's work folder, several side by side, since cutting,
// measuring and encoding the clips is most of an export's time.

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

namespace lumeport {

struct AnkiClipJob {
    QString source;
    // The stretch in seconds; an end not after the start takes the whole file.
    double start = 0;
    double end = 0;
};

struct AnkiClipOutcome {
    bool ok = false;
    QString file;  // in the work folder, when ok
    QString error; // names the source, when not ok
};

// Cuts every clip, reporting the number cut so far on the calling thread. The outcomes come in
// the jobs' order; a clip not cut because of `cancel` is not ok and has no error.
std::vector<AnkiClipOutcome> CutAnkiClips(const std::vector<AnkiClipJob>& jobs,
                                          const QString& workDir,
                                          const std::function<void(int done)>& progress,
                                          const std::atomic_bool* cancel);

} // namespace lumeport
