# Fails unless dependencies point one way: app -> container -> model -> core.
#   -DROOT=<source tree>
# A source includes the library's headers as "house/<layer>/<name>.h", or
# "house/<layer>/internal/<name>.h" for a header that is not installed. It
# includes only its own layer and those below. A public header never includes
# an internal one, which a user's program could not find.
set(below_core "core")
set(below_model "core|model")
set(below_container "core|model|container")
set(below_app "core|model|container")
set(failures "")
foreach(layer core model container app)
    file(GLOB_RECURSE sources "${ROOT}/src/house/${layer}/*" "${ROOT}/${layer}/*.cpp")
    foreach(source ${sources})
        file(STRINGS "${source}" includes REGEX "^#include \"")
        foreach(line ${includes})
            if(line MATCHES "^#include \"house/(${below_${layer}})/(internal/)?[^/\"]+\\.h\"")
                set(internal "${CMAKE_MATCH_2}")
                if(NOT internal OR NOT source MATCHES "\\.h$"
                        OR source MATCHES "/internal/")
                    continue()
                endif()
            endif()
            string(APPEND failures "\n  ${source}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "includes against the dependency direction:${failures}")
endif()
