cmake_minimum_required(VERSION 3.25)
# Installs the build in BUILD_DIR (configuration CONFIG) into PREFIX,
# replacing whatever an earlier run left there.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --config "${CONFIG}"
    COMMAND_ERROR_IS_FATAL ANY)
