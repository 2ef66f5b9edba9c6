/*
 * Workers take job indices from a shared atomic counter, while the calling thread sleeps on a
 * condition variable and reports progress until every job ends or every worker has left.
 */
#include "ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace lumeport {

void RunParallelJobs(int count, int threads, const std::function<void(int)>& job,
                     const std::function<void(int)>& finished, const std::function<bool()>& stop) {
    if (count <= 0) return;
    std::atomic_int next = 0;
    std::mutex mutex;
    std::condition_variable changed;
    int done = 0;    // guarded by mutex
    int stopped = 0; // workers that have left; guarded by mutex
    auto work = [&] {
        while (!stop()) {
            // Each index is handed out once; indices past count send the worker home.
            const int i = next++;
            if (i >= count) break;
            job(i);
            const std::lock_guard lock(mutex);
            ++done;
            changed.notify_one();
        }
        const std::lock_guard lock(mutex);
        ++stopped;
        changed.notify_one();
    };
    const int workers = std::clamp(threads, 1, count);
    // Declared before the lock, so the lock is released before these threads are joined on return.
    std::vector<std::jthread> pool;
    for (int t = 0; t < workers; ++t)
        pool.emplace_back(work);
    std::unique_lock lock(mutex);
    for (int reported = 0; reported < count;) {
        changed.wait(lock, [&] { return done > reported || stopped == workers; });
        // done can jump by several jobs at once, so finished may skip values.
        if (done == reported) break; // every worker left early
        reported = done;
        // Unlocked so workers can keep reporting while finished runs.
        lock.unlock();
        finished(reported);
        lock.lock();
    }
}

} // namespace lumeport
