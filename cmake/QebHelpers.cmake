# SPDX-License-Identifier: LicenseRef-QEB
# The cost of a compile here is mostly the Qt and standard headers, parsed again by every
# source. Two things share that work:
#  - precompiled headers: one for the libraries and programs, one for the tests (which add the
#    test libraries), each built once and reused by every target (REUSE_FROM);
#  - unity builds of the libraries and the test programs: their sources are compiled in
#    batches, so a batch loads the headers once. Two sources of one library or test program
#    must therefore not define the same name at file scope (anonymous namespace or static),
#    nor bring one in with a using-directive: shared helpers belong in a header of the area,
#    in tests/support or in the program's own fixture.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON, -DQEB_LIBRARY_UNITY_BUILD=OFF and
# -DQEB_UNITY_BUILD=OFF switch them off, e.g. to check that a source includes what it uses;
# -DQEB_LIBRARY_UNITY_BATCH_SIZE=0 compiles each library as one batch, which shows every
# name two of its sources share.
option(QEB_UNITY_BUILD "Compile the sources of each test program in batches" ON)
set(QEB_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch of a test program's unity build")
option(QEB_LIBRARY_UNITY_BUILD "Compile the sources of each library in batches" ON)
set(QEB_LIBRARY_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch of a library's unity build")

# The automatic moc steps run moc through cmake/qeb-moc.sh.in, which leaves out the
# compiler's own include folders (see there): the same output at a third of the cost.
get_target_property(QEB_REAL_MOC Qt6::moc IMPORTED_LOCATION)
list(JOIN CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES "\" \"" QEB_MOC_DROPPED)
set(QEB_MOC_DROPPED "\"${QEB_MOC_DROPPED}\"")
configure_file(${CMAKE_CURRENT_LIST_DIR}/qeb-moc.sh.in ${CMAKE_BINARY_DIR}/qeb-moc @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(QEB_MOC ${CMAKE_BINARY_DIR}/qeb-moc)

# Kept small on purpose: gcc loads the whole image for every compile, so a header that few
# sources use costs more than it saves.
set(QEB_PCH_HEADERS
    <functional> <memory> <optional> <stdexcept> <vector>
    <QDate> <QDateTime> <QList> <QLocale> <QSet> <QString> <QStringList> <QVariant>
    <QApplication> <QCheckBox> <QComboBox> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel>
    <QLineEdit> <QPushButton> <QRadioButton> <QVBoxLayout> <QWidget>)
set(QEB_TEST_PCH_HEADERS ${QEB_PCH_HEADERS} <QTest> <gtest/gtest.h>)

# Test code compiles without optimisation: a test's time goes to the database and the
# widgets, while gcc's optimiser doubles the cost of compiling it (a batch of eight test
# sources: about 50 CPU-s at -O2, 24 at -O0). The libraries under test, the program and the
# benchmarks keep the build type's level.
set(QEB_TEST_COMPILE_OPTIONS -O0 CACHE STRING
    "Compile options of test code: the test programs and tests/support")

# qeb_add_pch_donor(<target> HEADERS ... LIBS ... [OPTIONS ...])
#   A target that only builds a precompiled header for others to reuse. It links what its
#   users link and takes their OPTIONS, so it is compiled with their definitions and options,
#   as gcc requires.
function(qeb_add_pch_donor target)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBS;OPTIONS" ${ARGN})
    set(source ${CMAKE_BINARY_DIR}/${target}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header is built here.\n")
    add_library(${target} OBJECT ${source})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    target_compile_options(${target} PRIVATE ${ARG_OPTIONS})
    target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
endfunction()

# qeb_use_pch(<target>... [TEST])
#   Compiles the targets with the shared precompiled header, the test one with TEST (and then
#   with QEB_TEST_COMPILE_OPTIONS, as the test header was built), and runs their moc steps
#   through QEB_MOC. The
#   file that gathers a target's moc output goes without it where none of the target's
#   headers declares a Q_OBJECT class: there it is empty, and loading the image would cost
#   more than the rest of its compile. Where moc has work, the file parses the Widgets
#   headers and the image pays. (Only the cost depends on this look at configure time.)
function(qeb_use_pch)
    cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
    set(donor qeb_pch)
    if(ARG_TEST)
        set(donor qeb_test_pch)
    endif()
    foreach(target IN LISTS ARG_UNPARSED_ARGUMENTS)
        target_precompile_headers(${target} REUSE_FROM ${donor})
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${QEB_MOC})
        if(ARG_TEST)
            target_compile_options(${target} PRIVATE ${QEB_TEST_COMPILE_OPTIONS})
        endif()
        get_target_property(binary_dir ${target} BINARY_DIR)
        get_target_property(source_dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        set(mocs_empty ON)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.h$")
                get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
                file(STRINGS ${path} declares REGEX "Q_OBJECT" LIMIT_COUNT 1)
                if(declares)
                    set(mocs_empty OFF)
                    break()
                endif()
            endif()
        endforeach()
        if(mocs_empty)
            set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()

# qeb_add_library(<target> SOURCES ... [RESOURCES ...] [DEPS ...])
#   A static library for one folder; DEPS are linked PUBLIC. The folder's
#   parent of the source root is the include root, so code includes
#   "platform/db/Connection.h" style paths.
function(qeb_add_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;RESOURCES;DEPS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES} ${ARG_RESOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
    qeb_use_pch(${target})
    if(QEB_LIBRARY_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                              UNITY_BUILD_BATCH_SIZE ${QEB_LIBRARY_UNITY_BATCH_SIZE})
    endif()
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
    qeb_use_pch(${target} TEST)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${QEB_UNITY_BUILD}
                          UNITY_BUILD_BATCH_SIZE ${QEB_UNITY_BATCH_SIZE})
    if(QEB_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Included by the batch file, a test source counts as a header to gcc, which then
        # warns about every test of a fixture in an anonymous namespace.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    # The environment (offscreen platform, test server, source root) is set
    # by the shared test main().
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT 900)
    if(ARG_DB)
        set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED qeb_db)
    endif()
endfunction()
