# cmake -DSRC=content -DDST=<build>/content -P CopyContent.cmake
# Copies every content file except the table sources (compiled apart) and the
# build files of the content folder, keeping the folder layout.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f MATCHES "^tables/" OR f STREQUAL "CMakeLists.txt" OR f STREQUAL "CopyContent.cmake")
    continue()
  endif()
  get_filename_component(dir ${DST}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
endforeach()
