cmake_minimum_required(VERSION 3.25)
# Builds the Debian package from CPACK_CONFIG into OUT_DIR, as
# `cpack --preset default` does into the build folder, and unpacks it into
# OUT_DIR/root: a throw-away root, never the system the tests run on.
file(REMOVE_RECURSE "${OUT_DIR}")
# Under the umask scripts/package sets: the folders CPack makes take theirs.
execute_process(
    COMMAND sh -c "umask 022 && exec \"$0\" \"$@\""
        "${CMAKE_CPACK_COMMAND}" --config "${CPACK_CONFIG}" -G DEB -B "${OUT_DIR}"
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB packages "${OUT_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "CPack made ${count} packages in ${OUT_DIR}: ${packages}")
endif()
file(CREATE_LINK "${packages}" "${OUT_DIR}/tavrel.deb" SYMBOLIC)
execute_process(COMMAND dpkg -x "${packages}" "${OUT_DIR}/root" COMMAND_ERROR_IS_FATAL ANY)
