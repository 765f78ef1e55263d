#include "platform/heap_warmup.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace skid::platform {
namespace {

// glibc refuses a mapping threshold above 32 MiB on 64-bit systems; requests at or
// above it always get mappings of their own, fresh pages every time.
constexpr std::size_t kHeapRequestLimit = std::size_t{32} << 20;
// Well below that limit, so every block is taken from the heap.
constexpr std::size_t kBlockBytes = std::size_t{4} << 20;

#ifdef __GLIBC__
// Both settings are needed for the warmed pages to be handed out again: requests
// below the threshold come from the heap rather than fresh mappings, and freed
// heap memory below the trim threshold stays with the process.
bool keepLargeRequestsInHeap() {
  return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapRequestLimit)) == 1 &&
         mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeapRequestLimit)) == 1;
}
#else
bool keepLargeRequestsInHeap() { return false; }
#endif

void faultIn(unsigned char* block, std::size_t bytes) {
  const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(block) + pageSize - 1) / pageSize * pageSize;
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / pageSize * pageSize;
  if (begin >= end) return;
#ifdef MADV_POPULATE_WRITE
  // One call faults in the whole range inside the kernel; older kernels refuse it.
  if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0) return;
#endif
  for (std::uintptr_t page = begin; page < end; page += pageSize) *reinterpret_cast<volatile unsigned char*>(page) = 0;
}

}  // namespace

const std::size_t HeapWarmup::kLargest = std::size_t{256} << 20;

HeapWarmup::HeapWarmup(std::size_t bytes) {
  if (bytes == 0 || bytes > kLargest || !keepLargeRequestsInHeap()) return;
  // Taken here, one after the other, so the blocks lie side by side in this
  // thread's heap, which its later allocations draw from; freed, they merge into
  // one stretch. The helper only touches them and frees them.
  std::vector<unsigned char*> blocks;
  for (std::size_t taken = 0; taken < bytes; taken += kBlockBytes) {
    auto* block = static_cast<unsigned char*>(std::malloc(kBlockBytes));
    if (block == nullptr) break;
    blocks.push_back(block);
  }
  const auto release = [](const std::vector<unsigned char*>& taken) {
    for (auto block = taken.rbegin(); block != taken.rend(); ++block) std::free(*block);
  };
  try {
    helper_ = std::thread([blocks, release] {
      for (unsigned char* block : blocks) faultIn(block, kBlockBytes);
      release(blocks);
    });
  } catch (const std::system_error&) {
    release(blocks);  // no thread to be had: the start goes on without the warm-up
  }
}

HeapWarmup::~HeapWarmup() {
  if (helper_.joinable()) helper_.join();
}

}  // namespace skid::platform
