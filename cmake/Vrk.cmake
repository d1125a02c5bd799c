# Each folder's sources are picked up by pattern, so that adding a file needs no edit of a shared list.
function(vrk_sources out dir)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# One GoogleTest executable per folder, run by CTest under Qt's offscreen platform. The fixture,
# example and data folders come from here, so that no test depends on the working folder.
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
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
