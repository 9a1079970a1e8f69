# The kinds of target this project is made of. Each takes its sources from the calling folder.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# vexel_layer(NAME LIBRARY...): the library vexel_NAME. Linking a layer below it brings in that
# layer's own dependencies.
function(vexel_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(vexel_${name} STATIC ${sources})
    target_include_directories(vexel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(vexel_${name} PUBLIC ${ARGN})
endfunction()

# vexel_tests(NAME LIBRARY...): the executable NAME_tests, whose cases CTest runs under the label
# NAME.
function(vexel_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} support GTest::gmock GTest::gtest_main)
    # Optimising assertions takes far longer than running them.
    target_compile_options(${name}_tests PRIVATE -Og)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${name} TIMEOUT 300)
endfunction()

# add_present_subdirectories(): every folder below this one that has a CMakeLists.txt.
function(add_present_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# vexel_embed(TARGET NAME FILE): gives TARGET the header "assets/NAME.h", in which the string_view
# assets::NAME holds the bytes of FILE. A relative FILE lies in assets/.
function(vexel_embed target name file)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/assets)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(SIZE ${file} size)
    file(READ ${file} digits HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${digits}")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/assets/${name}.h @ONLY CONTENT [[
#pragma once

#include <string_view>

namespace assets {
inline constexpr std::string_view @name@{"@bytes@", @size@};
}
]])
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
