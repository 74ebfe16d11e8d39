// Which catalogue speaks the languages a user asks for: by language and
// region, Chinese by its script, a language by itself, English by none.
// The rows are tests/data/language_choice.json's, which the page's rule
// runs too (tests/web/test_language_rule.py).
#include "tests/language_choice.hpp"
#include "ui/translations.hpp"
#include "window_test_support.hpp"

#include <QTest>

using namespace tavrel::ui;

class CatalogueChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheCatalogueUsersExpect_data() {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("catalogue");
        for (const auto& row : tavrel::language_choice::Rows) {
            const QString asked = tavrel::test::qtText(row.asked);
            // English needs no catalogue: the rule gives none for it.
            const QString speaks = row.speaks == "en" ? QString() : tavrel::test::qtText(row.speaks);
            QTest::newRow(qPrintable(asked)) << asked.split(QLatin1Char(',')) << speaks;
        }
    }
    void choosesTheCatalogueUsersExpect() {
        QFETCH(QStringList, asked);
        QFETCH(QString, catalogue);
        QCOMPARE(chosenCatalogue(asked, compiledCatalogues()), catalogue);
    }

    // Without a catalogue of its own region or of its language alone, a
    // language with several regional catalogues has none.
    void aLanguageOfSeveralRegionsIsNotGuessed() {
        QCOMPARE(catalogueFor(QStringLiteral("pt"), {"pt_BR", "pt_AO"}), QString());
        QCOMPARE(catalogueFor(QStringLiteral("zh-TW"), {"zh_CN"}), QString());
    }

    // English asked for by name is English, not a language without a
    // catalogue, whatever comes after it.
    void englishIsNamedAsSuch() {
        QCOMPARE(catalogueFor(QStringLiteral("en-GB"), compiledCatalogues()), QStringLiteral("en"));
        QCOMPARE(catalogueFor(QStringLiteral("sv-SE"), compiledCatalogues()), QString());
    }
};

QTEST_APPLESS_MAIN(CatalogueChoiceTest)
#include "catalogue_choice_test.moc"
