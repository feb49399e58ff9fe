// Counting operator new for every benchmark: a steady frame should allocate nothing.
// The replaced operators pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>
#include <execinfo.h>
#include <unistd.h>

#include "bench/alloc_count.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Budget of allocations still to be traced: set to 4, the next four calls print their stacks and
// leave it at 0.
int purrlo::bench::gTraceAllocations = 0;
long purrlo::bench::HeapAllocations() { return gAllocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (purrlo::bench::gTraceAllocations > 0) {
        --purrlo::bench::gTraceAllocations;
        void* frames[16];
        int k = backtrace(frames, 16);
        // Writes straight to stderr; unlike backtrace_symbols it does not call malloc for its
        // result.
        backtrace_symbols_fd(frames, k, 2);
        write(2, "--\n", 3);
    }
    // malloc(0) may return null, which would look like exhaustion here, so a zero-size request
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwarding counts an array allocation once, under the same trace budget.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
