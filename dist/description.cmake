# The product description, held once in dist/description.txt and written
# by the build into the Debian package (cmake/Packaging.cmake), the manual
# page and the AppStream metainfo (dist/CMakeLists.txt).

set(TAVREL_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description.txt)

# The description's paragraphs, set apart by an empty line, without the
# file's opening lines of #. A change to the file configures the build
# again.
function(tavrel_description out_var)
    file(READ ${TAVREL_DESCRIPTION_FILE} text)
    string(REGEX REPLACE "^(#[^\n]*\n)+" "" text "${text}")
    string(STRIP "${text}" text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAVREL_DESCRIPTION_FILE})
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# As the body of a manual page's section: paragraphs apart by .PP, each
# line safe from roff's requests and escapes.
function(tavrel_description_roff out_var)
    tavrel_description(text)
    string(REPLACE "\\" "\\e" text "${text}")
    # A line that begins with . or ' would be read as a request.
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    string(REGEX REPLACE "\n[ \t]*\n" "\n.PP\n" text "${text}")
    # Each sentence on a line of its own, as roff wants to space sentences.
    string(REGEX REPLACE "\\. +([A-Z])" ".\n\\1" text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# As the <p> elements of an AppStream <description>, indented as it is in
# the metainfo.
function(tavrel_description_xml out_var)
    tavrel_description(text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(ASCII 30 between) # stands for a paragraph break while lines are indented
    string(REGEX REPLACE "\n[ \t]*\n" "${between}" text "${text}")
    string(REPLACE "\n" "\n      " text "${text}")
    string(REPLACE "${between}" "\n    </p>\n    <p>\n      " text "${text}")
    set(${out_var} "    <p>\n      ${text}\n    </p>" PARENT_SCOPE)
endfunction()
