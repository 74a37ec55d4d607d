# Helpers that keep every folder's CMakeLists.txt to a few lines.
#
# lh_library(NAME [TREE] DEPS ...): a static library of every .cpp of the folder and its scenes/
# (with TREE: of the folder's whole tree, each mode's folder included), never of a tests/ or fuzz/.
# lh_tests(NAME [TREE] DEPS ...): one GoogleTest executable of every .cpp in tests/ (with TREE: in
# every tests/ of the tree), registered with CTest (add lh_testing to DEPS for the headless World
# fixture).

function(lh_library name)
    cmake_parse_arguments(ARG "TREE" "" "DEPS" ${ARGN})
    if(ARG_TREE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/(tests|fuzz)/")
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/scenes/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        # A folder whose code is still to come: an interface library keeps its dependants linking.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${LH_WARNINGS})
endfunction()

function(lh_tests name)
    cmake_parse_arguments(ARG "TREE" "" "DEPS" ${ARGN})
    if(NOT LH_BUILD_TESTS)
        return()
    endif()
    if(ARG_TREE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
        list(FILTER sources INCLUDE REGEX "/tests/[^/]*\\.cpp$")
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    endif()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_options(${name} PRIVATE ${LH_WARNINGS})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT "LH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
