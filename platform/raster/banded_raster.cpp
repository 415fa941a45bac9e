#include "platform/raster/banded_raster.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

namespace plat::raster {

namespace {

using Clock = std::chrono::steady_clock;

// A wait for the other band longer than this moves the bands' meeting row toward the slower one.
constexpr std::chrono::microseconds kBalanced{10};
constexpr int kBalanceStep = 8;  // rows
// The second thread, drawing a frame as it is given, waits for more awake this long before it polls.
constexpr std::chrono::microseconds kAwake{1000};
constexpr std::chrono::microseconds kPoll{20};
constexpr std::size_t kPublishEvery = 32;
constexpr std::size_t kAhead = 48;  // commands: about 10 kB

// Waits and times not run shorter than this are taken for noise.
constexpr std::chrono::microseconds kLost{50};

#if defined(__x86_64__) || defined(__i386__)
#define PREFETCH_FOR_WRITE __attribute__((target("prfchw")))
#else
#define PREFETCH_FOR_WRITE
#endif

// The calling thread's processor time.
std::chrono::nanoseconds ThreadCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// The box of the corners on the target, in whole pixels: a rough measure of the drawing asked for.
std::int64_t BoxPixels(const ScreenVertex* v, int count, int width, int height) {
  std::int64_t xmin = v[0].x, xmax = v[0].x, ymin = v[0].y, ymax = v[0].y;
  for (int k = 1; k < count; ++k) {
    xmin = std::min(xmin, v[k].x);
    xmax = std::max(xmax, v[k].x);
    ymin = std::min(ymin, v[k].y);
    ymax = std::max(ymax, v[k].y);
  }
  // Clipped to the target in sub-pixel units. A box wholly outside gives zero or less and counts
  // as no work, as does an exactly horizontal or vertical line.
  const std::int64_t w = std::min<std::int64_t>(xmax, width * kSubOne) - std::max<std::int64_t>(xmin, 0);
  const std::int64_t h = std::min<std::int64_t>(ymax, height * kSubOne) - std::max<std::int64_t>(ymin, 0);
  return w > 0 && h > 0 ? (w >> kSubBits) * (h >> kSubBits) : 0;
}

}  // namespace

// The three rasterisers share one target: whole_ serves drawing on one thread, while top_ and
// bottom_ are held to separate rows, so both can draw at once without a lock.
BandedRaster::BandedRaster(std::uint32_t* target, int width, int height)
    : width_(width),
      height_(height),
      whole_(target, width, height),
      top_(target, width, height),
      bottom_(target, width, height),
      split_(height / 2) {
  PlaceBands(split_);
}

BandedRaster::~BandedRaster() {
  // Draws what is still queued and gives back its texture references, so the target must still
  // exist here.
  Settle();
  if (worker_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Set under the mutex, or the worker could test it, miss the change and then sleep through
      // the notification.
      stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
  }
  if (bound_) bound_->Release();
}

void BandedRaster::PlaceBands(int split) {
  // Each band keeps about a quarter of the rows or more: with 480 rows the split stays between 120
  // and 360.
  split_ = std::clamp(split, height_ / 4, height_ - height_ / 4);
  top_.SetRows(0, split_);
  bottom_.SetRows(split_, height_);
}

// PREFETCHW asks for a line to write; processors without it run it as a no-op.
PREFETCH_FOR_WRITE BandedRaster::Command& BandedRaster::Next() {
  if (count_ == kBlock * kMaxBlocks) Settle();
  if (count_ == 0) Begin();
  std::unique_ptr<Command[]>& block = blocks_[count_ / kBlock];
  if (!block) block = std::make_unique<Command[]>(kBlock);
  // The slots are written again each frame while the second thread may still hold them from the last
  // one: asking for them ahead keeps this thread from waiting for each line to be taken back.
  const std::size_t ahead = count_ + kAhead;
  if (ahead < kBlock * kMaxBlocks && blocks_[ahead / kBlock]) {
    const char* slot = reinterpret_cast<const char*>(&blocks_[ahead / kBlock][ahead % kBlock]);
    for (std::size_t k = 0; k < sizeof(Command); k += 64) __builtin_prefetch(slot + k, 1, 3);
  }
  return block[count_ % kBlock];
}

// Hands out room from the current chunk, or moves on when the rest of it is too short. A picture
// larger than kChunkPixels gets a chunk of its own size. Pixel data does not move when chunks_
// grows, so earlier commands keep valid pointers.
std::uint32_t* BandedRaster::PixelRoom(std::size_t count) {
  while (chunkAt_ < chunks_.size() && chunks_[chunkAt_].size - chunkUsed_ < count) {
    ++chunkAt_;
    chunkUsed_ = 0;
  }
  if (chunkAt_ == chunks_.size()) {
    PixelChunk chunk;
    chunk.size = std::max(count, kChunkPixels);
    chunk.data = std::make_unique<std::uint32_t[]>(chunk.size);
    chunks_.push_back(std::move(chunk));
    chunkUsed_ = 0;
  }
  std::uint32_t* room = chunks_[chunkAt_].data.get() + chunkUsed_;
  chunkUsed_ += count;
  return room;
}

// The command must be completely filled in by now, since the second thread may read it as soon as
// published_ covers it.
void BandedRaster::Publish(std::int64_t work) {
  ++count_;
  work_ += work;
  // Published a few at a time: a store per command would keep the two threads fighting over its line.
  if (streaming_ && count_ % kPublishEvery == 0) published_.store(count_, std::memory_order_release);
}

void BandedRaster::Begin() {
  // After a frame with much to draw the second thread follows this one as it is given.
  if (bands_ && lastHeavy_ && resting_ == 0) streaming_ = Post(true);
  if (bands_ && resting_ == 0) {
    frameWall_ = Clock::now();
    frameCpu_ = ThreadCpu();
  }
}

// Offers a batch to the second thread: one about to be recorded when streamed, otherwise the
// finished one. False means there is no thread, or it has not yet cleared the previous offer; the
// caller then draws without it.
bool BandedRaster::Post(bool streamed) {
  if (!worker_.joinable()) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (posted_) return false;
    // Relaxed stores are enough, as the worker reads these after taking the same mutex.
    published_.store(streamed ? 0 : count_, std::memory_order_relaxed);
    closed_.store(!streamed, std::memory_order_relaxed);
    posted_ = true;
    streamed_ = streamed;
    claim_ = Claim::Open;
  }
  wake_.notify_one();
  return true;
}

