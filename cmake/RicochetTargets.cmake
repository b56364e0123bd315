# Shared target helpers: every folder globs its own sources, so adding a file needs no CMake edit.

add_library(rn_warnings INTERFACE)
target_compile_options(rn_warnings INTERFACE -Wall -Wextra $<$<BOOL:${RN_WERROR}>:-Werror>)
target_compile_definitions(rn_warnings INTERFACE JSON_USE_IMPLICIT_CONVERSIONS=0 GLM_FORCE_XYZW_ONLY)

# rn_module(<name> [DEPS targets...]) builds library rn_<name> from the .cpp files of the calling folder.
function(rn_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A module still being started holds headers only.
    add_library(rn_${name} INTERFACE)
    target_include_directories(rn_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(rn_${name} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(rn_${name} STATIC ${sources})
  target_include_directories(rn_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(rn_${name} PUBLIC ${M_DEPS})
  target_link_libraries(rn_${name} PRIVATE rn_warnings)
  target_compile_definitions(rn_${name} PUBLIC JSON_USE_IMPLICIT_CONVERSIONS=0 GLM_FORCE_XYZW_ONLY)
endfunction()

# rn_test(<name> [DEPS targets...] [LABELS label]) builds test_<name> from the calling folder.
function(rn_test name)
  cmake_parse_arguments(T "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a suite being started has no tests yet
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} rn_test_support rn_warnings)
  # One label only: the discovered tests' property list is split again on the way.
  set(props "")
  if(T_LABELS)
    set(props PROPERTIES LABELS ${T_LABELS})
  endif()
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST ${props})
endfunction()

# rn_bench(<name> [DEPS targets...]) builds bench_<name> from the calling folder.
function(rn_bench name)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(bench_${name} ${sources})
  target_link_libraries(bench_${name} PRIVATE ${B_DEPS} benchmark::benchmark rn_warnings)
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, in name order, but those named in EXCEPT.
function(rn_add_subfolders)
  cmake_parse_arguments(S "" "" "EXCEPT" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(leaf ${child} NAME)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt AND NOT leaf IN_LIST S_EXCEPT)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
