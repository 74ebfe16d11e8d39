#include "assets.hpp"

#include <QFontDatabase>
#include <QStringList>

namespace tavrel::ui {
namespace {

// Liberation Sans (SIL Open Font License) is compiled in and stands in for
// the designed faces, so that every text fits its designed box wherever the
// program runs. Each face is registered the first time it is needed.
QString registeredFamily(const QString& resource) {
    const int id = QFontDatabase::addApplicationFont(resource);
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

QFont font(const QString& designedFamily, const QString& standIn, double pointSize, QFont::Weight weight) {
    QFont font;
    font.setFamilies({designedFamily, standIn});
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont captionFont() { return font(QStringLiteral("Franklin Gothic Medium"), boldStandIn(), 9.75, QFont::Bold); }

QFont headingFont() { return font(QStringLiteral("MS Sans Serif"), boldStandIn(), 9.75, QFont::Bold); }

QFont helpTextFont() { return font(QStringLiteral("MS Sans Serif"), regularStandIn(), 8.25, QFont::Normal); }

QIcon windowIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/tavrel-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icon/tavrel-32.png"), QSize(32, 32));
    return icon;
}

} // namespace tavrel::ui
