#include "ui/translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <utility>

namespace tavrel::ui {
namespace {

// Tavrel's catalogues are compiled in, one per language, as
// :/i18n/tavrel_de.qm and so on; Qt's come with Qt.
QString catalogueOf(const QString& language) { return QStringLiteral(":/i18n/tavrel_%1.qm").arg(language); }

// The translators installed now, Tavrel's and Qt's, kept so that a later
// call can take them out again.
struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed translators;
    return translators;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> translator) {
    if (slot != nullptr) {
        QCoreApplication::removeTranslator(slot.get());
    }
    slot = std::move(translator);
    if (slot != nullptr) {
        QCoreApplication::installTranslator(slot.get());
    }
}

} // namespace

QString speakLanguage(const QStringList& uiLanguages) {
    for (const QString& wanted : uiLanguages) {
        // "de-DE", "de_DE" and "de" alike: the catalogues are by language
        // alone.
        const auto* const end = std::find_if(wanted.cbegin(), wanted.cend(),
                                             [](QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('_'); });
        QString language = QString(wanted.cbegin(), end - wanted.cbegin()).toLower();
        if (language == QLatin1String("en")) {
            break;
        }
        auto own = std::make_unique<QTranslator>();
        if (!own->load(catalogueOf(language))) {
            continue;
        }
        replace(installed().own, std::move(own));
        // Qt's own texts (the buttons of a message box, an edit field's
        // menu) where Qt has a catalogue for the language.
        auto qt = std::make_unique<QTranslator>();
        const bool hasQt =
            qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        replace(installed().qt, hasQt ? std::move(qt) : nullptr);
        return language;
    }
    replace(installed().own, nullptr);
    replace(installed().qt, nullptr);
    return {};
}

} // namespace tavrel::ui