// Ends an offer. If the worker has not claimed it, the claim goes to the caller, who gets false
// and must draw the bottom band; otherwise this waits until the worker is done. Deciding under the
// mutex keeps both from drawing it.
bool BandedRaster::Collect() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (claim_ == Claim::Open) {
    claim_ = Claim::Main;
    return false;
  }
  done_.wait(lock, [this] { return !posted_; });
  return true;
}

void BandedRaster::Clear(std::uint32_t colour) {
  Command& command = Next();
  command.op = Op::Clear;
  command.colour = colour;
  Publish(0);
}

void BandedRaster::SetTexture(SoftTexture* texture) {
  if (texture) texture->AddRef();
  Command& command = Next();
  command.op = Op::Texture;
  command.texture = texture;
  textureCommands_.push_back(count_);
  Publish(0);
}

void BandedRaster::Triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
  Command& command = Next();
  command.op = Op::Triangle;
  command.v[0] = a;
  command.v[1] = b;
  command.v[2] = c;
  Publish(BoxPixels(command.v, 3, width_, height_));
}

void BandedRaster::Quad(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const ScreenVertex& d) {
  Command& command = Next();
  command.op = Op::Quad;
  command.v[0] = a;
  command.v[1] = b;
  command.v[2] = c;
  command.v[3] = d;
  Publish(BoxPixels(command.v, 4, width_, height_));
}

