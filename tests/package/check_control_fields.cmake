cmake_minimum_required(VERSION 3.25)
# Checks the control fields of PACKAGE: its name and VERSION, that its
# Depends, as dpkg-shlibdeps worked them out, name the run-time libraries of
# Qt 6 and of C and C++, and no package meant for building software, and
# that it recommends Qt's Wayland plugin, which no library dependency
# brings in.
function(control_field field out_var)
    execute_process(COMMAND dpkg-deb --field "${PACKAGE}" ${field}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out_var} "${value}" PARENT_SCOPE)
endfunction()

set(failures "")
function(expect what actual expected)
    if(NOT actual STREQUAL expected)
        string(APPEND failures "${what} is '${actual}', not '${expected}'\n")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

control_field(Package package)
control_field(Version version)
control_field(Architecture architecture)
control_field(Section section)
control_field(Maintainer maintainer)
control_field(Depends depends)
control_field(Recommends recommends)
execute_process(COMMAND dpkg --print-architecture
    OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

expect(Package "${package}" tavrel)
expect(Version "${version}" "${VERSION}")
expect(Architecture "${architecture}" "${machine}")
expect(Section "${section}" utils)
expect(Maintainer "${maintainer}" "The Tavrel developers <tavrel@users.noreply.github.com>")

# "libc6 (>= 2.34), libqt6core6 (>= 6.4.0), a | b" -> libc6;libqt6core6;a;b
function(package_names out_var relations)
    string(REGEX REPLACE "\\([^)]*\\)" "" names "${relations}")
    string(REGEX REPLACE "[ \t]*[,|][ \t]*" ";" names "${names}")
    string(STRIP "${names}" names)
    set(${out_var} "${names}" PARENT_SCOPE)
endfunction()

package_names(names "${depends}")
foreach(needed IN ITEMS libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6)
    if(NOT needed IN_LIST names)
        string(APPEND failures "Depends lacks ${needed}\n")
    endif()
endforeach()
foreach(name IN LISTS names)
    if(name MATCHES "-dev(-|$)")
        string(APPEND failures "Depends names the build package ${name}\n")
    endif()
endforeach()

package_names(recommended "${recommends}")
if(NOT qt6-wayland IN_LIST recommended)
    string(APPEND failures "Recommends lacks qt6-wayland\n")
endif()

if(failures)
    message(FATAL_ERROR "${PACKAGE}:\n${failures}Depends: ${depends}\nRecommends: ${recommends}")
endif()
