# The library is one file, libhouse (house_house, aliased house::house), made
# of its layers: core (headers only), model and container. Each layer is a
# target of its own, linked only to the layers below it, so that the build
# keeps the dependencies one way; the compiled layers are object libraries
# whose objects make up the one library.
#
# The library is static unless BUILD_SHARED_LIBS is on. Static, it is
# position-independent, so that a shared library or a plugin of the user's
# may link it; shared, it is libhouse.so.<major>, with its symbols hidden
# but for those marked HOUSE_API (house/core/Export.h), and with its own
# calls bound to its own functions: a program's function of the same name as
# one of the library's (an IsLeapYear of its own, say) never replaces the
# one that the library calls.

# Whether the library's own standard library mode changes the layout of
# its classes, recorded in the generated header house/core/BuildConfig.h
# that every public header includes: a program built in another mode fails
# to compile there, naming the cause, instead of crashing at run time. The
# library's own sources include the same header, so a mode that this
# detection missed fails the library's own build.
function(house_write_build_config)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_QUIET ON)
    if(CMAKE_BUILD_TYPE)
        string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
        set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX_FLAGS_${config}}")
    endif()
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND "-D")
    set(CMAKE_REQUIRED_DEFINITIONS ${definitions})
    check_cxx_source_compiles("
        #include <cstddef>
        #if !defined(_GLIBCXX_DEBUG)
        #error no debug mode
        #endif
        int main() { return 0; }" HOUSE_BUILT_WITH_GLIBCXX_DEBUG)
    check_cxx_source_compiles("
        #include <cstddef>
        #if !defined(_GLIBCXX_USE_CXX11_ABI) || _GLIBCXX_USE_CXX11_ABI != 1
        #error not the C++11 string and list
        #endif
        int main() { return 0; }" HOUSE_BUILT_WITH_GLIBCXX_CXX11_ABI)
    foreach(mode GLIBCXX_DEBUG GLIBCXX_CXX11_ABI)
        if(HOUSE_BUILT_WITH_${mode})
            set(HOUSE_${mode} 1)
        else()
            set(HOUSE_${mode} 0)
        endif()
    endforeach()
    configure_file("${PROJECT_SOURCE_DIR}/cmake/BuildConfig.h.in"
        "${HOUSE_GENERATED_INCLUDE_DIR}/house/core/BuildConfig.h" @ONLY)
endfunction()

# house_add_layer(<layer> [<source>...] [BELOW <layer>...]): the layer
# house_layer_<layer>, an object library of the sources given (an interface
# library for a layer of headers alone), which sees the layers BELOW it and
# nothing else.
function(house_add_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "BELOW")
    set(target house_layer_${layer})
    if(NOT arg_UNPARSED_ARGUMENTS)
        add_library(${target} INTERFACE)
        return()
    endif()
    add_library(${target} OBJECT ${arg_UNPARSED_ARGUMENTS})
    foreach(below IN LISTS arg_BELOW)
        target_link_libraries(${target} PUBLIC house_layer_${below})
    endforeach()
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    if(BUILD_SHARED_LIBS)
        # The compiler may then call and inline the library's functions
        # directly; the linker binds every call between the library's own
        # files to the library (house_add_library), while its data (the
        # collector) stays one object for the whole process.
        target_compile_definitions(${target} PUBLIC HOUSE_SHARED)
        target_compile_options(${target} PRIVATE
            $<$<CXX_COMPILER_ID:GNU>:-fno-semantic-interposition>)
    endif()
    house_target_warnings(${target})
endfunction()

# house_add_library(<layer>...): house_house, the one library, from the
# objects of the layers given, with the aliases house::house and, for the
# projects that named the layers when they were libraries of their own,
# house::core, house::model and house::container.
function(house_add_library)
    set(objects "")
    foreach(layer IN LISTS ARGN)
        list(APPEND objects $<TARGET_OBJECTS:house_layer_${layer}>)
    endforeach()
    add_library(house_house ${objects})
    foreach(alias house core model container)
        add_library(house::${alias} ALIAS house_house)
    endforeach()
    set_target_properties(house_house PROPERTIES
        OUTPUT_NAME house
        EXPORT_NAME house
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    target_compile_features(house_house PUBLIC cxx_std_17)
    # src/ holds the library's headers alone, below house/; the generated
    # BuildConfig.h stands below the build tree's include/. Where the
    # installed headers stand is added by cmake/HouseInstall.cmake.
    target_include_directories(house_house PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
        $<BUILD_INTERFACE:${HOUSE_GENERATED_INCLUDE_DIR}>)
    if(BUILD_SHARED_LIBS)
        target_compile_definitions(house_house PUBLIC HOUSE_SHARED)
        set(exports "${PROJECT_SOURCE_DIR}/cmake/HouseExports.map")
        target_link_options(house_house PRIVATE
            "LINKER:--version-script=${exports}"
            "LINKER:-Bsymbolic-functions")
        set_property(TARGET house_house APPEND PROPERTY LINK_DEPENDS "${exports}")
    endif()
endfunction()
