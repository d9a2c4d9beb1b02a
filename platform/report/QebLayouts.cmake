# SPDX-License-Identifier: LicenseRef-QEB
# qeb_add_layouts(<target> <area> FILES <layouts/x.json> ...)
#   Compiles an area's layout files into its library as Qt resources under
#   :/layouts/<area>/<file name>. Qt links the resource object into every
#   executable that links <target>, so static libraries need no
#   Q_INIT_RESOURCE call.
function(qeb_add_layouts target area)
    cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
    foreach(file IN LISTS ARG_FILES)
        get_filename_component(name ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    # Format 1 with zlib carries no file times, so a clone in another folder compiles the
    # same resource code and hits the compiler cache.
    qt_add_resources(${target} "qeb_layouts_${area}"
        PREFIX "/layouts/${area}"
        OPTIONS --format-version 1 --no-zstd
        FILES ${ARG_FILES}
        OUTPUT_TARGETS resource_targets)
    # The resource object holds generated data only: nothing in it for moc to look at.
    set_target_properties(${resource_targets} PROPERTIES AUTOMOC OFF)
endfunction()
