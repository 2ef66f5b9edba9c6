#include "AnkiClips.h"

#include "AudioClip.h"
#include "ParallelJobs.h"

#include <QDir>
#include <algorithm>
#include <thread>

namespace lumeport {

namespace {

// More threads than this gain little: the clips of one lesson are read from one disk.
constexpr int kMostThreads = 4;

} // namespace

std::vector<AnkiClipOutcome> CutAnkiClips(const std::vector<AnkiClipJob>& jobs,
                                          const QString& workDir,
                                          const std::function<void(int done)>& progress,
                                          const std::atomic_bool* cancel) {
    // Named here, so the workers share nothing but the jobs they only read.
    std::vector<AnkiClipOutcome> outcomes(jobs.size());
    const QDir work(workDir);
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        outcomes[i].file = work.filePath(QStringLiteral("clip-%1.mp3").arg(i));
    auto cut = [&](int i) {
        const AnkiClipJob& job = jobs[std::size_t(i)];
        AnkiClipOutcome& outcome = outcomes[std::size_t(i)];
        const AudioClipResult clip =
            WriteAudioClip(job.source, job.start, job.end, outcome.file, {}, cancel);
        outcome.ok = clip.ok;
        if (!clip.ok && !(cancel && cancel->load())) outcome.error = clip.error;
    };
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, kMostThreads);
    RunParallelJobs(int(jobs.size()), threads, cut, progress,
                    [cancel] { return cancel && cancel->load(); });
    return outcomes;
}

} // namespace lumeport
