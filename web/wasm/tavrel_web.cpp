// The engine's entry points for the page, exported from a WebAssembly
// reactor. Texts cross as UTF-8 bytes in the module's memory, addresses and
// lengths as 32-bit numbers:
//
//   the page                          the module
//   tavrel_entry(i, n) -> address     room for n bytes of the text of entry
//                                     control i (0..5, in the order of list
//                                     4 below), which the page fills
//   tavrel_calculate() -> address     Calculate on the six entries; at the
//                                     address five numbers: kind (0 writes,
//                                     1 fails), the control's name (address,
//                                     length), the text written or the
//                                     message (address, length)
//   tavrel_item(list, i) -> address   the list's item i as (address, length),
//                                     0 past its end: list 0 the scales both
//                                     scale lists offer, 1 what ScaleOut
//                                     offers after them, 2 the units, 3 the
//                                     unit both unit lists start at, 4 the
//                                     names of the six entry controls
//
// Everything the returned addresses point at stays as it is until the next
// call of tavrel_entry or tavrel_calculate.

#include "engine/calculate.hpp"
#include "engine/scale_entry.hpp"
#include "engine/units.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace {

// An address and a length, as the page reads them.
struct Text {
    std::uintptr_t address;
    std::size_t length;
};

Text textOf(std::string_view text) { return {reinterpret_cast<std::uintptr_t>(text.data()), text.size()}; }

struct Result {
    std::uint32_t kind;
    Text control;
    Text text;
};

// The page reads both as 32-bit numbers, in this order.
static_assert(sizeof(Text) == 2 * sizeof(std::uint32_t));
static_assert(sizeof(Result) == 5 * sizeof(std::uint32_t));

enum Kind : std::uint32_t { Writes = 0, Fails = 1 };

tavrel::EntryTexts entries;
tavrel::Outcome last;
Result result;
Text item;

constexpr std::array<std::string_view, 1> FindScale{tavrel::scale_entry::FindScale};
constexpr std::array<std::string_view, 1> StartUnit{tavrel::units::Millimetres};

// The names of the entry controls, in the order tavrel_entry numbers them.
constexpr std::array<std::string_view, tavrel::ControlCount> controlNames() {
    std::array<std::string_view, tavrel::ControlCount> names{};
    for (const tavrel::EntryControl& row : tavrel::EntryControls) {
        names.at(tavrel::indexOf(row.control)) = row.name;
    }
    return names;
}
constexpr auto ControlNames = controlNames();

} // namespace

extern "C" {

__attribute__((export_name("tavrel_entry"))) char* tavrel_entry(std::uint32_t index, std::size_t length) {
    if (index >= entries.size()) {
        return nullptr;
    }
    // Never shrinks its buffer: typing the same entries again allocates nothing.
    entries[index].resize(length);
    return entries[index].data();
}

__attribute__((export_name("tavrel_calculate"))) const Result* tavrel_calculate() {
    last = tavrel::calculate(tavrel::Entries(entries));
    if (const auto* write = std::get_if<tavrel::Write>(&last)) {
        result = {Writes, textOf(tavrel::nameOf(write->control)), textOf(write->text)};
    } else {
        const auto& failure = std::get<tavrel::Failure>(last);
        result = {Fails, textOf(tavrel::nameOf(failure.focus)), textOf(tavrel::messageOf(failure.kind))};
    }
    return &result;
}

__attribute__((export_name("tavrel_item"))) const Text* tavrel_item(std::uint32_t list, std::uint32_t index) {
    std::span<const std::string_view> items;
    switch (list) {
    case 0: items = tavrel::scale_entry::Listed; break;
    case 1: items = FindScale; break;
    case 2: items = tavrel::units::Listed; break;
    case 3: items = StartUnit; break;
    case 4: items = ControlNames; break;
    default: return nullptr;
    }
    if (index >= items.size()) {
        return nullptr;
    }
    item = textOf(items[index]);
    return &item;
}

} // extern "C"
