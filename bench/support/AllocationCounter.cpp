// Counting replacements of the global allocation functions (malloc-backed on
// both sides, which GCC cannot see through).
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocations{0};
thread_local long long t_allocations = 0;

// Whether this thread's allocations write a backtrace, and whether one is
// being written now (backtrace() may allocate the first time it runs).
thread_local bool t_trace = false;
thread_local bool t_tracing = false;

void WriteBacktrace(std::size_t size) {
  t_tracing = true;
  void* frames[32];
  const int depth = backtrace(frames, 32);
  char line[64];
  const int length = std::snprintf(line, sizeof line, "allocation of %zu bytes:\n", size);
  if (length > 0) (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(length));
  // The first two frames are this function and the allocation function.
  if (depth > 2) backtrace_symbols_fd(frames + 2, depth - 2, STDERR_FILENO);
  t_tracing = false;
}

void Count(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  ++t_allocations;
  if (t_trace && !t_tracing) WriteBacktrace(size);
}
}  // namespace

long long benchsupport::AllocationCount() { return g_allocations.load(); }
long long benchsupport::AllocationCountOnThisThread() { return t_allocations; }

void benchsupport::TraceAllocations(bool on) {
  static const bool wanted = std::getenv("ROOMFALL_ALLOC_TRACE") != nullptr;
  if (!wanted) return;
  if (on) {
    // backtrace() loads its unwinder on first use, which allocates: do that
    // before the traced stretch starts.
    void* frame[1];
    t_tracing = true;
    backtrace(frame, 1);
    t_tracing = false;
  }
  t_trace = on;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  Count(size);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  Count(size);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
