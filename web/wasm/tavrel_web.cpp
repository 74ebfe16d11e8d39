// The engine's entry points for the page, exported from a WebAssembly
// reactor. Texts cross as UTF-8 bytes in the module's memory, each as an
// address and a length; everything else the page learns by name from the
// module's description of itself:
//
//   the page                          the module
//   tavrel_interface() -> address     a JSON text, read once:
//   tavrel_interface_length()           {"lists": {"scales": [...], ...},
//                                        "failures": [{"kind": ..., "message": ...}, ...],
//                                        "failureContext": "Failure"}
//                                     (the lists of Lists below; the failures
//                                     in the order of FailureKind, and the
//                                     catalogue context of their messages)
//   tavrel_entry(i, n) -> address     room for n bytes of the text of entry
//                                     control i (lists.controls[i]), which
//                                     the page fills
//   tavrel_calculate() -> writes      Calculate on the six entries: true
//                                     when it writes a text, false when it
//                                     fails
//   tavrel_control()                  the control written or at fault, as
//                                     its index in lists.controls
//   tavrel_failure()                  why it failed, as an index in failures
//   tavrel_text() -> address,         the text written
//   tavrel_text_length()
//
// Everything the returned addresses point at stays as it is until the next
// call of tavrel_entry or tavrel_calculate.

#include "engine/calculate.hpp"
#include "engine/failures.hpp"
#include "engine/scale_entry.hpp"
#include "engine/units.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace {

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

struct List {
    std::string_view name;
    std::span<const std::string_view> items;
};

// The lists the page fills its controls from, and the names of the
// controls themselves.
constexpr std::array<List, 5> Lists{{
    {"scales", tavrel::scale_entry::Listed}, // both scale lists
    {"findScale", FindScale},                // what ScaleOut offers after them
    {"units", tavrel::units::Listed},        // both unit lists
    {"startUnit", StartUnit},                // the unit both unit lists start at
    {"controls", ControlNames},
}};

// A text stands in JSON between quotes as it is unless it holds a quote,
// a backslash or a control character, which none of the engine's do.
constexpr bool plain(std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

static_assert([] {
    for (const List& list : Lists) {
        if (!plain(list.name) || !std::all_of(list.items.begin(), list.items.end(), plain)) {
            return false;
        }
    }
    return std::all_of(
               tavrel::FailureTexts.begin(), tavrel::FailureTexts.end(),
               [](const tavrel::FailureText& failure) { return plain(failure.name) && plain(failure.message); }) &&
           plain(tavrel::FailureContext);
}());

void appendQuoted(std::string& json, std::string_view text) {
    json += '"';
    json += text;
    json += '"';
}

std::string describe() {
    std::string json = "{\"lists\":{";
    for (const List& list : Lists) {
        if (&list != Lists.data()) {
            json += ',';
        }
        appendQuoted(json, list.name);
        json += ":[";
        for (const std::string_view& item : list.items) {
            if (&item != list.items.data()) {
                json += ',';
            }
            appendQuoted(json, item);
        }
        json += ']';
    }
    json += "},\"failures\":[";
    for (const tavrel::FailureText& failure : tavrel::FailureTexts) {
        if (&failure != tavrel::FailureTexts.data()) {
            json += ',';
        }
        json += "{\"kind\":";
        appendQuoted(json, failure.name);
        json += ",\"message\":";
        appendQuoted(json, failure.message);
        json += '}';
    }
    json += "],\"failureContext\":";
    appendQuoted(json, tavrel::FailureContext);
    json += '}';
    return json;
}

const std::string& description() {
    static const std::string described = describe();
    return described;
}

tavrel::EntryTexts entries;
tavrel::Outcome last;

} // namespace

extern "C" {

__attribute__((export_name("tavrel_interface"))) const char* tavrel_interface() { return description().data(); }

__attribute__((export_name("tavrel_interface_length"))) std::size_t tavrel_interface_length() {
    return description().size();
}

__attribute__((export_name("tavrel_entry"))) char* tavrel_entry(std::uint32_t index, std::size_t length) {
    if (index >= entries.size()) {
        return nullptr;
    }
    // Never shrinks its buffer: typing the same entries again allocates nothing.
    entries[index].resize(length);
    return entries[index].data();
}

__attribute__((export_name("tavrel_calculate"))) bool tavrel_calculate() {
    last = tavrel::calculate(tavrel::Entries(entries));
    return std::holds_alternative<tavrel::Write>(last);
}

__attribute__((export_name("tavrel_control"))) std::uint32_t tavrel_control() {
    const auto* write = std::get_if<tavrel::Write>(&last);
    return static_cast<std::uint32_t>(
        tavrel::indexOf(write != nullptr ? write->control : std::get<tavrel::Failure>(last).focus));
}

__attribute__((export_name("tavrel_failure"))) std::uint32_t tavrel_failure() {
    const auto* failure = std::get_if<tavrel::Failure>(&last);
    // Past the end of failures when the run wrote.
    return static_cast<std::uint32_t>(failure != nullptr ? static_cast<std::size_t>(failure->kind)
                                                         : tavrel::FailureKindCount);
}

__attribute__((export_name("tavrel_text"))) const char* tavrel_text() {
    const auto* write = std::get_if<tavrel::Write>(&last);
    return write != nullptr ? write->text.data() : nullptr;
}

__attribute__((export_name("tavrel_text_length"))) std::size_t tavrel_text_length() {
    const auto* write = std::get_if<tavrel::Write>(&last);
    return write != nullptr ? write->text.size() : 0;
}

} // extern "C"
