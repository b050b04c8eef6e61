# The API reference: HTML from the comments of the public headers and the
# main page docs/mainpage.md, built by Doxygen into <build>/docs/html with
# everything else, and installed into <docdir>/html (HOUSE_BUILD_DOCS turns
# both off). Only the top-level project offers the target `docs`, since its
# name is a common one.
option(HOUSE_BUILD_DOCS "Build and install the API reference (needs Doxygen)" ON)
if(NOT PROJECT_IS_TOP_LEVEL OR NOT HOUSE_BUILD_DOCS)
    return()
endif()
find_package(Doxygen)
if(NOT DOXYGEN_FOUND)
    message(STATUS "house: no API reference without Doxygen (apt-get install doxygen)")
    return()
endif()

set(DOXYGEN_PROJECT_BRIEF "${PROJECT_DESCRIPTION}")
set(DOXYGEN_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/docs")
set(DOXYGEN_FILE_PATTERNS "*.h")
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE "${PROJECT_SOURCE_DIR}/docs/mainpage.md")
# The main page includes the example program from its own file, which the
# tests build and run, so the page shows the example as it is.
set(DOXYGEN_EXAMPLE_PATH "${PROJECT_SOURCE_DIR}/tests/consumer")
# Names as users include them: "house/model/Room.h". No path of the build
# machine reaches the pages, so two builds in two folders give the same
# reference.
set(DOXYGEN_STRIP_FROM_PATH "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")
set(DOXYGEN_STRIP_FROM_INC_PATH "${PROJECT_SOURCE_DIR}/src")
# The first sentence of a comment is its summary; members in their order.
set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
set(DOXYGEN_SORT_MEMBER_DOCS NO)
# Doxygen then knows std as a namespace, so the std::hash specialisations
# are documented in it, and reads the export mark as what a name is built
# with, not as a part of it.
set(DOXYGEN_BUILTIN_STL_SUPPORT YES)
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_EXPAND_ONLY_PREDEF YES)
set(DOXYGEN_PREDEFINED "HOUSE_API=")

# The documented interface is what users may call: the library's helpers
# (house::detail, and ForEachRoom, CHouse's friend) and the headers that hold
# nothing else stay out, and so do the headers' code and their lists of
# includes, which name internal headers; a class's page still says which
# header to include.
set(DOXYGEN_EXCLUDE "${PROJECT_SOURCE_DIR}/src/house/core/FunctionRef.h")
set(DOXYGEN_EXCLUDE_PATTERNS "*/internal/*")
set(DOXYGEN_EXCLUDE_SYMBOLS "house::detail" "*::detail" "ForEachRoom"
    "HOUSE_DETAIL_*")
set(DOXYGEN_VERBATIM_HEADERS NO)
set(DOXYGEN_SHOW_INCLUDE_FILES NO)

# Every public class, operation and function states its contract, and an
# undocumented name is a warning; with HOUSE_WERROR (CI) every warning is
# reported, then fails the build.
set(DOXYGEN_WARN_AS_ERROR NO)
if(HOUSE_WERROR)
    set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
endif()
set(DOXYGEN_QUIET YES)
doxygen_add_docs(docs ALL "${PROJECT_SOURCE_DIR}/src/house"
    "${PROJECT_SOURCE_DIR}/docs/mainpage.md"
    COMMENT "HTML documentation from the header comments")
if(HOUSE_INSTALL)
    install(DIRECTORY "${DOXYGEN_OUTPUT_DIRECTORY}/html"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT doc)
endif()
