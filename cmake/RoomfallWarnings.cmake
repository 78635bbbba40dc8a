# Warnings and sanitisers for our own code. Outside headers are included as
# system headers (imported targets), so they stay quiet.
add_library(roomfall_warnings INTERFACE)
target_compile_options(roomfall_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
  -Wimplicit-fallthrough -Wformat=2)
if(ROOMFALL_WERROR)
  target_compile_options(roomfall_warnings INTERFACE -Werror)
endif()

if(ROOMFALL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O1)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ROOMFALL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
