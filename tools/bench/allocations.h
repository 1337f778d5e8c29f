#pragma once

#include <cstddef>
#include <optional>

namespace bench {

// How often the calling thread has used operator new so far. Unknown under the address sanitizer, whose own operator
// new must stay in place.
std::optional<std::size_t> AllocationsOfThisThread();

}  // namespace bench
