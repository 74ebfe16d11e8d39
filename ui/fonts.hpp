#pragma once

#include <QFont>

// The windows' fonts: the designed faces where the system has them, else
// the bundled Liberation Sans; in a language written in a CJK script, in
// Hebrew, Arabic or Persian, the texts' own faces, made for that language
// at build time.
namespace tavrel::ui {

// Reads the system's font families and registers the bundled faces that
// the designed fonts stand in with where the system lacks them, and the
// faces of the texts of the language spoken now (spokenLanguage). Run once
// the application exists and the language is chosen, before any widget
// does: every face registered while widgets exist sends each of them a
// font change.
void registerFonts();

// A font the window's design names (the main window's captions, the help
// window's headings) as it is shown: its family where the system has it,
// else the bundled face of its weight, a grotesque of similar width, or
// the language's own face where it has one; at 9.75 pt, the size every
// such font of the designs has, which the design files cannot hold (they
// take whole points).
[[nodiscard]] QFont shownFont(const QFont& designed);

// The help window's own font, for its instructions and its button: the
// family of its headings (designedFamily), regular, at 8.25 pt, whose
// lines fit the designed label heights.
[[nodiscard]] QFont helpTextFont(const QString& designedFamily);

// The main window's buttons' font: controlFont(), or at its size the
// language's own face where it has one, which draws every character of the
// buttons' words.
[[nodiscard]] QFont buttonFont();

// The "Error" box's font: the desktop's (desktop), or in a language with
// its own faces that face at the desktop's size, which draws the box's
// message and Qt's word for its button in the language's own glyph forms,
// whatever the system's fallback would choose for the process's locale.
[[nodiscard]] QFont messageFont(const QFont& desktop);

// The main window's own font for its fields, lists and buttons: the bundled
// sans-serif at 9 pt, in which the widest texts they hold ("1/1200",
// "ft/in", "12345.67", "Calculate") fit the designed boxes. It is the
// window's own so that a desktop's larger font cannot overflow them.
[[nodiscard]] QFont controlFont();

} // namespace tavrel::ui
