# `docs`: HTML from the comments of the public headers, built with Doxygen
# into <build>/docs/html when Doxygen is found. Only the
# top-level project offers the target, since its name is a common one.
if(NOT HOUSE_IS_TOP_LEVEL)
    return()
endif()
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    return()
endif()

set(DOXYGEN_PROJECT_BRIEF "${PROJECT_DESCRIPTION}")
set(DOXYGEN_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/docs")
set(DOXYGEN_FILE_PATTERNS "*.h")
# Names as users include them: "house/model/Room.h".
set(DOXYGEN_FULL_PATH_NAMES YES)
set(DOXYGEN_STRIP_FROM_PATH "${PROJECT_SOURCE_DIR}/src")
set(DOXYGEN_STRIP_FROM_INC_PATH "${PROJECT_SOURCE_DIR}/src")
# The first sentence of a comment is its summary.
set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
set(DOXYGEN_SORT_MEMBER_DOCS NO)
# Every public class, operation and free function states its contract: CI
# builds this target, and any warning, an undocumented name among them,
# fails it.
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_WARN_IF_DOC_ERROR YES)
set(DOXYGEN_WARN_NO_PARAMDOC NO)
set(DOXYGEN_WARN_AS_ERROR YES)
set(DOXYGEN_QUIET YES)
doxygen_add_docs(docs
    "${PROJECT_SOURCE_DIR}/src/house"
    COMMENT "HTML documentation from the header comments")
