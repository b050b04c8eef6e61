# Installs a build of house into PREFIX by way of another folder, then moved
# there, so that what a prefix holds must work wherever it stands:
#   -DBUILD=<build tree> -DPREFIX=<folder> -DCONFIG=<configuration>
file(REMOVE_RECURSE "${PREFIX}" "${PREFIX}-installed")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}-installed"
    --config "${CONFIG}" COMMAND_ERROR_IS_FATAL ANY)
file(RENAME "${PREFIX}-installed" "${PREFIX}")
