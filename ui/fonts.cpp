#include "ui/fonts.hpp"

#include "ui/resource_bytes.hpp"
#include "ui/translations.hpp"

#include <QFontDatabase>
#include <QHash>
#include <QLocale>
#include <QResource>
#include <QStringList>

namespace tavrel::ui {
namespace {

// The font families the system has. Listing them fills Qt's font database
// from fontconfig, which must come before a face of ours is registered: a
// database filled afterwards registers every application face a second
// time, and each registration reads the whole face.
const QStringList& systemFamilies() {
    static const QStringList families = QFontDatabase::families();
    return families;
}

// Liberation Sans (SIL Open Font License) is compiled in and stands in for
// the designed faces, so that every text fits its designed box wherever the
// program runs. Each face is registered once (registerFonts), straight
// from the program's own image of it: no copy is made.
QString registeredFamily(const QString& resourcePath) {
    systemFamilies();
    const int id = QFontDatabase::addApplicationFontFromData(bytesOf(QResource(resourcePath)));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("Liberation Sans") : families.first();
}

const QString& boldStandIn() {
    static const QString family = registeredFamily(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    return family;
}

const QString& regularStandIn() {
    static const QString family = registeredFamily(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    return family;
}

// A language's own faces for its texts, where the build made them: a
// subset of its script's face (a CJK one, Liberation Sans for Hebrew, an
// Arabic one) holding every character of the windows' texts in that
// language, the marks that set a quoted number's direction among them.
// Named as a font's only family, they draw those texts without Qt
// searching the system's fonts for a face that has the characters, and
// without mapping a whole face.
struct TextFaces {
    QString regular;
    QString bold;
    // Whether its texts must be shaped: an Arabic letter takes the form of
    // its place in the word, joined to its neighbours, which the window's
    // own font, drawing glyph by glyph where it can, would leave apart.
    bool shaped = false;

    [[nodiscard]] bool exist() const { return !regular.isEmpty(); }

    // font made to draw the language's texts as they must be drawn.
    [[nodiscard]] QFont shaping(QFont font) const {
        if (shaped) {
            font.setStyleStrategy(QFont::PreferDefault);
        }
        return font;
    }
};

// The faces of the language spoken now, registered when first asked for.
const TextFaces& textFaces() {
    static QHash<QString, TextFaces> registered;
    const QString language = spokenLanguage();
    auto found = registered.find(language);
    if (found == registered.end()) {
        const QString regular = QStringLiteral(":/fonts/tavrel-%1-regular.otf").arg(language);
        const QString bold = QStringLiteral(":/fonts/tavrel-%1-bold.otf").arg(language);
        TextFaces faces;
        if (!language.isEmpty() && QResource(regular).isValid() && QResource(bold).isValid()) {
            faces = {registeredFamily(regular), registeredFamily(bold),
                     QLocale(language).script() == QLocale::ArabicScript};
        }
        found = registered.insert(language, faces);
    }
    return *found;
}

// A font names one family only: given several, Qt asks fontconfig for the
// fallbacks of the first one the system lacks, and again for those of the
// one it uses, two searches through every installed font before the first
// frame. So the choice is made here: the designed face where the system has
// it, else the stand-in.
QString familyOf(const QString& designedFamily, const QString& standIn) {
    return systemFamilies().contains(designedFamily, Qt::CaseInsensitive) ? designedFamily : standIn;
}

QFont font(const QString& family, double pointSize, QFont::Weight weight) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

void registerFonts() {
    regularStandIn(); // the fields' and lists', and the buttons' and help texts' but in a language with its own faces
    if (!textFaces().exist()) {
        boldStandIn(); // the captions' and headings'
    }
}

QFont shownFont(const QFont& designed) {
    const bool bold = designed.weight() >= QFont::DemiBold;
    const TextFaces& own = textFaces();
    const QString family = own.exist() ? (bold ? own.bold : own.regular)
                                       : familyOf(designed.family(), bold ? boldStandIn() : regularStandIn());
    return own.shaping(font(family, 9.75, bold ? QFont::Bold : QFont::Normal));
}

QFont helpTextFont(const QString& designedFamily) {
    const TextFaces& own = textFaces();
    return font(own.exist() ? own.regular : familyOf(designedFamily, regularStandIn()), 8.25, QFont::Normal);
}

QFont buttonFont() {
    const TextFaces& own = textFaces();
    return own.exist() ? own.shaping(font(own.regular, 9, QFont::Normal)) : controlFont();
}

QFont messageFont(const QFont& desktop) {
    const TextFaces& own = textFaces();
    if (!own.exist()) {
        return desktop;
    }
    QFont message = desktop;
    message.setFamilies({own.regular});
    return message;
}

QFont controlFont() {
    QFont controls = font(regularStandIn(), 9, QFont::Normal);
    // Numbers, units and the buttons' words need nothing of text shaping
    // (Latin, and no kerning between digits): drawn glyph by glyph, they
    // spare the start building HarfBuzz's shaping plan for one more face.
    // Text that does need shaping is still shaped.
    controls.setKerning(false);
    controls.setStyleStrategy(QFont::PreferNoShaping);
    return controls;
}

} // namespace tavrel::ui
