// A library the runner tests preload into the game: every file created
// (opened with O_CREAT) under the path prefix in ROOMFALL_REFUSE_CREATE fails
// with "no space left on device", as a full disk would, for root too.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

// Compares the path as the caller spelt it, byte by byte, with no resolving of relative paths or
// links. A prefix of /tmp/a refuses /tmp/a/x and also /tmp/ab.
bool Refused(const char* path, int flags) {
  // O_CREAT alone decides, so an existing file opened with it is refused too, while plain reads
  // and writes pass.
  if ((flags & O_CREAT) == 0 || path == nullptr) return false;
  const char* prefix = std::getenv("ROOMFALL_REFUSE_CREATE");
  // An empty prefix must stop here: strncmp over zero bytes returns 0 and would match every path.
  if (prefix == nullptr || *prefix == '\0') return false;
  return std::strncmp(path, prefix, std::strlen(prefix)) == 0;
}

template <class Fn>
Fn Next(const char* name) {
  // RTLD_NEXT searches the libraries after this one; a plain lookup could find the wrapper itself
  // and recurse without end.
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

using OpenFn = int (*)(const char*, int, ...);
using OpenAtFn = int (*)(int, const char*, int, ...);

// The refusal comes before the lookup, so a refused call never reaches the real function. #name
// makes each wrapper look up its own symbol, once, at its first call let through.
#define ROOMFALL_OPEN(name)                          \
  int name(const char* path, int flags, ...) {       \
    mode_t mode = 0;                                 \
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {      \
      va_list args;                                  \
      va_start(args, flags);                         \
      mode = static_cast<mode_t>(va_arg(args, int)); \
      va_end(args);                                  \
    }                                                \
    if (Refused(path, flags)) {                      \
      errno = ENOSPC;                                \
      return -1;                                     \
    }                                                \
    static const OpenFn next = Next<OpenFn>(#name);  \
    return next(path, flags, mode);                  \
  }

// The directory handle plays no part in the refusal: a relative path is matched without it.
#define ROOMFALL_OPENAT(name)                           \
  int name(int dir, const char* path, int flags, ...) { \
    mode_t mode = 0;                                    \
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {         \
      va_list args;                                     \
      va_start(args, flags);                            \
      mode = static_cast<mode_t>(va_arg(args, int));    \
      va_end(args);                                     \
    }                                                   \
    if (Refused(path, flags)) {                         \
      errno = ENOSPC;                                   \
      return -1;                                        \
    }                                                   \
    static const OpenAtFn next = Next<OpenAtFn>(#name); \
    return next(dir, path, flags, mode);                \
  }

// The 64 variants are symbols of their own, which programs built for large files may call.
ROOMFALL_OPEN(open)
ROOMFALL_OPEN(open64)
ROOMFALL_OPENAT(openat)
ROOMFALL_OPENAT(openat64)

}  // extern "C"
