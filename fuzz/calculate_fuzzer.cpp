// libFuzzer entry point for the Calculate command: the input becomes the six
// control texts (see control_texts.hpp), calculate runs on them, and any
// outcome that breaks the rules of calculate_invariant.hpp aborts with the
// texts and the outcome. An exception escaping calculate aborts too.

#include "engine/calculate.hpp"
#include "engine/controls.hpp"
#include "fuzz/calculate_invariant.hpp"
#include "fuzz/control_texts.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Texts may hold any byte; show the unprintable ones as \xNN.
std::string printable(std::string_view text) {
    constexpr std::string_view hex = "0123456789abcdef";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += hex[byte >> 4U];
            shown += hex[byte & 0xfU];
        }
    }
    return shown;
}

[[noreturn]] void reportAndAbort(const tavrel::EntryTexts& texts, const tavrel::Outcome& outcome,
                                 const std::string& violation) {
    std::fprintf(stderr, "Calculate broke its rules: %s\n", violation.c_str());
    for (const tavrel::EntryControl& control : tavrel::EntryControls) {
        std::fprintf(stderr, "  %-8s \"%s\"\n", std::string(control.name).c_str(),
                     printable(texts.at(tavrel::indexOf(control.control))).c_str());
    }
    std::fprintf(stderr, "  it %s\n", printable(tavrel::describe(outcome)).c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // libFuzzer hands bytes; the engine reads UTF-8 texts, and any byte
    // sequence is a possible one.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto texts = tavrel::fuzz::controlTexts(input);
    const auto entries = tavrel::Entries(texts);
    const tavrel::Outcome outcome = tavrel::calculate(entries);
    if (const auto violation = tavrel::fuzz::violationOf(entries, outcome); !violation.empty()) {
        reportAndAbort(texts, outcome, violation);
    }
    return 0;
}
