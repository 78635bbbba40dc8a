# roomfall_module(NAME [DEPS targets...] [PRIVATE_DEPS targets...])
#   One library (static, or shared with ROOMFALL_SHARED) made of every .cpp below the calling folder, but for
#   sub-folders with a CMakeLists.txt of their own (libraries of their own).
#   A folder of the game floor (ROOMFALL_GAME_FOLDERS) is a part of the one
#   game library instead, and names only what it uses below the game floor.
#   Headers are included by their path under src/ ("platform/core/GameObject.h").
#
# roomfall_test(LABEL DEPS targets... [WINDOW_TESTS filter])
#   One GoogleTest executable `test_LABEL` of every .cpp in the calling
#   folder, its tests labelled LABEL for `ctest -L LABEL`. WINDOW_TESTS names
#   (as a --gtest_filter) the tests that draw in a real window; they are
#   listed once more as NAME@large-screen, labelled `window`, for a second
#   run on a larger screen (make test runs `ctest -L window` under a
#   1920x1080 virtual screen and the rest with `-LE window`).
#
# roomfall_whole(target libs...)
#   Links our own libraries whole, so that classes which register themselves
#   by name from static initialisers survive static linking (shared ones are
#   loaded even when the program names none of their symbols).

set_property(GLOBAL PROPERTY ROOMFALL_LIBRARIES "")
set_property(GLOBAL PROPERTY ROOMFALL_GAME_PARTS "")

# The game floor's folders. They call one another directly, so together they
# are one library, `game` (roomfall_game_library): each folder compiles as a
# part of it and names only what it uses below the game floor. A target that
# names a part links the whole game library.
set(ROOMFALL_GAME_FOLDERS entities entity_view weapons battle maps ui ai ai_soldiers ai_bosses ai_survivor ai_moves ai_hero
    skills attacks side_modes screens services)


