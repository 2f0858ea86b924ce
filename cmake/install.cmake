include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/drevanox)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/drevanox)

# What a host includes. The headers that these include in turn are installed with them.
file(GLOB pending RELATIVE ${PROJECT_SOURCE_DIR} host/*.h)
list(APPEND pending
     access/archive/archive_version.h access/file_properties.h access/file_validator.h access/stream_dump.h
     access/stream_extraction.h access/string_conversion.h
     model/node_name.h restore/sld_display_list.h
     parts/assembly_tessellation.h parts/mesh_renderer.h parts/stl_writer.h parts/vrml_writer.h
     drawing/overlay_identities.h)
set(installed)
while(pending)
  list(POP_FRONT pending header)
  if(NOT header IN_LIST installed)
    list(APPEND installed ${header})
    cmake_path(GET header PARENT_PATH folder)
    install(FILES ${header} DESTINATION ${header_folder}/${folder})
    file(STRINGS ${header} includes REGEX "^#include \"")
    list(TRANSFORM includes REPLACE "^#include \"([^\"]+)\".*" "\\1")
    list(APPEND pending ${includes})
  endif()
endwhile()

set_target_properties(drevanox_host PROPERTIES EXPORT_NAME host)
set_target_properties(drevanox_platform PROPERTIES EXPORT_NAME platform)
install(TARGETS drevanox drevanox_platform drevanox_host EXPORT drevanox INCLUDES DESTINATION ${header_folder})
install(EXPORT drevanox NAMESPACE drevanox:: FILE drevanox-targets.cmake DESTINATION ${package_folder})
write_basic_package_version_file(drevanox-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/drevanox-config.cmake ${PROJECT_BINARY_DIR}/drevanox-config-version.cmake
        DESTINATION ${package_folder})

# Relative to the file itself, so that `cmake --install --prefix` may put the tree anywhere.
file(RELATIVE_PATH pc_to_libraries ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH pc_to_headers ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR}/drevanox)
configure_file(cmake/drevanox.pc.in drevanox.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/drevanox.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
