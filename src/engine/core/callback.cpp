#include "engine/core/callback.h"

#include <atomic>

namespace engine {

CallbackId CallbackId::Unique(const Lifetime& owner) {
    static std::atomic<std::uintptr_t> serial{0};
    // No method pointer has a first word of zero, so a serial number never equals a method.
    return {owner, {0, ++serial}};
}

}  // namespace engine
