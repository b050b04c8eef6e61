# `docs`: HTML from the header comments, built with Doxygen when it is found.
# Only the top-level project offers the target, whose name is a common one.
if(NOT HOUSE_IS_TOP_LEVEL)
    return()
endif()
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    return()
endif()
