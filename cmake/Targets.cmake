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