void BandedRaster::Line(const ScreenVertex& a, const ScreenVertex& b) {
  Command& command = Next();
  command.op = Op::Line;
  command.v[0] = a;
  command.v[1] = b;
  Publish(BoxPixels(command.v, 2, width_, height_));
}

void BandedRaster::Blit(const std::uint32_t* pixels, int width, int height, int pitch, int x, int y, int clipLeft,
                        int clipTop, int clipRight, int clipBottom, std::uint32_t colour) {
  if (!pixels || width <= 0 || height <= 0 || pitch < width) return;
  Command& command = Next();
  command.op = Op::Blit;
  command.colour = colour;
  const int blit[8] = {width, height, x, y, clipLeft, clipTop, clipRight, clipBottom};
  std::copy(std::begin(blit), std::end(blit), command.blit);
  std::uint32_t* copy = PixelRoom(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row)
    std::copy_n(pixels + static_cast<std::ptrdiff_t>(row) * pitch, width,
                copy + static_cast<std::ptrdiff_t>(row) * width);
  command.pixels = copy;
  Publish(static_cast<std::int64_t>(std::min(width, width_)) * std::min(height, height_));
}

void BandedRaster::Draw(Rasterizer& raster, const Command& c) const {
  switch (c.op) {
    case Op::Clear:
      raster.Clear(c.colour);
      break;
    case Op::Texture:
      raster.SetTexture(c.texture);
      break;
    case Op::Triangle:
      raster.Triangle(c.v[0], c.v[1], c.v[2]);
      break;
    case Op::Quad:
      raster.Quad(c.v[0], c.v[1], c.v[2], c.v[3]);
      break;
    case Op::Line:
      raster.Line(c.v[0], c.v[1]);
      break;
    case Op::Blit:
      raster.Blit(c.pixels, c.blit[0], c.blit[1], c.blit[0], c.blit[2], c.blit[3], c.blit[4], c.blit[5], c.blit[6],
                  c.blit[7], c.colour);
      break;
  }
}

// Replays the batch from its start, beginning with the texture the previous batch left bound. The
// queue must not grow meanwhile.
void BandedRaster::DrawAll(Rasterizer& raster) const {
  raster.SetTexture(bound_);
  for (std::size_t i = 0; i < count_; ++i) Draw(raster, blocks_[i / kBlock][i % kBlock]);
  raster.Settle();
}

void BandedRaster::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || (posted_ && claim_ != Claim::Worker); });
    if (stopping_) return;
    if (claim_ == Claim::Main) {
      // Too late: the calling thread drew the band itself.
      posted_ = false;
      continue;
    }
    claim_ = Claim::Worker;
    const auto claimedCpu = ThreadCpu();
    // Time spent waiting for commands, and the part of it spent asleep (the rest is spent spinning).
    Clock::duration idle{0}, slept{0};
    const bool streamed = streamed_;
    lock.unlock();
    if (streamed) {
      // Commands are drawn as they are published, until the batch is closed and all are drawn.
      bottom_.SetTexture(bound_);
      std::size_t drawn = 0;
      auto idleSince = Clock::now();
      bool idling = false;
      for (;;) {
        const bool closed = closed_.load(std::memory_order_acquire);
        const std::size_t ready = published_.load(std::memory_order_acquire);
        if (drawn < ready) {
          if (idling) idle += Clock::now() - idleSince;
          idling = false;
          while (drawn < ready) {
            Draw(bottom_, blocks_[drawn / kBlock][drawn % kBlock]);
            ++drawn;
          }
          idleSince = Clock::now();
        } else if (closed) {
          break;
        } else {
          idling = true;
          if (Clock::now() - idleSince < kAwake) {
            Pause();
          } else {
            const auto before = Clock::now();
            std::this_thread::sleep_for(kPoll);
            slept += Clock::now() - before;
          }
        }
      }
      if (idling) idle += Clock::now() - idleSince;
      bottom_.Settle();
    } else {
      DrawAll(bottom_);
    }
    // The processor time the band took to draw: spinning for commands is left out.
    const auto work = (ThreadCpu() - claimedCpu) - (idle - slept);
    lock.lock();
    helperWork_ = work;
    posted_ = false;
    done_.notify_one();
  }
}

