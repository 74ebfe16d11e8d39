# The Debian package, built by CPack from the install rules:
#   cpack --preset default    ->  build/tavrel_<version>_<arch>.deb
set(CPACK_PACKAGE_NAME tavrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tavrel developers")
set(CPACK_PACKAGE_CONTACT "The Tavrel developers <tavrel@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/tavrel/tavrel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scale and unit converter for scale modellers")
# The long description, from dist/description.txt; CPack lays it out as
# Debian shows it, an empty line between paragraphs written as " .".
include(${PROJECT_SOURCE_DIR}/dist/description.cmake)
tavrel_description(CPACK_PACKAGE_DESCRIPTION)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
# The package carries the program without its debugging information.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (from dpkg-dev) names the packages that hold the libraries
# the program links to, with the versions it needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland plugin, which the program loads rather than links to: without
# it, the program runs in a Wayland session only through XWayland.
# Qt's own texts in the languages Tavrel speaks, and a face for Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-noto-cjk")

include(CPack)
