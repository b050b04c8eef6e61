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
