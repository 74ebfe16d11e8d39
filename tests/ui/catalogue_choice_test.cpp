// Which catalogue speaks the language a desktop asks for (catalogueFor):
// by language and region, Chinese by its script, a language by itself,
// English by none. The same cases hold for the page (tests/web).
#include "ui/translations.hpp"

#include <QTest>

using namespace tavrel::ui;

namespace {

// The catalogues of a program that speaks these languages.
const QStringList Catalogues{"cs", "de", "es",    "fr", "hu", "it", "ja",    "ko",
                             "nl", "pl", "pt_BR", "ru", "tr", "uk", "zh_CN", "zh_TW"};

} // namespace

class CatalogueChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheCatalogueUsersExpect_data() {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("catalogue");
        const auto row = [](const char* wanted, const char* catalogue) {
            QTest::newRow(wanted) << QString::fromLatin1(wanted) << QString::fromLatin1(catalogue);
        };
        row("de", "de");
        row("de-AT", "de");
        row("de_DE.UTF-8", "de");
        row("de_DE@euro", "de");
        row("pt-BR", "pt_BR");
        row("pt_BR", "pt_BR");
        row("pt-PT", "pt_BR");
        row("pt", "pt_BR");
        row("zh", "zh_CN");
        row("zh-CN", "zh_CN");
        row("zh_CN.UTF-8", "zh_CN");
        row("zh-SG", "zh_CN");
        row("zh-Hans", "zh_CN");
        row("zh-Hans-CN", "zh_CN");
        row("zh-TW", "zh_TW");
        row("zh_TW", "zh_TW");
        row("zh-HK", "zh_TW");
        row("zh-MO", "zh_TW");
        row("zh-Hant", "zh_TW");
        row("zh-Hant-HK", "zh_TW");
        row("zh-Hans-TW", "zh_CN");
        row("ko-KR", "ko");
        row("TR", "tr");
        row("tr-TR", "tr");
        row("uk-UA", "uk");
        row("ru_RU.UTF-8", "ru");
        row("en", "en");
        row("en-GB", "en");
        row("sv-SE", "");
        row("", "");
    }
    void choosesTheCatalogueUsersExpect() {
        QFETCH(QString, wanted);
        QFETCH(QString, catalogue);
        QCOMPARE(catalogueFor(wanted, Catalogues), catalogue);
    }

    // Without a catalogue of its own region or of its language alone, a
    // language with several regional catalogues has none.
    void aLanguageOfSeveralRegionsIsNotGuessed() {
        QCOMPARE(catalogueFor(QStringLiteral("pt"), {"pt_BR", "pt_AO"}), QString());
        QCOMPARE(catalogueFor(QStringLiteral("zh-TW"), {"zh_CN"}), QString());
    }
};

QTEST_APPLESS_MAIN(CatalogueChoiceTest)
#include "catalogue_choice_test.moc"
