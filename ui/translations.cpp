#include "ui/translations.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <utility>

namespace tavrel::ui {
namespace {

// Tavrel's catalogues are compiled in, one per language, as
// :/i18n/tavrel_de.qm, :/i18n/tavrel_zh_TW.qm and so on; Qt's come with Qt,
// named by the same codes.
QString catalogueOf(const QString& code) { return QStringLiteral(":/i18n/tavrel_%1.qm").arg(code); }

// The catalogue of catalogues whose code is code, whatever its case.
QString named(const QStringList& catalogues, const QString& code) {
    const auto found = std::find_if(catalogues.cbegin(), catalogues.cend(), [&code](const QString& catalogue) {
        return catalogue.compare(code, Qt::CaseInsensitive) == 0;
    });
    return found != catalogues.cend() ? *found : QString();
}

// The translators installed now, Tavrel's and Qt's, kept so that a later
// call can take them out again.
struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QString code;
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

QStringList compiledCatalogues() {
    QStringList codes = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tavrel_*.qm")});
    for (QString& code : codes) {
        code = code.mid(7).chopped(3); // tavrel_pt_BR.qm: pt_BR
    }
    return codes;
}

QString catalogueFor(const QString& wanted, const QStringList& catalogues) {
    // "zh-Hant-HK", "pt_BR" or "de_DE.UTF-8@euro": the tag's subtags, in
    // lower case, without a character set or a modifier.
    QString tag = wanted.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList subtags = tag.toLower().split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (subtags.isEmpty()) {
        return {};
    }
    const QString& language = subtags.first();
    if (language == QLatin1String("en")) {
        return QStringLiteral("en");
    }
    QString script;
    QString region;
    for (const QString& subtag : subtags.mid(1)) {
        QString& kind = subtag.size() == 4 ? script : region;
        if (kind.isEmpty()) {
            kind = subtag;
        }
    }
    if (language == QLatin1String("zh")) {
        const bool traditional =
            script.isEmpty()
                ? QStringList{QStringLiteral("tw"), QStringLiteral("hk"), QStringLiteral("mo")}.contains(region)
                : script == QLatin1String("hant");
        return named(catalogues, traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN"));
    }
    if (!region.isEmpty()) {
        if (QString found = named(catalogues, language + QLatin1Char('_') + region); !found.isEmpty()) {
            return found;
        }
    }
    if (QString found = named(catalogues, language); !found.isEmpty()) {
        return found;
    }
    QStringList regional;
    for (const QString& catalogue : catalogues) {
        if (catalogue.startsWith(language + QLatin1Char('_'), Qt::CaseInsensitive)) {
            regional << catalogue;
        }
    }
    return regional.size() == 1 ? regional.first() : QString();
}

QString chosenCatalogue(const QStringList& asked, const QStringList& catalogues) {
    for (const QString& wanted : asked) {
        QString code = catalogueFor(wanted, catalogues);
        if (code == QLatin1String("en")) {
            return {};
        }
        if (!code.isEmpty()) {
            return code;
        }
    }
    return {};
}

QString speakLanguage(const QStringList& uiLanguages) {
    QString code = chosenCatalogue(uiLanguages, compiledCatalogues());
    auto own = std::make_unique<QTranslator>();
    if (code.isEmpty() || !own->load(catalogueOf(code))) {
        replace(installed().own, nullptr);
        replace(installed().qt, nullptr);
        installed().code.clear();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        return {};
    }
    // The windows read in the direction the language is written. Set here,
    // not left to Qt's own catalogue (which names it too), so that a
    // language Qt has no catalogue for reads its way as well.
    QGuiApplication::setLayoutDirection(QLocale(code).textDirection());
    replace(installed().own, std::move(own));
    // Qt's own texts (the buttons of a message box, an edit field's menu)
    // where Qt has a catalogue for the language.
    auto qt = std::make_unique<QTranslator>();
    const bool hasQt = qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    replace(installed().qt, hasQt ? std::move(qt) : nullptr);
    installed().code = code;
    return code;
}

QString spokenLanguage() { return installed().code; }

} // namespace tavrel::ui
