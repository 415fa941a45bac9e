#pragma once
// Textures made on a few threads ahead of the loads that will ask for them: each picture is decoded and
// its texture made by the device there (the device's CreateTexture touches no state of the device). A
// queue in the order the loads ask, of which at most a window's worth are being made or waiting to be
// taken at any time.
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/texture_loader.h"

class cPicturePrefetch {
 public:
  struct Picture {
    std::string path;      // the game path the load asks for, lower-cased
    std::string hostPath;  // the file it resolved to
  };

  // threads: how many decode at most; window: how many pictures may be in hand or waiting at once.
  cPicturePrefetch(plat::IGraphicsDevice* device, unsigned threads, std::size_t window);
  ~cPicturePrefetch();
  cPicturePrefetch(const cPicturePrefetch&) = delete;
  cPicturePrefetch& operator=(const cPicturePrefetch&) = delete;

  // Queues the pictures, in their order, ahead of those not begun yet (a path already queued is left
  // where it is). False when no thread could be started: nothing is queued then.
  bool Add(const std::vector<Picture>& pictures);
  // The texture made from the path's file, waiting while it is being made: true with the texture (null
  // when the file could not be read or made into one; the caller owns it) and the file's stamp. False
  // when the path was not begun (it leaves the queue: the caller loads it).
  bool Take(const std::string& path, plat::ITexture*& texture, plat::FileStamp& stamp);
  // Stops the threads (a picture in hand is finished first) and releases every texture not taken.
  void Stop();

  plat::IGraphicsDevice* Device() const { return m_Device; }
  std::size_t Taken() const { return m_Taken; }
  // The pictures begun and not taken, and how many of them are made.
  std::size_t Begun();
  std::size_t Made();

 private:
  struct Job {
    Picture picture;
    bool done = false;
    plat::ITexture* texture = nullptr;  // owned until taken
    plat::FileStamp stamp;
    bool outOfMemory = false;  // making it ran out of memory: taking it does too
  };
  void Work();
  // Begins the first queued picture and makes it, unlocking while it does (called locked).
  void MakeNext(std::unique_lock<std::mutex>& lock);

  plat::IGraphicsDevice* m_Device;
  unsigned m_Threads;
  std::size_t m_Window;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;   // a worker may begin a picture, or stop
  std::condition_variable m_Ready;  // a texture is made
  std::list<Job> m_Queue;           // not begun, in the order asked
  std::list<Job> m_Begun;           // being made or made, not taken
  std::vector<std::thread> m_Workers;
  bool m_Stopping = false;
  std::size_t m_Taken = 0;
};
