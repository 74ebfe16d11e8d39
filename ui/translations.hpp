#pragma once

#include <QString>
#include <QStringList>

namespace tavrel::ui {

// Speaks the first of the user's languages (most wanted first, as
// QLocale::uiLanguages() gives them: "de-DE", "de", "en-US", ...) that
// Tavrel has a catalogue for: its own texts and Qt's standard ones in that
// language. English, or an English variant wanted before any other
// language, loads nothing: the texts stand as they are written.
// Returns the catalogue's language ("de"), or the empty text for English.
// Run before any window is made; a later call replaces the earlier one's
// catalogues.
QString speakLanguage(const QStringList& uiLanguages);

} // namespace tavrel::ui
