# Helpers shared by the subsystem folders.

# Where the helper programs (the window program, the whole program) are installed, and
# the way there from the folder of the installed solunex (which looks for them there).
set(SOLUNEX_HELPERS_DIR ${CMAKE_INSTALL_LIBEXECDIR}/solunex)
file(RELATIVE_PATH SOLUNEX_HELPERS_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/solunex)
# The documentation folder, share/doc/solunex (GNUInstallDirs would name it after the
# project, with its capital).
set(SOLUNEX_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/solunex)

# solunex_library(NAME SOURCES... [LIBS ...]): one static library per subsystem folder.
function(solunex_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# solunex_test(NAME SOURCES... [LIBS ...]): one GoogleTest executable, run by CTest
# from the tests folder so fixtures resolve by relative path, with HOME and
# XDG_CONFIG_HOME in the build tree (never made by the test itself) so that no test
# reaches the user's own profile.
function(solunex_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests)
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name}-home)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "HOME=${scratch};XDG_CONFIG_HOME=${scratch}/.config")
endfunction()

# solunex_bench(NAME SOURCES... [LIBS ...]): one Google Benchmark program.
function(solunex_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every listed sub-folder that has a CMakeLists.txt of its own.
macro(solunex_add_folders)
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endmacro()

# solunex_folder_library(NAME [LIBS ...]): the static library of every .cpp file in the
# calling folder.
function(solunex_folder_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  solunex_library(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
endfunction()

# solunex_folder_test(NAME [LIBS ...]): one test executable of every .cpp file in the
# calling folder.
function(solunex_folder_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  solunex_test(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
endfunction()

# Adds every sub-folder of the calling folder that has a CMakeLists.txt of its own.
macro(solunex_add_all_folders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  solunex_add_folders(${children})
endmacro()
