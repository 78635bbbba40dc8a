// Counting replacements of the C allocation functions (malloc, calloc,
// realloc and the aligned ones), through which every allocation of the
// program passes; with the address sanitiser, of the C++ ones only.
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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

#if defined(__SANITIZE_ADDRESS__)
// The sanitiser owns malloc: count at the C++ allocation functions instead.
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
#else
// The C allocation functions, replaced in the program (glibc lets a program
// define them) and passed on to glibc's own. operator new, strdup, the C
// library's own buffers and every other library's allocations all come here.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* p, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void* __libc_valloc(std::size_t size) noexcept;
void* __libc_pvalloc(std::size_t size) noexcept;
void __libc_free(void* p) noexcept;

void* malloc(std::size_t size) noexcept {
  Count(size);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  Count(count * size);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
  // Shrinking to nothing frees; anything else may allocate.
  if (p == nullptr || size != 0) Count(size);
  return __libc_realloc(p, size);
}
void free(void* p) noexcept { __libc_free(p); }
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  Count(size);
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  Count(size);
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  Count(size);
  void* p = __libc_memalign(alignment, size);
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}
void* valloc(std::size_t size) noexcept {
  Count(size);
  return __libc_valloc(size);
}
void* pvalloc(std::size_t size) noexcept {
  Count(size);
  return __libc_pvalloc(size);
}
}
#endif
