# house_add_library(<part> <source>...): the library house_<part> with the
# alias house::<part>, as every compiled part of house is built. It is static
# unless BUILD_SHARED_LIBS is on. Static, it is position-independent, so that
# a shared library or a plugin of the user's may link it; shared, it is
# libhouse_<part>.so.<major>, with the library's symbols hidden but for those
# marked HOUSE_API (house/core/Export.h), and with its own calls bound to its
# own functions: a program's function of the same name as one of the
# library's (an IsLeapYear of its own, say) never replaces the one that the
# library calls. Our warnings apply to it.
function(house_add_library part)
    set(target house_${part})
    add_library(${target} ${ARGN})
    add_library(house::${part} ALIAS ${target})
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${part}
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
        target_compile_definitions(${target} PUBLIC HOUSE_SHARED)
        set(exports "${PROJECT_SOURCE_DIR}/cmake/HouseExports.map")
        # The compiler may then call and inline the library's functions
        # directly, and the linker binds every call between the library's
        # own files to the library; its data (the collector) stays one
        # object for the whole process.
        target_compile_options(${target} PRIVATE
            $<$<CXX_COMPILER_ID:GNU>:-fno-semantic-interposition>)
        target_link_options(${target} PRIVATE
            "LINKER:--version-script=${exports}"
            "LINKER:-Bsymbolic-functions")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${exports}")
    endif()
    house_target_warnings(${target})
endfunction()
