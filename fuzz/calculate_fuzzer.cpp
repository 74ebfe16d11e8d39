// libFuzzer entry point for the Calculate command: the input becomes the six
// control texts (see control_texts.hpp), Run_Click runs on a recording form,
// and any run that breaks the rules of calculate_invariant.hpp aborts with
// the texts that broke them. An exception escaping Run_Click aborts too.

#include "engine/calculate.hpp"
#include "fuzz/calculate_invariant.hpp"
#include "fuzz/control_texts.hpp"
#include "fuzz/recording_form.hpp"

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

[[noreturn]] void reportAndAbort(const tavrel::fuzz::ControlTexts& texts, const std::string& violation) {
    constexpr const char* names[] = {"ScaleIn", "ScaleOut", "UnitsIn", "UnitsOut", "ValueIn", "ValueOut"};
    std::fprintf(stderr, "Calculate broke its rules: %s\n", violation.c_str());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::fprintf(stderr, "  %-8s \"%s\"\n", names[i], printable(texts.at(i)).c_str());
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // libFuzzer hands bytes; the engine reads UTF-8 texts, and any byte
    // sequence is a possible one.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto texts = tavrel::fuzz::controlTexts(input);
    tavrel::fuzz::RecordingForm form(texts);
    tavrel::Run_Click(form);
    if (const auto violation = tavrel::fuzz::violationOf(texts, form.calls()); !violation.empty()) {
        reportAndAbort(texts, violation);
    }
    return 0;
}
