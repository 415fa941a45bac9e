#include "graphics/picture_prefetch.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

// A window of 0 is raised to 1, since otherwise no worker could ever begin a picture.
cPicturePrefetch::cPicturePrefetch(plat::IGraphicsDevice* device, unsigned threads, std::size_t window)
    : m_Device(device), m_Threads(threads), m_Window(std::max<std::size_t>(window, 1)) {}

cPicturePrefetch::~cPicturePrefetch() { Stop(); }

bool cPicturePrefetch::Add(const std::vector<Picture>& pictures) {
  if (!m_Device) return false;
  if (m_Workers.empty()) {
    m_Stopping = false;
    // The decoders initialise themselves on first use: that happens here, before any thread decodes.
    plat::PrepareParallelDecoding();
    for (unsigned i = 0; i < m_Threads; ++i) {
      try {
        m_Workers.emplace_back(&cPicturePrefetch::Work, this);
      } catch (const std::system_error&) {
        // Fewer threads than asked for are enough; only having none counts as failure.
        break;
      }
    }
    if (m_Workers.empty()) return false;
  }
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto queued = [this](const std::string& path) {
      const auto same = [&path](const Job& job) { return job.picture.path == path; };
      return std::any_of(m_Queue.begin(), m_Queue.end(), same) || std::any_of(m_Begun.begin(), m_Begun.end(), same);
    };
    // Stays on the old front while the new jobs go in before it: adding A and B to a queue of C
    // gives A, B, C. A path repeated within the batch is caught too, as the check sees jobs just
    // inserted.
    auto at = m_Queue.begin();
    for (const Picture& picture : pictures) {
      if (queued(picture.path)) continue;
      Job job;
      job.picture = picture;
      m_Queue.insert(at, std::move(job));
    }
  }
  m_Wake.notify_all();
  return true;
}

bool cPicturePrefetch::Take(const std::string& path, plat::ITexture*& texture, plat::FileStamp& stamp) {
  std::unique_lock<std::mutex> lock(m_Mutex);
  const auto same = [&path](const Job& job) { return job.picture.path == path; };
  const auto waiting = std::find_if(m_Queue.begin(), m_Queue.end(), same);
  if (waiting != m_Queue.end()) {
    m_Queue.erase(waiting);
    return false;
  }
  const auto begun = std::find_if(m_Begun.begin(), m_Begun.end(), same);
  if (begun == m_Begun.end()) return false;
  m_Ready.wait(lock, [&begun] { return begun->done; });
  if (begun->outOfMemory) {
    m_Begun.erase(begun);
    lock.unlock();
    m_Wake.notify_one();
    throw std::bad_alloc();
  }
  texture = begun->texture;
  stamp = begun->stamp;
  m_Begun.erase(begun);
  ++m_Taken;
  lock.unlock();
  m_Wake.notify_one();
  return true;
}

void cPicturePrefetch::Stop() {
  {
    // Setting the flag under the lock keeps a worker from missing it between its test and its
    // sleep.
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Stopping = true;
  }
  m_Wake.notify_all();
  for (std::thread& worker : m_Workers) worker.join();
  m_Workers.clear();
  m_Queue.clear();
  for (Job& job : m_Begun)
    if (job.texture) job.texture->Release();
  m_Begun.clear();
}

std::size_t cPicturePrefetch::Begun() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_Begun.size();
}

std::size_t cPicturePrefetch::Made() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return static_cast<std::size_t>(
      std::count_if(m_Begun.begin(), m_Begun.end(), [](const Job& job) { return job.done; }));
}

void cPicturePrefetch::Work() {
  std::unique_lock<std::mutex> lock(m_Mutex);
  for (;;) {
    m_Wake.wait(lock, [this] { return m_Stopping || (!m_Queue.empty() && m_Begun.size() < m_Window); });
    if (m_Stopping) return;
    MakeNext(lock);
  }
}

void cPicturePrefetch::MakeNext(std::unique_lock<std::mutex>& lock) {
  // The job moves to the begun list and stays at that address until it is taken or dropped.
  m_Begun.splice(m_Begun.end(), m_Queue, m_Queue.begin());
  Job& job = m_Begun.back();
  lock.unlock();
  plat::ITexture* texture = nullptr;
  plat::FileStamp stamp;
  bool outOfMemory = false;
  try {
    plat::Image image;
    if (plat::LoadTextureImage(nullptr, job.picture.hostPath, image, &stamp))
      texture = m_Device->CreateTexture(std::move(image));
  } catch (const std::bad_alloc&) {
    outOfMemory = true;  // handed to the game's thread when it takes the picture
  }
  lock.lock();
  job.texture = texture;
  job.stamp = stamp;
  job.outOfMemory = outOfMemory;
  job.done = true;
  m_Ready.notify_all();
}
