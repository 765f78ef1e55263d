#include "platform/heap_warmup.h"

namespace skid::platform {

// The Windows heap hands large requests their own fresh allocations whatever was
// freed before, so there is nothing to warm.
const std::size_t HeapWarmup::kLargest = 0;

HeapWarmup::HeapWarmup(std::size_t) {}

HeapWarmup::~HeapWarmup() = default;

}  // namespace skid::platform
