# add_plugin(NAME source...): a library that the host loads. It carries the host binding and exports the entry alone.
function(add_plugin name)
    add_library(${name} MODULE ${ARGN} ${PROJECT_SOURCE_DIR}/host/PluginMain.cpp)
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_libraries(${name} PRIVATE host windows)
    if(WIN32)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/host/Exports.def)
    else()
        target_link_options(${name} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/host/Exports.map)
    endif()
endfunction()

# add_suite(NAME SOURCES source... [LIBRARIES target...] [PLUGINS target...]): the GoogleTest program NAME_tests.
function(add_suite name)
    cmake_parse_arguments(PARSE_ARGV 1 suite "" "" "SOURCES;LIBRARIES;PLUGINS")
    add_executable(${name}_tests ${suite_SOURCES})
    target_link_libraries(${name}_tests PRIVATE ${suite_LIBRARIES} test_support)
    if(suite_PLUGINS)
        add_dependencies(${name}_tests ${suite_PLUGINS})
    endif()
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# add_locale_run(NAME LOCALE FILTER): on Windows, which keeps the locale that a process starts in, runs the tests of
# NAME_tests that FILTER selects once more in a process of the Unix LOCALE, which Wine takes as its own. Wine keeps the
# user's locale in the registry that all its processes share, so these run alone. A test that finds the locale missing
# skips itself, and that fails the run.
function(add_locale_run name locale filter)
    add_test(NAME ${name}_${locale} COMMAND ${name}_tests --gtest_filter=${filter}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name}_${locale} PROPERTIES ENVIRONMENT "LC_ALL=${locale}.UTF-8;LANG=${locale}.UTF-8"
                         FAIL_REGULAR_EXPRESSION "SKIPPED" RUN_SERIAL ON)
endfunction()

# add_import_check(PLUGIN [DELAYED library]): on Windows, a test that PLUGIN exports its entry alone and loads with the
# system's libraries only, importing the DELAYED one of ours on first use.
function(add_import_check plugin)
    cmake_parse_arguments(PARSE_ARGV 1 check "" "DELAYED" "")
    add_test(NAME ${plugin}_imports
             COMMAND ${CMAKE_COMMAND} -D OBJDUMP=${CMAKE_OBJDUMP} -D NM=${CMAKE_NM} -D PLUGIN=$<TARGET_FILE:${plugin}>
                     -D DELAYED=${check_DELAYED} -P ${PROJECT_SOURCE_DIR}/cmake/CheckPluginImports.cmake)
endfunction()
