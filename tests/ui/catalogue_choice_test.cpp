// Which catalogue speaks the languages a user asks for: by language and
// region, Chinese by its script, a language by itself, English by none.
// The rows are tests/data/language_choice.json, which the page's rule runs
// too (tests/web/test_language_rule.py), compiled into this test.
#include "ui/translations.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace tavrel::ui;

class CatalogueChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheCatalogueUsersExpect_data() {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("catalogue");
        QFile file(QStringLiteral(":/data/language_choice.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("rows")).toArray();
        QVERIFY(!rows.isEmpty());
        for (const auto& row : rows) {
            QStringList asked;
            for (const auto& tag : row[QLatin1String("asked")].toArray()) {
                asked << tag.toString();
            }
            // English needs no catalogue: the rule gives none for it.
            QString speaks = row[QLatin1String("speaks")].toString();
            if (speaks == QLatin1String("en")) {
                speaks.clear();
            }
            QTest::newRow(qPrintable(asked.join(QLatin1Char(',')))) << asked << speaks;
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
