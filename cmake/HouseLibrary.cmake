# house_add_library(<part> <source>...): the library house_<part> with the
# alias house::<part>, as every compiled part of house is built:
# position-independent even when static, so that a shared library or a
# plugin of the user's may link it, and with our warnings.
function(house_add_library part)
    set(target house_${part})
    add_library(${target} STATIC ${ARGN})
    add_library(house::${part} ALIAS ${target})
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${part}
        POSITION_INDEPENDENT_CODE ON)
    house_target_warnings(${target})
endfunction()
