// Generates every sound and music file of the game into one folder.
//   audiogen <output folder> [--jobs N] [--only FILE]...
// N is how many sounds are made at once (the build passes its own figure), at most 5; without it, the
// smaller of the core count and 4. Each sound is written and freed before its thread takes the next, so
// the peak memory is that of N sounds at once, whatever the machine.
#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/workers.h"
#include "kit/encoder.h"
#include "kit/mastering.h"
#include "sounds/catalogue.h"

using namespace audiogen;

namespace {

// Loudness targets: effects by their loudest momentary loudness as a meter hears it (within 6 LU of the
// music's loudest moments, about -11 LUFS, so the music does not mask them), music over long blocks.
constexpr double kEffectLoudnessLufs = -12.0;
constexpr double kMusicLoudnessDb = -17.0;
// Sounds made at once when the build does not say: four music tracks in flight stay well under 500 MB.
constexpr unsigned kDefaultJobs = 4;
// Sounds made at once whatever is asked: a music track in flight holds about 90 MB.
constexpr unsigned kMaxJobs = 5;

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool Make(const SoundJob& job, const std::string& folder, std::string& report) {
  auto t0 = std::chrono::steady_clock::now();
  Buffer b;
  try {
    b = job.make();
  } catch (const std::exception& e) {
    report = job.file + ": " + e.what();
    return false;
  }
  MasterSettings m;
  m.loop = job.loop;
  m.loudnessDb = (job.music ? kMusicLoudnessDb : kEffectLoudnessLufs) + job.loudnessOffsetDb;
  m.momentary = !job.music;
  m.fadeOut = job.fadeOut;
  m.maxSeconds = job.maxSeconds;
  m.trimDb = job.music ? -66.0 : -54.0;
  const double limited = Master(b, m);
  std::string error;
  const std::string path = folder + "/" + job.file;
  const int channels = job.music ? 2 : 1;
  bool ok = EndsWith(job.file, ".wav") ? WriteWav(path, b, channels, error)
                                       : WriteMp3(path, b, channels, job.music ? 128 : 96, error);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  char line[256];
  std::snprintf(line, sizeof line, "%-24s %7.2f s  loudness %6.1f %-4s  peak %5.1f dB  limiter %4.1f dB  %s  (%.0f ms)",
                job.file.c_str(), b.Frames() / static_cast<double>(kSampleRate),
                m.momentary ? MaxMomentaryLufs(b) : Loudness(b, m.blockSeconds), m.momentary ? "LUFS" : "dB", PeakDb(b),
                limited, job.loop ? "loop" : "once", ms);
  report = ok ? line : job.file + ": " + error;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [--jobs N] [--only FILE]...\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  // Track buffers are mapped and unmapped one by one, so a freed one is given back at once rather than
  // kept in a thread's heap (glibc would otherwise raise this threshold after the first free).
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  unsigned threads = std::min(kDefaultJobs, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::string> only;
  for (int i = 2; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc)
      threads = std::min(kMaxJobs, static_cast<unsigned>(std::max(1, std::atoi(argv[++i]))));
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
      only.push_back(argv[++i]);
  }
  mkdir(folder.c_str(), 0755);

  std::vector<SoundJob> jobs;
  for (auto& j : Catalogue()) {
    bool wanted = only.empty();
    for (const auto& o : only) wanted = wanted || o == j.file;
    if (wanted) jobs.push_back(std::move(j));
  }
  // Longest work first (music), so the threads finish together.
  std::atomic<bool> failed{false};
  std::mutex printLock;
  tools::RunOnThreads(jobs.size(), threads, [&](size_t i) {
    std::string report;
    const bool ok = Make(jobs[i], folder, report);
    // A track's buffers are freed by now; hand the pages back so that the peak is the sounds in flight.
    malloc_trim(0);
    std::lock_guard<std::mutex> lock(printLock);
    std::fprintf(ok ? stdout : stderr, "%s\n", report.c_str());
    if (!ok) failed = true;
  });
  return failed ? 1 : 0;
}
