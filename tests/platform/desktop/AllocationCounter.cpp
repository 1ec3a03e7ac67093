#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// Kept in a file of their own: seen inline next to the code that uses them, GCC would pair the
// free with a new it takes for the built-in one and warn. Left out under AddressSanitizer, whose
// own operator new the GL driver's libraries keep using, so every delete would look mismatched.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t n) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace wumple::platform::testing {

bool CanCountAllocations() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}
void CountAllocations(bool on) { gCounting.store(on); }
long AllocationCount() { return gAllocations.load(); }

}  // namespace wumple::platform::testing
