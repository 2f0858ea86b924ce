# Sets `result` to the C++ sources that lie directly in the given folders.
function(drevanox_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder of the reader. It is an object library because nothing refers to the classes that only register
# themselves with the archive, so a static library would lose them.
function(drevanox_folder name)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  drevanox_sources(sources ${ARG_FOLDERS})
  add_library(drevanox_${name} OBJECT ${sources})
  target_compile_definitions(drevanox_${name} PUBLIC DREVANOX_BUILDING)
  target_link_libraries(drevanox_${name} PUBLIC drevanox_host ZLIB::ZLIB)
endfunction()

# Puts the objects of the named folders into `target`.
function(drevanox_link_folders target)
  list(TRANSFORM ARGN PREPEND drevanox_ OUTPUT_VARIABLE folders)
  target_link_libraries(${target} PRIVATE ${folders})
endfunction()

# Gives shared libraries their file names, and keeps them to the exports that their headers mark.
function(drevanox_seal)
  foreach(library IN LISTS ARGN)
    if(WIN32)
      set_target_properties(${library} PROPERTIES PREFIX "")
    else()
      set_target_properties(${library} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                                  INSTALL_RPATH $ORIGIN)
      target_link_options(${library} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/hide_templates.map
                                             LINKER:-Bsymbolic-functions)
    endif()
  endforeach()
endfunction()
