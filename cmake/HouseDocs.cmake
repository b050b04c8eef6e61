# The API reference, HTML from the public headers' comments and
# docs/mainpage.md into <build>/docs/html: the target `docs` of the top-level
# project, part of `all`, and installed into <docdir>/html.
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
# The example that the tests build; names as users include them, no path of
# the build machine; std known, so that the std::hash specialisations show;
# HOUSE_API expanded to nothing, so that it is not taken for a class's name.
set(DOXYGEN_EXAMPLE_PATH "${PROJECT_SOURCE_DIR}/tests/consumer")
set(DOXYGEN_STRIP_FROM_PATH "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")
set(DOXYGEN_STRIP_FROM_INC_PATH "${PROJECT_SOURCE_DIR}/src")
set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
set(DOXYGEN_SORT_MEMBER_DOCS NO)
set(DOXYGEN_BUILTIN_STL_SUPPORT YES)
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_EXPAND_ONLY_PREDEF YES)
set(DOXYGEN_PREDEFINED "HOUSE_API=" "HOUSE_DETAIL_ROOT_API=")
# What users may call: no helper (house::detail), no header's code or
# includes, which name internal headers.
set(DOXYGEN_EXCLUDE "${PROJECT_SOURCE_DIR}/src/house/core/FunctionRef.h"
    "${PROJECT_SOURCE_DIR}/src/house/core/Hash.h")
set(DOXYGEN_EXCLUDE_PATTERNS "*/internal/*")
set(DOXYGEN_EXCLUDE_SYMBOLS "house::detail" "*::detail" "HOUSE_DETAIL_*")
set(DOXYGEN_VERBATIM_HEADERS NO)
set(DOXYGEN_SHOW_INCLUDE_FILES NO)
# An undocumented name is a warning; with HOUSE_WERROR, an error.
set(DOXYGEN_WARN_AS_ERROR NO)
if(HOUSE_WERROR)
    set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
endif()
set(DOXYGEN_QUIET YES)
# No dot graphs: FindDoxygen turns them on wherever graphviz is installed,
# and the reference must not depend on the build machine. Doxygen still
# draws its own inheritance diagrams; the README draws the classes.
set(DOXYGEN_HAVE_DOT NO)
doxygen_add_docs(docs ALL "${PROJECT_SOURCE_DIR}/src/house" "${DOXYGEN_USE_MDFILE_AS_MAINPAGE}"
    COMMENT "HTML documentation from the header comments")
if(HOUSE_INSTALL)
    install(DIRECTORY "${DOXYGEN_OUTPUT_DIRECTORY}/html"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT doc)
endif()
