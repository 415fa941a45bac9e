#pragma once
// The device's drawing in two bands of rows at once: the calling thread draws the top band, a second
// thread the bottom one. Each band draws every primitive in the order given, clipped to its rows, so
// the frame is the one a single rasteriser draws, pixel for pixel, wherever the bands meet.
//
// The primitives are kept until the frame is settled. After a frame with much to draw, the second
// thread draws its band while the frame is still being given, and where the bands meet follows how
// long each took, so that both end together. A frame with little to draw is drawn whole on the
// calling thread, and so is the bottom band when the second thread has not begun it by the time the
// top one is done (waking a thread can take longer than a short frame).
//
// The calling thread never waits for a band that has not begun. When the bands were late (the second
// thread had not begun its band, or the calling thread waited for it longer than the band took that
// thread to draw, or the calling thread was kept from its processor: as on a machine whose cores are
// all busy), the next frames are drawn whole on the calling thread; bands are tried again after 16
// frames, and after twice as many each time they are late again in a row (up to 1024).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/raster/rasterizer.h"
#include "platform/raster/soft_texture.h"

namespace plat::raster {

class BandedRaster {
 public:
  // Frames whose primitives cover fewer pixels than this (counting overlaps) are drawn on one thread.
  static constexpr std::int64_t kSplitPixels = 256 * 1024;

  BandedRaster(std::uint32_t* target, int width, int height);
  ~BandedRaster();
  BandedRaster(const BandedRaster&) = delete;
  BandedRaster& operator=(const BandedRaster&) = delete;

  // The same calls as the rasteriser's.
  void Clear(std::uint32_t colour);
  // The texture is held until the draws that use it are done.
  void SetTexture(SoftTexture* texture);
  void Triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);
  void Quad(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const ScreenVertex& d);
  void Line(const ScreenVertex& a, const ScreenVertex& b);
  // The pixels are copied: the caller may reuse its buffer at once.
  void Blit(const std::uint32_t* pixels, int width, int height, int pitch, int x, int y, int clipLeft, int clipTop,
            int clipRight, int clipBottom, std::uint32_t colour);

  // Draws everything given and writes any clear still waiting: the target is then complete.
  void Settle();
  void SetTarget(std::uint32_t* target);
  void SetFastPaths(bool on);
  // Off: every frame is drawn whole on the calling thread (tests compare both).
  void SetBands(bool on);

 private:
  enum class Op : std::uint8_t { Clear, Texture, Triangle, Quad, Line, Blit };
  struct Command {
    Op op = Op::Clear;
    std::uint32_t colour = 0;               // Clear, Blit
    SoftTexture* texture = nullptr;         // Texture
    ScreenVertex v[4];                      // Triangle, Quad, Line
    int blit[8] = {};                       // width, height, x, y, clip left, top, right, bottom
    const std::uint32_t* pixels = nullptr;  // Blit: its copy, in a pixel chunk
  };
  // The blits' pixels of a batch, in chunks that stay where they are while the batch is drawn.
  struct PixelChunk {
    std::unique_ptr<std::uint32_t[]> data;
    std::size_t size = 0;
  };
  static constexpr std::size_t kChunkPixels = 64 * 1024;
  static constexpr std::size_t kKeptChunks = 8;    // chunks of that size kept from batch to batch
  static constexpr std::size_t kBlock = 256;       // commands per block
  static constexpr std::size_t kMaxBlocks = 4096;  // a frame longer than this is settled part by part

  // The next command's slot, published by Publish once written.
  Command& Next();
  // Room for count pixels in the batch's chunks.
  std::uint32_t* PixelRoom(std::size_t count);
  void Publish(std::int64_t work);
  void Begin();
  void Draw(Rasterizer& raster, const Command& command) const;
  void DrawAll(Rasterizer& raster) const;
  void Work();
  void ReleaseCommands();
  void PlaceBands(int split);
  // Hands the bottom band to the second thread (followed as it is given when streamed); false when it
  // is not there or has not yet taken up the last band handed to it.
  bool Post(bool streamed);
  // After the top band: true when the second thread drew (or is drawing) the bottom one, which is then
  // waited for; false when it had not begun, so that the caller draws it.
  bool Collect();
  // Draws the top band and collects (or draws) the bottom one; a late second thread rests the bands.
  void DrawBands();

  int width_, height_;
  Rasterizer whole_, top_, bottom_;
  std::unique_ptr<Command[]> blocks_[kMaxBlocks];
  std::vector<PixelChunk> chunks_;
  std::size_t chunkAt_ = 0, chunkUsed_ = 0;   // the chunk being filled, and how much of it is used
  std::size_t count_ = 0;                     // commands written
  std::vector<std::size_t> textureCommands_;  // where the batch's texture commands are, in order
  std::int64_t work_ = 0;                     // pixels covered by the given primitives' boxes
  bool bands_ = true;
  SoftTexture* bound_ = nullptr;  // bound when the given drawing began (held)
  int split_;                     // the first row of the bottom band

  // The second thread: it draws the bottom band of a batch handed over at its end, or of one it follows
  // while it is given (streamed: its commands are drawn as they are published, until closed_). Whoever
  // claims a posted band first draws it.
  enum class Claim : std::uint8_t { Open, Worker, Main };
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  bool started_ = false, stopping_ = false;
  bool posted_ = false;                     // a band is handed over and the second thread has not finished with it
  std::chrono::nanoseconds helperWork_{0};  // the second thread's processor time for the band it drew last
  bool streamed_ = false;                   // the band posted is followed as it is given
  Claim claim_ = Claim::Open;
  bool streaming_ = false;  // the batch being given is followed by the second thread (the caller's)
  bool lastHeavy_ = false;  // the last frame had much to draw
  // Frames still to be drawn whole after the second thread was late, and how many the next lateness rests.
  static constexpr int kFirstRest = 16, kLongestRest = 1024;
  int resting_ = 0;
  int rest_ = kFirstRest;
  // When the frame's first command came, on the clock and in this thread's processor time.
  std::chrono::steady_clock::time_point frameWall_;
  std::chrono::nanoseconds frameCpu_{0};
  // What the second thread polls while it follows or waits, on a cache line of their own: sharing one
  // with the fields written for every command would move that line between the cores at each command.
  alignas(64) std::atomic<std::size_t> published_{0};  // commands the second thread may draw
  std::atomic<bool> closed_{false};                    // the batch followed is complete
};

}  // namespace plat::raster
