# The API reference: HTML from the public headers' comments and docs/mainpage.md.
# The target `docs`, part of `all` in the top-level project, writes it into
# <build>/docs/html. It installs into <docdir>/html.
option(HOUSE_BUILD_DOCS "Build and install the API reference (needs Doxygen)" ON)
if(NOT PROJECT_IS_TOP_LEVEL OR NOT HOUSE_BUILD_DOCS)
    return()
endif()
find_package(Doxygen)
if(NOT DOXYGEN_FOUND)
    message(STATUS "house: no API reference without Doxygen (apt-get install doxygen)")
    return()
endif()
set(DOXYGEN_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/docs")
set(DOXYGEN_FILE_PATTERNS "*.h")
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE "${PROJECT_SOURCE_DIR}/docs/mainpage.md")
# - The example is the program that the tests build.
# - Headers go by the names users include, with no path of the build machine.
# - Doxygen knows std, so the std::hash specialisations show.
# - HOUSE_API expands to nothing, so it is not taken for a class's name.
set(DOXYGEN_EXAMPLE_PATH "${PROJECT_SOURCE_DIR}/tests/consumer")
set(DOXYGEN_STRIP_FROM_PATH "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")
set(DOXYGEN_STRIP_FROM_INC_PATH "${PROJECT_SOURCE_DIR}/src")
set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
set(DOXYGEN_SORT_MEMBER_DOCS NO)
set(DOXYGEN_BUILTIN_STL_SUPPORT YES)
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_EXPAND_ONLY_PREDEF YES)
set(DOXYGEN_PREDEFINED "HOUSE_API=" "HOUSE_DETAIL_ROOT_API=")
# Show only what users may call. Leave out the helpers (house::detail), the
# internal headers, and FunctionRef.h and Hash.h, which hold helpers alone.
# Show no header's code or include list: they show the helpers and their headers.
set(DOXYGEN_EXCLUDE "${PROJECT_SOURCE_DIR}/src/house/core/FunctionRef.h"
    "${PROJECT_SOURCE_DIR}/src/house/core/Hash.h")
set(DOXYGEN_EXCLUDE_PATTERNS "*/internal/*")
set(DOXYGEN_EXCLUDE_SYMBOLS "house::detail" "*::detail" "HOUSE_DETAIL_*")
set(DOXYGEN_VERBATIM_HEADERS NO)
set(DOXYGEN_SHOW_INCLUDE_FILES NO)
# An undocumented name is a warning. With HOUSE_WERROR it is an error.
if(HOUSE_WERROR)
    set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
endif()
set(DOXYGEN_QUIET YES)
# No dot graphs: FindDoxygen turns them on wherever graphviz is installed.
# The reference must not depend on the build machine. Doxygen still draws
# its own inheritance diagrams, and the README draws the classes.
set(DOXYGEN_HAVE_DOT NO)
doxygen_add_docs(docs ALL "${PROJECT_SOURCE_DIR}/src/house" "${DOXYGEN_USE_MDFILE_AS_MAINPAGE}"
    COMMENT "HTML documentation from the header comments")
if(HOUSE_INSTALL)
    install(DIRECTORY "${DOXYGEN_OUTPUT_DIRECTORY}/html"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT doc)
endif()
