# `docs`: HTML from the comments of the public headers and the main page
# docs/mainpage.md, built with Doxygen into <build>/docs/html. With
# HOUSE_BUILD_DOCS (on by default) and Doxygen found at configure time, the
# reference is built with everything else, and installed with HOUSE_INSTALL
# into <docdir>/html (share/doc/house/html); without Doxygen, the target
# says so and fails. Only the top-level project offers the target, since its name
# is a common one.
if(NOT HOUSE_IS_TOP_LEVEL)
    return()
endif()
option(HOUSE_BUILD_DOCS "Build and install the API reference when Doxygen is found" ON)
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    if(HOUSE_BUILD_DOCS)
        message(STATUS "house: Doxygen not found, so the API reference is "
            "neither built nor installed")
    endif()
    add_custom_target(docs
        COMMAND ${CMAKE_COMMAND} -E echo "house: the docs need Doxygen, which"
            "configure did not find: install it (apt-get install doxygen) and"
            "configure again"
        COMMAND ${CMAKE_COMMAND} -E false
        VERBATIM)
    return()
endif()

set(DOXYGEN_PROJECT_BRIEF "${PROJECT_DESCRIPTION}")
set(DOXYGEN_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/docs")
set(DOXYGEN_FILE_PATTERNS "*.h" "*.md")
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE "${PROJECT_SOURCE_DIR}/docs/mainpage.md")
# The main page includes the example program from its own file, which the
# tests build and run, so the page shows the example as it is.
set(DOXYGEN_EXAMPLE_PATH "${PROJECT_SOURCE_DIR}/tests/consumer")
# Names as users include them: "house/model/Room.h"; the main page's folder
# is docs. No path of the build machine reaches the pages, so two builds in
# two folders give the same reference.
set(DOXYGEN_FULL_PATH_NAMES YES)
set(DOXYGEN_STRIP_FROM_PATH "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")
set(DOXYGEN_STRIP_FROM_INC_PATH "${PROJECT_SOURCE_DIR}/src")
# The first sentence of a comment is its summary.
set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
set(DOXYGEN_SORT_MEMBER_DOCS NO)
# Doxygen then knows std as a namespace, so the std::hash specialisations
# are documented in it.
set(DOXYGEN_BUILTIN_STL_SUPPORT YES)

# The documented interface is what users may call. The library's helpers
# (house::detail) stay out of it, and so do the headers that hold nothing
# else; a public header that also declares a helper stays in, without the
# helper. ForEachRoom is the helper that CHouse names as its friend;
# HOUSE_DETAIL_ marks the macros that Export.h uses and undefines.
set(DOXYGEN_EXCLUDE "${PROJECT_SOURCE_DIR}/src/house/core/FunctionRef.h")
set(DOXYGEN_EXCLUDE_PATTERNS "*/internal/*")
set(DOXYGEN_EXCLUDE_SYMBOLS "house::detail" "*::detail" "ForEachRoom"
    "HOUSE_DETAIL_*")
# The pages show the interface: neither the headers' code, helpers and all,
# nor the lists of what a header includes, which name the internal headers.
# A class's page still says which header to include.
set(DOXYGEN_VERBATIM_HEADERS NO)
set(DOXYGEN_SHOW_INCLUDE_FILES NO)

# Every public class, operation and free function states its contract, and
# an undocumented name is a warning. Warnings fail the target with
# HOUSE_WERROR (CI): all of them are reported first, then the build fails.
# Without it they are only reported, so that a newer Doxygen with new
# warnings does not break a user's build.
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_WARN_IF_DOC_ERROR YES)
set(DOXYGEN_WARN_NO_PARAMDOC NO)
if(HOUSE_WERROR)
    if(DOXYGEN_VERSION VERSION_LESS 1.9)
        set(DOXYGEN_WARN_AS_ERROR YES)
    else()
        set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
    endif()
else()
    set(DOXYGEN_WARN_AS_ERROR NO)
endif()
set(DOXYGEN_QUIET YES)
if(HOUSE_BUILD_DOCS)
    set(house_docs_all ALL)
endif()
doxygen_add_docs(docs ${house_docs_all}
    "${PROJECT_SOURCE_DIR}/src/house"
    "${PROJECT_SOURCE_DIR}/docs/mainpage.md"
    COMMENT "HTML documentation from the header comments")
if(HOUSE_BUILD_DOCS AND HOUSE_INSTALL)
    install(DIRECTORY "${DOXYGEN_OUTPUT_DIRECTORY}/html"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT doc)
endif()
