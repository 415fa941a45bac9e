// The tools' one worker pool: runs a list of jobs on a few threads, each thread taking the next job
// when it is done with its last, so callers that sort the longest first see the threads finish together.
#pragma once

#include <cstddef>
#include <functional>

namespace tools {

// Calls job(i) for every i in [0, count) on at most `threads` threads (at least one); returns when all are done.
void RunOnThreads(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);

}  // namespace tools
