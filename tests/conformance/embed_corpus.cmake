# Writes the fuzz corpus as C++ source, a char array a file:
#   cmake -DCORPUS=fuzz/corpus -DOUTPUT=corpus_cases.cpp -P embed_corpus.cmake
# Each byte goes in as a hexadecimal escape, so that any byte, a NUL or an
# invalid UTF-8 sequence among them, arrives unchanged, and arrays rather
# than string literals, which compilers need not take beyond 64 KiB.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CORPUS}" "${CORPUS}/*")
list(SORT files)
set(arrays "")
set(cases "")
set(index 0)
foreach(file IN LISTS files)
    file(SIZE "${CORPUS}/${file}" size)
    if(size EQUAL 0)
        string(APPEND cases "    {\"${file}\"sv, {}},\n")
        continue()
    endif()
    file(READ "${CORPUS}/${file}" bytes HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
    string(APPEND arrays "constexpr char Input${index}[] = {${bytes}};\n")
    string(APPEND cases "    {\"${file}\"sv, {Input${index}, sizeof Input${index}}},\n")
    math(EXPR index "${index} + 1")
endforeach()

set(source "// Made by tests/conformance/embed_corpus.cmake from fuzz/corpus; not edited by hand.\n")
string(APPEND source "#include \"tests/conformance/corpus_cases.hpp\"\n\n")
string(APPEND source "namespace tavrel::conformance {\nnamespace {\n\nusing namespace std::string_view_literals;\n\n")
string(APPEND source "${arrays}\nconstexpr CorpusCase Cases[] = {\n${cases}};\n\n} // namespace\n\n")
string(APPEND source "std::span<const CorpusCase> corpusCases() noexcept { return Cases; }\n\n")
string(APPEND source "} // namespace tavrel::conformance\n")
file(WRITE "${OUTPUT}.new" "${source}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
