#pragma once

#include <cstdint>

namespace bench {

// How often this thread has called operator new, which the benchmark program replaces in order to count.
std::int64_t AllocationCount();

}  // namespace bench
