#pragma once

#include <string>
#include <string_view>

namespace tavrel {

// The six entry controls of the main window, by their own names.
enum class Control { ScaleIn, ScaleOut, UnitsIn, UnitsOut, ValueIn, ValueOut };

// The few operations the Calculate command needs on the main window.
// The Qt window implements it for real; tests implement it with a model
// that records every call.
class Form {
public:
    // The whole text as shown, UTF-8. A pick-only list gives its selected
    // item, or the empty text while none is selected.
    [[nodiscard]] virtual std::string text(Control control) const = 0;

    // Replaces the whole text. An editable list keeps its items.
    virtual void setText(Control control, std::string_view text) = 0;

    virtual void setFocus(Control control) = 0;

    // Lets the user type into ValueOut (it takes the second dimension when
    // the unknown scale is looked for).
    virtual void unlockValueOut() = 0;

    // Modal: returns when the user has dismissed the box.
    virtual void showMessage(std::string_view message) = 0;

protected:
    Form() = default;
    Form(const Form&) = default;
    Form& operator=(const Form&) = default;
    Form(Form&&) = default;
    Form& operator=(Form&&) = default;
    ~Form() = default;
};

} // namespace tavrel
