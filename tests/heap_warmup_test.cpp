#include "platform/heap_warmup.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Pages of [block, block + bytes) the kernel already backs, without touching them.
std::size_t residentPages(void* block, std::size_t bytes, std::size_t& pages) {
  const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(block) + pageSize - 1) / pageSize * pageSize;
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / pageSize * pageSize;
  pages = (end - begin) / pageSize;
  std::vector<unsigned char> states(pages);
  if (mincore(reinterpret_cast<void*>(begin), end - begin, states.data()) != 0) return 0;
  std::size_t resident = 0;
  for (unsigned char state : states) resident += state & 1;
  return resident;
}

TEST(HeapWarmupTest, TheNextLargeAllocationGetsPagesAlreadyThere) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator keeps its own heap";
#else
  constexpr std::size_t kWarmed = std::size_t{24} << 20;
  { const skid::platform::HeapWarmup warmup(kWarmed); }
  // The size of a full-HD screen's ground texture.
  constexpr std::size_t kTexture = std::size_t{16} << 20;
  void* texture = std::malloc(kTexture);
  ASSERT_NE(texture, nullptr);
  std::size_t pages = 0;
  const std::size_t resident = residentPages(texture, kTexture, pages);
  std::free(texture);
  EXPECT_EQ(resident, pages);
#endif
}

TEST(HeapWarmupTest, StartsNothingForNothingOrTooMuch) {
  for (const std::size_t bytes : {std::size_t{0}, skid::platform::HeapWarmup::kLargest + 1}) {
    const skid::platform::HeapWarmup warmup(bytes);
    EXPECT_FALSE(warmup.started()) << bytes;
  }
}

}  // namespace
