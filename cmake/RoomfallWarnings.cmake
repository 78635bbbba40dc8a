# Warnings and sanitisers for our own code. Outside headers are included as
# system headers (imported targets), so they stay quiet.
add_library(roomfall_warnings INTERFACE)
# -Wshadow=local (GCC): a local that hides another local is a fault waiting
# to happen; a parameter named like a member is a common, harmless idiom.
# -Wconversion is left out: the game's arithmetic mixes float and int on
# purpose, as its rules are written, and the noise would hide real warnings.
target_compile_options(roomfall_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
  -Wimplicit-fallthrough -Wformat=2
  $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow>
  # GCC 12 reports false -Wrestrict overlaps inside std::string at -O2.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# In a batched build every file is an included one, so GCC takes a class of
# a .cpp file with a member of that file's anonymous namespace for a header's.
if(ROOMFALL_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(roomfall_warnings INTERFACE -Wno-subobject-linkage)
endif()
if(ROOMFALL_WERROR)
  target_compile_options(roomfall_warnings INTERFACE -Werror)
endif()
# Under the sanitisers GCC's flow analysis sees through fewer stores and
# reports std::regex's own std::function members as maybe-uninitialized; the
# optimised tree keeps the warning.
if(ROOMFALL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(roomfall_warnings INTERFACE -Wno-maybe-uninitialized)
endif()

# The sanitiser tree's objects carry line tables only (-g1): the sanitisers'
# stack traces need no more, and full debug information made the tree's
# compiles a third slower. Its debug sections are compressed (-gz), and its
# libraries are shared objects (ROOMFALL_SHARED): with static links, each of
# its seventy programs held the whole game, 27 GB in all. The GNU linker is
# asked to keep less in memory.
if(ROOMFALL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O1 -g1 -gz)
  add_link_options(-fsanitize=address,undefined -gz $<$<CXX_COMPILER_ID:GNU>:-Wl,--no-keep-memory>)
endif()

# The fuzz tree's objects carry line tables only, as above (its
# full debug information took 12 GB).
if(ROOMFALL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=address,undefined)
endif()
