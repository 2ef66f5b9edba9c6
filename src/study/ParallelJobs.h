#pragma once
// Independent jobs shared out over a few threads, while the calling thread reports each one
// done: an export's clips, which cost most of its time, are cut side by side.

#include <functional>

namespace lumeport {

// Runs job(0) .. job(count - 1), each once, on up to `threads` threads. The calling thread
// waits and, as jobs end, calls `finished` with the number ended so far, so its own caller
// hears of progress on its own thread. Once `stop` (called from any thread) returns true, no
// further job starts.
void RunParallelJobs(int count, int threads, const std::function<void(int)>& job,
                     const std::function<void(int)>& finished, const std::function<bool()>& stop);

} // namespace lumeport
