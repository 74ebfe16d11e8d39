// Prints the outcome of Calculate for every case of a fixed table, one line
// a case, so that the engine built by one toolchain can be compared with
// the same engine built by another, byte for byte:
//   find-1-24 "1/48" "?" "mm" "mm" "100" "50" -> writes "1/96" into ScaleOut
// The table is the fuzz corpus, then random cases from a fixed seed
// (random_cases.hpp). The program reads nothing and uses the standard
// library alone, so that it runs under Wine and a WASI runtime as it does
// natively.

#include "engine/calculate.hpp"
#include "fuzz/control_texts.hpp"
#include "tests/conformance/corpus_cases.hpp"
#include "tests/conformance/random_cases.hpp"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::uint64_t Seed = 20261213;
constexpr int RandomCaseCount = 6000;

// Printable ASCII as it is, but for the quote, the backslash, ";" and the
// brackets, which a CMake list would take apart; every other byte escaped,
// so that each line is plain ASCII on every system.
void appendQuoted(std::string& line, std::string_view text) {
    constexpr char Hex[] = "0123456789abcdef";
    line += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            line += '\\';
            line += c;
        } else if (byte >= 0x20 && byte < 0x7f && byte != ';' && byte != '[' && byte != ']') {
            line += c;
        } else {
            line += "\\x";
            line += Hex[byte >> 4U];
            line += Hex[byte & 0xfU];
        }
    }
    line += '"';
}

void printCase(std::string_view name, const tavrel::EntryTexts& texts) {
    std::string line(name);
    for (const auto& text : texts) {
        line += ' ';
        appendQuoted(line, text);
    }
    line += " -> ";
    line += tavrel::describe(tavrel::calculate(tavrel::Entries(texts)));
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

} // namespace

int main() {
    for (const auto& corpusCase : tavrel::conformance::corpusCases()) {
        printCase(corpusCase.name, tavrel::fuzz::controlTexts(corpusCase.input));
    }
    tavrel::conformance::RandomCases random(Seed);
    for (int i = 0; i < RandomCaseCount; ++i) {
        printCase("random-" + std::to_string(i), random.next());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
