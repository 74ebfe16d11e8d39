#pragma once

#include <span>
#include <string_view>

namespace tavrel::conformance {

// A fuzz corpus file, built into the program so that it runs the same
// under every toolchain's launcher without a file system.
struct CorpusCase {
    std::string_view name;  // its path under fuzz/corpus/: "find-1-24", "learned/0a1b..."
    std::string_view input; // its bytes, six lines as fuzz/control_texts.hpp reads them
};

// Every file of the corpus, in the order of their names.
[[nodiscard]] std::span<const CorpusCase> corpusCases() noexcept;

} // namespace tavrel::conformance
