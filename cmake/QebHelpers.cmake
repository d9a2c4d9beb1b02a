# SPDX-License-Identifier: LicenseRef-QEB
# qeb_add_library(<target> SOURCES ... [RESOURCES ...] [DEPS ...])
#   A static library for one folder; DEPS are linked PUBLIC. The folder's
#   parent of the source root is the include root, so code includes
#   "platform/db/Connection.h" style paths.
function(qeb_add_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;RESOURCES;DEPS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES} ${ARG_RESOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
endfunction()

# qeb_add_test(<target> SOURCES ... [DEPS ...] [DB])
#   One GoogleTest executable for one folder, run by CTest as one test: a
#   process per case cost more than most cases themselves. Narrow a run with
#   GTEST_FILTER, e.g. GTEST_FILTER='FeeDesk*' ctest -R test_desks_dlcard.
#   DB marks tests that need the throwaway PostgreSQL server.
function(qeb_add_test target)
    cmake_parse_arguments(ARG "DB" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} qeb_testsupport Qt6::Widgets Qt6::Sql
                          Qt6::PrintSupport GTest::gtest GTest::gmock)
    # The environment (offscreen platform, test server, source root) is set
    # by the shared test main().
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT 900)
    if(ARG_DB)
        set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED qeb_db)
    endif()
endfunction()