function(roomfall_module name)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  # Only sources of the tree: a module that generates code lists those files
  # itself from their own source (a glob of the build folder would find them
  # only after the first build, and re-run CMake and relink on the second).
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A sub-folder with a list of its own is a library of its own.
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  set(excluded "")
  foreach(sublist IN LISTS lists)
    get_filename_component(sub ${sublist} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${sub}/")
    list(FILTER hdrs EXCLUDE REGEX "^${sub}/")
    file(RELATIVE_PATH subrel ${CMAKE_CURRENT_SOURCE_DIR} ${sub})
    list(APPEND excluded PATTERN ${subrel} EXCLUDE)
  endforeach()
  if(name IN_LIST ROOMFALL_GAME_FOLDERS)
    roomfall_game_part(${name} "${srcs}" "${hdrs}" "${M_DEPS}" "${M_PRIVATE_DEPS}" "${excluded}")
    return()
  endif()
  add_library(${name} ${ROOMFALL_LIBRARY_TYPE} ${srcs} ${hdrs})
  add_library(Roomfall::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/src>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  roomfall_wrap(deps ${M_DEPS})
  roomfall_wrap(private_deps ${M_PRIVATE_DEPS})
  target_link_libraries(${name} PUBLIC ${deps} PRIVATE ${private_deps} $<BUILD_INTERFACE:roomfall_warnings>)
  set_property(GLOBAL APPEND PROPERTY ROOMFALL_LIBRARIES ${name})
  install(TARGETS ${name} EXPORT RoomfallTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${rel}
    FILES_MATCHING PATTERN "*.h" ${excluded})
endfunction()

# One folder of the game floor: its objects, compiled with what the whole
# game floor uses below it, go into the game library.
function(roomfall_game_part name srcs hdrs deps private_deps excluded)
  add_library(${name} OBJECT ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/src>)
  roomfall_wrap(below ${deps})
  list(REMOVE_ITEM below game)
  roomfall_wrap(private_below ${private_deps})
  list(REMOVE_ITEM private_below game)
  if(NOT TARGET roomfall_game_deps)
    add_library(roomfall_game_deps INTERFACE)
  endif()
  target_link_libraries(roomfall_game_deps INTERFACE ${below})
  target_link_libraries(${name} PUBLIC roomfall_game_deps PRIVATE ${private_below} $<BUILD_INTERFACE:roomfall_warnings>)
  set_property(GLOBAL APPEND PROPERTY ROOMFALL_GAME_PARTS ${name})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${rel}
    FILES_MATCHING PATTERN "*.h" ${excluded})
endfunction()

# The game library of every game folder's objects, made once the folders
# have been read.
function(roomfall_game_library)
  get_property(parts GLOBAL PROPERTY ROOMFALL_GAME_PARTS)
  if(NOT parts)
    return()
  endif()
  set(objects "")
  foreach(part IN LISTS parts)
    list(APPEND objects $<TARGET_OBJECTS:${part}>)
  endforeach()
  add_library(game ${ROOMFALL_LIBRARY_TYPE} ${objects})
  add_library(Roomfall::game ALIAS game)
  target_include_directories(game PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/src>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  get_target_property(below roomfall_game_deps INTERFACE_LINK_LIBRARIES)
  list(REMOVE_DUPLICATES below)
  target_link_libraries(game PUBLIC ${below})
  set_property(GLOBAL APPEND PROPERTY ROOMFALL_LIBRARIES game)
  install(TARGETS game EXPORT RoomfallTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endfunction()

# Our own libraries: every folder of ROOMFALL_MODULE_DIRS, named with "_".
function(roomfall_our_libraries out)
  set(ours roomfall_app game)
  foreach(dir IN LISTS ROOMFALL_MODULE_DIRS)
    string(REPLACE "/" "_" lib ${dir})
    list(APPEND ours ${lib})
  endforeach()
  set(${out} ${ours} PARENT_SCOPE)
endfunction()

# Libraries name each other plainly. An executable also takes the archives
# of ours that it names whole, ahead of its objects, so their registrations
# stay; the plain occurrences later on the line then add nothing twice.
# (CMake's WHOLE_ARCHIVE feature repeats transitive archives and so defines
# their symbols twice.)
function(roomfall_whole target)
  roomfall_wrap(plain ${ARGN})
  target_link_libraries(${target} PRIVATE ${plain})
  roomfall_our_libraries(ours)
  # Ours that the target reaches, directly or through other ones of ours:
  # their registrations must survive too.
  set(queue "")
  foreach(lib IN LISTS plain)
    if(lib IN_LIST ours)
      list(APPEND queue ${lib})
    endif()
  endforeach()
  set(reached "")
  while(queue)
    list(POP_FRONT queue lib)
    if(lib IN_LIST reached OR NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND reached ${lib})
    get_target_property(deps ${lib} LINK_LIBRARIES)
    foreach(dep IN LISTS deps)
      if(dep IN_LIST ours AND NOT dep IN_LIST reached)
        list(APPEND queue ${dep})
      endif()
    endforeach()
  endwhile()
  if(ROOMFALL_SHARED)
    target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
    return()
  endif()
  set(archives "")
  foreach(lib IN LISTS reached)
    list(APPEND archives "$<TARGET_FILE:${lib}>")
  endforeach()
  if(archives)
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
  endif()
endfunction()

# Deps given to roomfall_module may still carry a WHOLE_ARCHIVE wrapper from
# older CMake files; unwrap it, the executable decides.
function(roomfall_wrap out)
  set(plain "")
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "^\\$<LINK_LIBRARY:WHOLE_ARCHIVE,(.*)>$")
      string(REPLACE "," ";" inner "${CMAKE_MATCH_1}")
      list(APPEND plain ${inner})
    else()
      list(APPEND plain ${dep})
    endif()
  endforeach()
  # A game folder is a part of the game library.
  set(mapped "")
  foreach(dep IN LISTS plain)
    if(dep IN_LIST ROOMFALL_GAME_FOLDERS)
      set(dep game)
    endif()
    if(NOT dep IN_LIST mapped OR NOT dep STREQUAL "game")
      list(APPEND mapped ${dep})
    endif()
  endforeach()
  set(${out} ${mapped} PARENT_SCOPE)
endfunction()

# Every library that exists so far, in dependency order (for executables
# that want the whole game).
function(roomfall_all_libraries out)
  get_property(libs GLOBAL PROPERTY ROOMFALL_LIBRARIES)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

function(roomfall_test label)
  cmake_parse_arguments(T "" "WINDOW_TESTS" "DEPS;EXTRA" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${label} ${srcs})
  # A test program of the game floor runs with the game's install step (its
  # subsystems' own fills), as the game does after every engine reset.
  set(game_floor entities entity_view weapons battle maps ui ai ai_soldiers ai_bosses ai_survivor ai_moves ai_hero
      skills
      attacks screens side_modes services game roomfall_app)
  roomfall_whole(test_${label} ${T_DEPS})
  foreach(dep IN LISTS T_DEPS)
    if(dep IN_LIST game_floor)
      # Only the install list's objects: the program keeps the classes of
      # the folders it names, as the test was written for.
      target_sources(test_${label} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/GameInstallEnvironment.cpp)
      if(NOT label STREQUAL "app")
        target_link_libraries(test_${label} PRIVATE roomfall_app)
      endif()
      break()
    endif()
  endforeach()
  target_link_libraries(test_${label} PRIVATE ${T_EXTRA} GTest::gmock GTest::gtest_main roomfall_warnings)
  target_include_directories(test_${label} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${label} PRIVATE
    ROOMFALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ROOMFALL_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    ROOMFALL_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content"
    ROOMFALL_RUNTIME_CONTENT_DIR="${PROJECT_BINARY_DIR}/content"
    ROOMFALL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(ROOMFALL_SANITIZE)
    # A crash of the leak checker's own tracer at exit reruns the program once.
    set_target_properties(test_${label} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/lsan-retry)
  endif()
  # The sanitisers make the whole runs played inside a test several times
  # slower: their tree gives each test three times the time.
  if(ROOMFALL_SANITIZE)
    set(timeout 1800)
  else()
    set(timeout 600)
  endif()
  gtest_discover_tests(test_${label}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${label} TIMEOUT ${timeout})
  if(T_WINDOW_TESTS)
    gtest_discover_tests(test_${label}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      TEST_FILTER "${T_WINDOW_TESTS}"
      TEST_SUFFIX "@large-screen"
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES LABELS window TIMEOUT ${timeout})
  endif()
endfunction()

# roomfall_bench(NAME DEPS libs...): one Google Benchmark program bench_NAME.
function(roomfall_bench name)
  cmake_parse_arguments(B "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(bench_${name} ${B_SOURCES})
  roomfall_whole(bench_${name} ${B_DEPS})
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark benchmark::benchmark_main roomfall_warnings)
  # Shared benchmark helpers ("support/AllocationCounter.h").
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_compile_definitions(bench_${name} PRIVATE
    ROOMFALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ROOMFALL_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
endfunction()
