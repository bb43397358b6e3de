/*
 * Replaces the global operator new and delete so that heap use can be counted. Each form of new
 * ends in Take, which gets the block from malloc or posix_memalign and updates three shared
 * atomics, and each form of delete ends in Give, which takes the block's bytes off again. Sizes
 * come from malloc_usable_size, so the byte totals include the allocator's rounding up and can
 * exceed what callers asked for. The benchalloc functions read these counters, and ResetPeak
 * starts a new peak measurement from the bytes live at that moment.
 */
#include "bench/CountingAllocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so allocations made by other static initialisers already find valid
// counters. Relaxed order is enough because no other data is published through them.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* Take(std::size_t size, std::size_t align) {
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // give a real pointer.
    if (size == 0) size = 1;
    void* p = nullptr;
    if (align <= alignof(std::max_align_t)) {
        p = std::malloc(size);
    } else if (posix_memalign(&p, align, size) != 0) {
        p = nullptr;
    }
    if (!p) return nullptr;
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t now =
        live.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once another thread has stored a higher
    // peak: with now 120 and seen 100, a rival's 150 makes seen 150 and stops it.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return p;
}

void* TakeOrThrow(std::size_t size, std::size_t align) {
    void* p = Take(size, align);
    if (!p) throw std::bad_alloc();
    return p;
}

void Give(void* p) noexcept {
    if (!p) return;
    // The size has to be read before free, while the block still exists. It is the same measure
    // Take added, which is why the sized deletes can ignore their size argument.
    live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

namespace benchalloc {

std::uint64_t Allocations() {
    return allocations.load(std::memory_order_relaxed);
}
std::size_t LiveBytes() {
    return live.load(std::memory_order_relaxed);
}
std::size_t PeakBytes() {
    return peak.load(std::memory_order_relaxed);
}
void ResetPeak() {
    peak.store(LiveBytes(), std::memory_order_relaxed);
}

}  // namespace benchalloc

constexpr std::size_t kPlain = alignof(std::max_align_t);

void* operator new(std::size_t size) {
    return TakeOrThrow(size, kPlain);
}
void* operator new[](std::size_t size) {
    return TakeOrThrow(size, kPlain);
}
// The nothrow forms call Take directly, so a failure reaches the caller as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size, kPlain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return TakeOrThrow(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return TakeOrThrow(size, static_cast<std::size_t>(align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return Take(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return Take(size, static_cast<std::size_t>(align));
}
void operator delete(void* p) noexcept {
    Give(p);
}
void operator delete[](void* p) noexcept {
    Give(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Give(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Give(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Give(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Give(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Give(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Give(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Give(p);
}
