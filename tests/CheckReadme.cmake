# The README and the docs pages show what the tests build. Each page below
# holds a fenced block that is its file of the consumer project exactly:
# the README the example and what it prints, docs/link.md the CMake project.
#   -DROOT=<source tree>
foreach(block "README.md|cpp|main.cpp" "README.md|text|expected-output.txt"
        "docs/link.md|cmake|CMakeLists.txt")
    string(REPLACE "|" ";" block "${block}")
    list(GET block 0 page)
    list(GET block 1 language)
    list(GET block 2 file)
    file(READ "${ROOT}/${page}" shown)
    file(READ "${ROOT}/tests/consumer/${file}" text)
    string(FIND "${shown}" "\n```${language}\n${text}```\n" at)
    if(at LESS 0)
        message(SEND_ERROR "${page} has no ```${language} block that is "
            "tests/consumer/${file}")
    endif()
endforeach()
