// Replaces the program's allocator with one that counts.

#include <atomic>
#include <cstdlib>
#include <new>

#include "tools/bench/Benchmark.h"

namespace {

std::atomic<std::int64_t> allocations = 0;

}  // namespace

std::int64_t bench::allocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    // Relaxed order is enough: the count does not order any other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // For a size of 0 malloc may return null, which would look like a lack of memory here, so at
    // least one byte is requested.
    void* memory = std::malloc(std::max<std::size_t>(size, 1));
    if (!memory) throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
