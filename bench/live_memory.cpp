/*
 * Replaces the global allocation operators with ones that sit on `malloc` and can keep a running
 * total of bytes. The operators all end in `Allocate` or `Free`, which leave the total alone until
 * `CountAllocations` sets the flag.
 */
#include "bench/live_memory.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<std::int64_t> g_liveBytes{0};

void* Allocate(std::size_t size) {
    // `operator new` must not return null for a size of zero, which `malloc(0)` may do.
    void* memory = std::malloc(size == 0 ? 1 : size);
    // Counts the usable size, not the requested one, because `Free` gets just a pointer and can
    // ask for the same number again.
    if (memory != nullptr && g_counting) g_liveBytes += static_cast<std::int64_t>(malloc_usable_size(memory));
    return memory;
}

void* AllocateOrThrow(std::size_t size) {
    void* memory = Allocate(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void Free(void* memory) noexcept {
    if (memory == nullptr) return;
    // The size has to be asked before the block is released.
    if (g_counting) g_liveBytes -= static_cast<std::int64_t>(malloc_usable_size(memory));
    std::free(memory);
}

}  // namespace

void bench::CountAllocations() {
    g_counting = true;
}

std::int64_t bench::LiveBytes() {
    return g_liveBytes;
}

// Aligned allocation is left to the library's own operators: nothing in the reader asks for it.
void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    Free(memory);
}
void operator delete[](void* memory) noexcept {
    Free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    Free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    Free(memory);
}
