# Every outside library the engine layer and the game use, all from Debian's
# packages (scripts/deps installs them). Nothing is vendored or downloaded.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d 2.4 REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(OpenSSL 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
# zstd for the room layouts whose layers the map editor stored zstd-compressed.
find_package(zstd REQUIRED CONFIG)
# Debian's libzip CMake config names tools that are packaged apart, so the
# library is found through pkg-config instead.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
if(NOT TARGET Roomfall::zip)
  add_library(Roomfall::zip ALIAS PkgConfig::LIBZIP)
endif()
find_package(TBB REQUIRED CONFIG)
pkg_check_modules(LUAJIT REQUIRED IMPORTED_TARGET GLOBAL luajit)
if(NOT TARGET Roomfall::luajit)
  add_library(Roomfall::luajit ALIAS PkgConfig::LUAJIT)
endif()
# Debian ships cpp-httplib compiled (with OpenSSL support); pkg-config brings
# the matching CPPHTTPLIB_* defines. The local game server (tools/server)
# and the tests' local HTTPS peers use it; the game itself does not.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
if(NOT TARGET Roomfall::httplib)
  add_library(Roomfall::httplib ALIAS PkgConfig::CPP_HTTPLIB)
endif()

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
endif()
if(ROOMFALL_BENCH)
  find_package(benchmark REQUIRED CONFIG)
endif()

# The fonts that texts are drawn with, and the Lua C modules path.
set(ROOMFALL_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "Font used for UI texts")
# The font for the characters DejaVu lacks (the CJK of some fixed labels).
set(ROOMFALL_FALLBACK_FONT_FILE "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf" CACHE FILEPATH
  "Font for the characters the UI font lacks")
set(ROOMFALL_LUA_CPATH "/usr/lib/x86_64-linux-gnu/lua/5.1/?.so" CACHE STRING "Search path for Lua C modules (cjson, lpeg)")
