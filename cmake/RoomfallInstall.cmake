# `cmake --install` puts the libraries, the headers (by their path under
# src/) and this package's config into the prefix, so that an outside program
# can find_package(Roomfall) and link Roomfall::platform_core and friends.
include(CMakePackageConfigHelpers)

get_property(_roomfall_libs GLOBAL PROPERTY ROOMFALL_LIBRARIES)
if(NOT _roomfall_libs)
  return()
endif()
install(EXPORT RoomfallTargets
  NAMESPACE Roomfall::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Roomfall)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/RoomfallConfig.cmake.in
  ${PROJECT_BINARY_DIR}/RoomfallConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Roomfall)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/RoomfallConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/RoomfallConfig.cmake
  ${PROJECT_BINARY_DIR}/RoomfallConfigVersion.cmake
  ${PROJECT_SOURCE_DIR}/cmake/RoomfallDependencies.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Roomfall)
