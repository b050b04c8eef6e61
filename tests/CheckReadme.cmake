# The README shows what the tests build: its example is the consumer
# project's main.cpp, what the example prints is that project's expected
# output, and its CMake project is that project's CMakeLists.txt, each a
# fenced block that holds the file exactly.
#   -DROOT=<source tree>
file(READ "${ROOT}/README.md" readme)
foreach(block "cpp|main.cpp" "text|expected-output.txt" "cmake|CMakeLists.txt")
    string(REPLACE "|" ";" block "${block}")
    list(GET block 0 language)
    list(GET block 1 file)
    file(READ "${ROOT}/tests/consumer/${file}" text)
    string(FIND "${readme}" "\n```${language}\n${text}```\n" at)
    if(at LESS 0)
        message(SEND_ERROR "README.md has no ```${language} block that is "
            "tests/consumer/${file}")
    endif()
endforeach()
