# The README shows what the code is: its usage example is the consumer
# project's main.cpp with that project's expected output, its FetchContent
# lines are the consumer project's, and its class diagram has the classes
# in their folders with the code's inheritance.
#   -DROOT=<source tree>
file(READ "${ROOT}/README.md" readme)
set(failures "")

# block_after(<marker> <fence> <out>): the text of the first block opened by
# the fence line <fence> after <marker>.
function(block_after marker fence out)
    string(FIND "${readme}" "${marker}" at)
    if(at LESS 0)
        set(${out} "<no '${marker}' in the README>" PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${readme}" ${at} -1 rest)
    string(FIND "${rest}" "\n${fence}\n" open)
    if(open LESS 0)
        set(${out} "<no ${fence} block after '${marker}'>" PARENT_SCOPE)
        return()
    endif()
    string(LENGTH "\n${fence}\n" fence_length)
    math(EXPR open "${open} + ${fence_length}")
    string(SUBSTRING "${rest}" ${open} -1 rest)
    string(FIND "${rest}" "\n```\n" close)
    math(EXPR close "${close} + 1")
    string(SUBSTRING "${rest}" 0 ${close} block)
    set(${out} "${block}" PARENT_SCOPE)
endfunction()

block_after("`tests/consumer/main.cpp`" "```cpp" example)
file(READ "${ROOT}/tests/consumer/main.cpp" main)
if(NOT example STREQUAL main)
    string(APPEND failures "\nthe example is not tests/consumer/main.cpp:\n"
        "${example}")
endif()
block_after("It prints:" "```text" output)
file(READ "${ROOT}/tests/consumer/expected-output.txt" expected)
if(NOT output STREQUAL expected)
    string(APPEND failures "\nthe example's output is not "
        "tests/consumer/expected-output.txt:\n${output}")
endif()

block_after("fetched by CMake" "```cmake" fetch)
file(READ "${ROOT}/tests/consumer/CMakeLists.txt" consumer)
string(REGEX MATCH "FetchContent_Declare[^)]*[)]" declared "${fetch}")
string(REGEX REPLACE "\n *" " " declared "${declared}")
string(REGEX REPLACE "\n *" " " consumer "${consumer}")
string(FIND "${consumer}" "${declared}" at)
if(NOT declared OR at LESS 0)
    string(APPEND failures "\nthe FetchContent lines (${declared}) are not "
        "tests/consumer/CMakeLists.txt's")
endif()

block_after("## Classes" "```mermaid" diagram)
# Inheritance in the code: "Base <|-- Derived" for every class of a header,
# and the folder that holds the header.
set(code_edges "")
foreach(folder core model container)
    file(GLOB headers "${ROOT}/src/house/${folder}/*.h")
    foreach(header ${headers})
        # The export mark HOUSE_API, where a class carries it, is no part of
        # its name.
        file(STRINGS "${header}" declarations
            REGEX "^class (HOUSE_API )?[A-Za-z]+ : public")
        list(TRANSFORM declarations REPLACE "^class HOUSE_API " "class ")
        foreach(declaration ${declarations})
            string(REGEX REPLACE "^class ([A-Za-z]+) : public ([A-Za-z]+).*"
                "\\2 <|-- \\1" edge "${declaration}")
            list(APPEND code_edges "${edge}")
            string(REGEX REPLACE "^class ([A-Za-z]+).*" "\\1" name "${declaration}")
            set(folder_of_${name} ${folder})
            list(APPEND classes ${name})
        endforeach()
        # A root class belongs to the diagram when the family derives from
        # it; the helpers the classes write with do not.
        file(STRINGS "${header}" roots REGEX "^class (HOUSE_API )?[A-Za-z]+ {")
        list(TRANSFORM roots REPLACE "^class HOUSE_API " "class ")
        foreach(root ${roots})
            string(REGEX REPLACE "^class ([A-Za-z]+).*" "\\1" name "${root}")
            set(folder_of_${name} ${folder})
            list(APPEND root_classes ${name})
        endforeach()
    endforeach()
endforeach()
foreach(name ${root_classes})
    if(code_edges MATCHES "(^|;)${name} <")
        list(APPEND classes ${name})
    endif()
endforeach()
string(REGEX MATCHALL "[A-Za-z]+ <\\|-- [A-Za-z]+" diagram_edges "${diagram}")
list(SORT code_edges)
list(SORT diagram_edges)
if(NOT code_edges STREQUAL diagram_edges)
    string(APPEND failures "\nthe diagram's inheritance (${diagram_edges}) "
        "is not the code's (${code_edges})")
endif()
foreach(name ${classes})
    set(folder ${folder_of_${name}})
    if(NOT diagram MATCHES "namespace ${folder} {[^}]*class ${name}\n")
        string(APPEND failures "\n${name} is not in namespace ${folder} of "
            "the diagram")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "the README does not show the code:${failures}")
endif()
