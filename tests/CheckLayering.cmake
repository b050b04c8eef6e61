# Dependencies point one way: app -> container -> model -> core. A source
# may include the library's headers only from its own layer and the layers
# below it, and always by the library's prefix: "house/<layer>/<name>.h", or
# "house/<layer>/internal/<name>.h" for a header that is not installed. A
# public header (one outside internal/) never includes an internal one: a
# user's program could not build.
#   -DROOT=<source tree>
set(allowed_core "core")
set(allowed_model "core|model")
set(allowed_container "core|model|container")
set(allowed_app "core|model|container")
set(failures "")
foreach(layer core model container app)
    if(layer STREQUAL "app")
        set(folder "${ROOT}/app")
    else()
        set(folder "${ROOT}/src/house/${layer}")
    endif()
    file(GLOB sources "${folder}/*.h" "${folder}/*.cpp"
        "${folder}/internal/*.h")
    if(NOT sources)
        string(APPEND failures "\n  no sources in ${folder}")
    endif()
    foreach(source ${sources})
        file(STRINGS "${source}" includes REGEX "^#include \"")
        foreach(line ${includes})
            if(NOT line MATCHES "^#include \"house/([^/\"]+)/(internal/)?[^/\"]+\\.h\"")
                string(APPEND failures "\n  ${source}: ${line} (not house/<layer>/)")
                continue()
            endif()
            set(included_layer "${CMAKE_MATCH_1}")
            set(included_internal "${CMAKE_MATCH_2}")
            if(NOT included_layer MATCHES "^(${allowed_${layer}})$")
                string(APPEND failures "\n  ${source}: ${line}")
            elseif(included_internal AND source MATCHES "\\.h$"
                    AND NOT source MATCHES "/internal/[^/]+$")
                string(APPEND failures
                    "\n  ${source}: ${line} (a public header needs an internal one)")
            endif()
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "includes against the dependency direction:${failures}")
endif()
