# Helpers for house's own targets.

# house_target_warnings(<target>): our strict warning flags, PRIVATE to the
# target so that they never reach users; -Werror only when HOUSE_WERROR is on.
function(house_target_warnings target)
    if(NOT HOUSE_WARNINGS)
        return()
    endif()
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
        if(HOUSE_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()

# house_add_library_sources(<target>): compiles the library's own sources
# into the target, for the test programs and the fuzzer that need a copy of
# their own; the compile database, which static analysis reads, holds each
# source once, from the library itself.
function(house_add_library_sources target)
    target_sources(${target} PRIVATE ${house_sources})
    set_target_properties(${target} PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_compile_features(${target} PUBLIC cxx_std_17)
    house_target_warnings(${target})
endfunction()
