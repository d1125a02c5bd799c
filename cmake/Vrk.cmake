# Each folder's sources are picked up by pattern, so that adding a file needs no edit of a shared list.
function(vrk_sources out dir)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

include(GoogleTest)

# One GoogleTest executable per folder, run by CTest under Qt's offscreen platform, each case a test of its
# own so that a failure names the case. The fixture, example and data folders come from here, so that no
# test depends on the working folder.
function(vrk_test_suite name dir)
    vrk_sources(src ${dir})
    if(NOT src)
        return()
    endif()
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_definitions(${name} PRIVATE
        VRK_FIXTURE_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
        VRK_EXAMPLES_DIR="${CMAKE_SOURCE_DIR}/examples"
        VRK_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
        VRK_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
        VRK_PROGRAM_DIR="${VRK_PROGRAM_DIR}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Listing the cases starts the program once at build time; a sanitizer build needs longer for that.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# Adds the sanitizer options (and the leak suppressions for what Qt and the system libraries keep until
# the process ends) to every executable defined in dir and below.
function(vrk_add_sanitizer_defaults dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/sanitizer/SanitizerDefaults.cpp)
            target_compile_definitions(${target} PRIVATE
                VRK_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/cmake/sanitizer/lsan.supp")
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        vrk_add_sanitizer_defaults(${subdir})
    endforeach()
endfunction()
