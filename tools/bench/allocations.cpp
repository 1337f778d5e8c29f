/*
 * Replaces the global operator new and delete to count allocations for each thread, except under
 * the address and thread sanitizers, where the count is unknown.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

std::optional<std::size_t> bench::AllocationsOfThisThread() {
    return std::nullopt;
}

#else

namespace {
thread_local std::size_t allocations = 0;
}

std::optional<std::size_t> bench::AllocationsOfThisThread() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, which would look like a failure here.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
