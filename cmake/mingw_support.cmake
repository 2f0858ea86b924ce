# What the cross-builds for Windows take from the Debian machine that they run on.

# Header-only libraries serve any platform, but the rest of /usr/include must stay out of sight.
set(portable_headers ${PROJECT_BINARY_DIR}/portable_headers)
file(MAKE_DIRECTORY ${portable_headers})
foreach(library boost nlohmann)
  file(CREATE_LINK /usr/include/${library} ${portable_headers}/${library} SYMBOLIC)
endforeach()
set(Boost_INCLUDE_DIR ${portable_headers} CACHE PATH "")

# Strings and exceptions pass between the libraries and their host, so all of them share one C++ runtime.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
foreach(name libstdc++-6 libgcc_s_dw2-1 libgcc_s_seh-1 libwinpthread-1 zlib1)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}.dll
                  OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE ${runtime})
    file(COPY_FILE ${runtime} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.dll ONLY_IF_DIFFERENT)
  endif()
endforeach()

function(drevanox_cross_test_dependencies)
  set(INSTALL_GTEST OFF CACHE BOOL "")
  get_directory_property(warnings COMPILE_OPTIONS)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
  add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${warnings}")

  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${portable_headers})
endfunction()
