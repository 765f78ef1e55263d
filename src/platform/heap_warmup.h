// Page faults paid ahead of time, on a thread of their own.
//
// The saver's first large allocations after the OpenGL context exists (the
// driver's storage for the ground texture, its depth buffer) otherwise fault in
// their memory page by page on the thread the first frame waits for. A warm-up
// begun before the driver loads asks the allocator to keep such sizes in its
// heap, faults in that much heap memory on a helper thread while the driver
// loads, and gives it back to the allocator, so those allocations reuse pages
// that are already there. Single requests of 32 MiB or more still get fresh pages.
#pragma once
#include <cstddef>
#include <thread>

namespace skid::platform {

class HeapWarmup {
 public:
  // The largest warm-up taken; larger asks do nothing rather than hold that much.
  static const std::size_t kLargest;

  // Begins warming `bytes` for the calling thread's later allocations; 0 (or a
  // system where it cannot help) does nothing.
  explicit HeapWarmup(std::size_t bytes);
  // Waits for the helper thread, which has then handed the memory back.
  ~HeapWarmup();
  HeapWarmup(const HeapWarmup&) = delete;
  HeapWarmup& operator=(const HeapWarmup&) = delete;

  // True while a helper thread was started for it.
  bool started() const { return helper_.joinable(); }

 private:
  std::thread helper_;
};

}  // namespace skid::platform
