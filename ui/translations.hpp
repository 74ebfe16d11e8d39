#pragma once

#include <QString>
#include <QStringList>

namespace tavrel::ui {

// The codes of the catalogues compiled into the program: "de", "pt_BR", ...
[[nodiscard]] QStringList compiledCatalogues();

// The catalogue of catalogues (their codes: "de", "pt_BR", "zh_CN", ...)
// that speaks the language wanted ("de-AT", "pt_PT", "zh-Hant-HK", as a
// desktop or QLocale::uiLanguages() names it):
//   - the catalogue of its language and region where there is one;
//   - Chinese by its script: Traditional (zh_TW) for "Hant" and for
//     Taiwan, Hong Kong and Macau, Simplified (zh_CN) for the rest;
//   - else the catalogue of its language alone, or the one catalogue of
//     its language for a region ("pt" takes "pt_BR");
//   - "en" for English, which needs none;
//   - the empty text where none speaks it.
[[nodiscard]] QString catalogueFor(const QString& wanted, const QStringList& catalogues);

// The catalogue of catalogues that speaks the first of the languages asked
// for (most wanted first) that one of them speaks (catalogueFor); the
// empty text where English comes first, or none speaks any:
//   chosenCatalogue({"de-AT", "en"}, {"de", "ja"})    -> "de"
//   chosenCatalogue({"en-GB", "de"}, {"de", "ja"})    -> ""
//   chosenCatalogue({"sv", "zh-HK"}, {"zh_CN", "zh_TW"}) -> "zh_TW"
[[nodiscard]] QString chosenCatalogue(const QStringList& asked, const QStringList& catalogues);

// Speaks the first of the user's languages (most wanted first, as
// QLocale::uiLanguages() gives them: "de-DE", "de", "en-US", ...) that
// Tavrel has a catalogue for (chosenCatalogue): its own texts and Qt's
// standard ones in that language. English, or an English variant wanted
// before any other language, loads nothing: the texts stand as they are
// written. Returns the catalogue's code ("de", "zh_TW"), or the empty text
// for English. Run before any window is made; a later call replaces the
// earlier one's catalogues.
QString speakLanguage(const QStringList& uiLanguages);

// The code of the catalogue spoken now ("ja"), or the empty text for
// English.
[[nodiscard]] QString spokenLanguage();

} // namespace tavrel::ui