void BandedRaster::Settle() {
  if (count_ == 0) return;
  const bool heavy = work_ >= kSplitPixels;
  if (streaming_) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      published_.store(count_, std::memory_order_release);
      closed_.store(true, std::memory_order_release);
    }
    streaming_ = false;
    DrawBands();
  } else if (bands_ && heavy && resting_ == 0) {
    if (!started_) {
      started_ = true;
      if (std::thread::hardware_concurrency() >= 2) {
        try {
          worker_ = std::thread(&BandedRaster::Work, this);
        } catch (const std::system_error&) {
        }
      }
    }
    if (Post(false))
      DrawBands();
    else
      DrawAll(whole_);
  } else {
    DrawAll(whole_);
    if (resting_ > 0) --resting_;
  }
  lastHeavy_ = heavy;
  ReleaseCommands();
}

void BandedRaster::DrawBands() {
  DrawAll(top_);
  const auto topDone = Clock::now();
  // Time on the clock beyond this thread's own, up to the end of its band: time it was not run.
  const auto notRun = (topDone - frameWall_) - (ThreadCpu() - frameCpu_);
  bool late = true;
  if (Collect()) {
    const auto waited = Clock::now() - topDone;
    // The band that ended later gives the other a few of its rows next time.
    PlaceBands(waited > kBalanced ? split_ + kBalanceStep : split_ - kBalanceStep);
    // Late when this thread lost much of the frame to not being run, or when it waited for the bottom
    // band longer than that band took to draw: drawing it here after the top one would have been sooner.
    // A helper that only woke slowly (a processor that slept through a rest wakes in up to 300 us here)
    // and then drew straight through is not late unless the wait outgrew its band.
    late = (notRun > kLost && notRun * 4 > topDone - frameWall_) || (waited > kLost && waited > helperWork_);
  } else {
    DrawAll(bottom_);
  }
  if (late) {
    resting_ = rest_;
    rest_ = std::min(rest_ * 2, kLongestRest);
  } else {
    rest_ = kFirstRest;
  }
}

void BandedRaster::ReleaseCommands() {
  // The texture bound last is where the next drawing begins. Only the texture commands are visited:
  // the others were just read by the second thread, and writing them would take their lines back.
  if (!textureCommands_.empty()) {
    SoftTexture* last = blocks_[textureCommands_.back() / kBlock][textureCommands_.back() % kBlock].texture;
    if (last) last->AddRef();
    if (bound_) bound_->Release();
    bound_ = last;
  }
  for (std::size_t i : textureCommands_) {
    Command& c = blocks_[i / kBlock][i % kBlock];
    if (c.texture) c.texture->Release();
    c.texture = nullptr;
  }
  textureCommands_.clear();
  count_ = 0;
  work_ = 0;
  // Chunks made for a large picture go; a few of the usual size stay for the next batch.
  chunks_.erase(std::remove_if(chunks_.begin(), chunks_.end(),
                               [](const PixelChunk& chunk) { return chunk.size != kChunkPixels; }),
                chunks_.end());
  if (chunks_.size() > kKeptChunks) chunks_.resize(kKeptChunks);
  chunkAt_ = chunkUsed_ = 0;
}

void BandedRaster::SetTarget(std::uint32_t* target) {
  // Commands queued so far still land on the old target, which must be valid until this returns.
  Settle();
  whole_.SetTarget(target);
  top_.SetTarget(target);
  bottom_.SetTarget(target);
}

void BandedRaster::SetFastPaths(bool on) {
  // Queued commands keep the old setting, and the second thread is done with bottom_ before it
  // changes.
  Settle();
  whole_.SetFastPaths(on);
  top_.SetFastPaths(on);
  bottom_.SetFastPaths(on);
}

void BandedRaster::SetBands(bool on) {
  Settle();
  bands_ = on;
}

}  // namespace plat::raster
