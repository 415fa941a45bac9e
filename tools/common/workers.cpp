/*
 * Hands out job indices through one shared atomic counter, so no index runs twice, whichever
 * thread takes it.
 */
#include "common/workers.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tools {

void RunOnThreads(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i; (i = next++) < count;) job(i);
  };
  // With a count of 0 one thread still starts, finds nothing and ends.
  const std::size_t n = std::max<std::size_t>(1, std::min<std::size_t>(threads, count));
  std::vector<std::thread> pool;
  for (std::size_t t = 0; t < n; ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
}

}  // namespace tools
