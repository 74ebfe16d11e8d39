// The main window in the looks that desktops give it: a dark colour
// scheme, a larger desktop font, and (run again under QT_SCALE_FACTOR 1.5
// and 2) high-density screens. Captions stay legible on the photograph,
// everything on an opaque background follows the theme, every text the
// controls hold fits their designed boxes, in every language Tavrel
// speaks, and the photograph is the rendering made for the screen's
// density.
#include "ui/converter.hpp"
#include "ui/help_form.hpp"
#include "ui/translations.hpp"
#include "window_test_support.hpp"

#include "engine/scale_entry.hpp"
#include "engine/units.hpp"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

using namespace tavrel::ui;
using namespace tavrel::test;

namespace {

// A dark scheme as desktops ship them: light text on dark surfaces.
QPalette darkPalette() {
    QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    return palette;
}

// How light the pixels that carry a widget's text are: the lightest of the
// pixels it paints opaquely, on a transparent picture of it alone; -1 when
// it paints none.
int lightestTextPixel(QWidget* widget, int* count) {
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int lightest = -1;
    *count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() > 200) {
                ++*count;
                lightest = std::max(lightest, pixel.lightness());
            }
        }
    }
    return lightest;
}

// QLineEdit keeps 2 pixels between its contents rectangle and its text on
// either side, and draws a cursor of 1 pixel after a text typed to its end.
constexpr int LineEditMargin = 2;
constexpr int CursorWidth = 1;

// The width a line edit has for its text, from its style's contents
// rectangle, as the line edit itself works it out.
int textRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    return contents.width() - 2 * LineEditMargin - CursorWidth;
}

// The width a pick-only list has for the item it shows: its style's edit
// field, less the pixel on either side that the label is drawn inside.
int textRoom(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.currentText = list->currentText();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    return field.width() - 2;
}

int textRoom(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// The width the text takes in the control's font: its natural width, or,
// where a rasteriser with full hinting rounds each glyph's advance up to a
// whole pixel, the sum of those.
int advance(const QWidget* control, const QString& text) {
    const QFontMetricsF metrics(control->font());
    double hinted = 0;
    for (const QChar c : text) {
        hinted += std::ceil(metrics.horizontalAdvance(c));
    }
    return static_cast<int>(std::max(std::ceil(metrics.horizontalAdvance(text)), hinted));
}

// Whether a one-line label's text lies whole in its box: as wide as its
// advance, and its ink, not only its line, within the box's height, placed
// as the label places the line (a CJK face's line is taller than a Latin
// caption's designed box, its ink is not). The ink is the text drawn as the
// label draws it, at the screen's density, on a picture with room around;
// a pixel it covers less than half is the edge's smoothing, whose loss no
// one sees (the CJK captions' lowest row, an "É"'s top at 1.5).
bool inkFits(const QLabel* label) {
    const QFontMetricsF metrics(label->font());
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    const double room = label->contentsRect().height();
    const double lineTop = vertical == Qt::AlignTop      ? 0.0
                           : vertical == Qt::AlignBottom ? room - metrics.height()
                                                         : (room - metrics.height()) / 2;
    const double ratio = label->devicePixelRatioF();
    const double margin = room;
    QImage picture(QSize(qCeil(metrics.horizontalAdvance(label->text()) + 2), qCeil(room + 2 * margin)) * ratio,
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setFont(label->font());
        painter.drawText(QPointF(0, margin + lineTop + metrics.ascent()), label->text());
    }
    int first = picture.height();
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (std::any_of(row, row + picture.width(), [](QRgb pixel) { return qAlpha(pixel) >= 128; })) {
            first = std::min(first, y);
            last = y;
        }
    }
    return metrics.horizontalAdvance(label->text()) <= label->contentsRect().width() && first / ratio >= margin &&
           (last + 1) / ratio <= margin + room;
}

// Whether the face a font names draws every character of text, itself:
// QFontMetrics would answer for its fallbacks as well.
bool drawnByItsFace(const QFont& font, const QString& text) {
    const QRawFont face = QRawFont::fromFont(font);
    const QList<uint> characters = text.toUcs4();
    return face.isValid() && std::all_of(characters.begin(), characters.end(),
                                         [&face](uint character) { return face.supportsCharacter(character); });
}

} // namespace

class DesktopLooksTest : public QObject, MainWindowFixture {
    Q_OBJECT

    QFont desktopFont_;
    QPalette desktopPalette_;

private slots:
    void initTestCase() {
        setUpApplication();
        desktopFont_ = QApplication::font();
        desktopPalette_ = QApplication::palette();
    }
    void cleanup() {
        window.reset();
        QApplication::setFont(desktopFont_);
        QApplication::setPalette(desktopPalette_);
    }

    void captionsStayDarkOnADarkTheme() {
        QApplication::setPalette(darkPalette());
        openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (const char* name : {"ScaleInLabel", "ScaleOutLabel", "ValueInLabel", "ValueOutLabel"}) {
            int textPixels = 0;
            const int lightest = lightestTextPixel(controlOf<QLabel>(*window, name), &textPixels);
            QVERIFY2(textPixels > 30, name);
            QVERIFY2(lightest < 90, qPrintable(QStringLiteral("%1: text lightness %2").arg(name).arg(lightest)));
        }
        // The fields and buttons lie on their own opaque backgrounds and
        // follow the theme.
        const QPalette dark = darkPalette();
        QCOMPARE(ValueIn->palette().color(QPalette::Base), dark.color(QPalette::Base));
        QCOMPARE(ValueIn->palette().color(QPalette::Text), dark.color(QPalette::Text));
        QCOMPARE(ScaleIn->palette().color(QPalette::Button), dark.color(QPalette::Button));
        QCOMPARE(Run->palette().color(QPalette::ButtonText), dark.color(QPalette::ButtonText));
    }

    void theHelpWindowFollowsTheTheme() {
        QApplication::setPalette(darkPalette());
        HelpForm help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QImage picture = help.grab().toImage();
        QCOMPARE(picture.pixelColor(3, 3), darkPalette().color(QPalette::Window));
        int textPixels = 0;
        auto* instructions = help.findChild<QLabel*>(QStringLiteral("Label1"));
        instructions->setAutoFillBackground(false); // only its text, on a transparent picture
        const int lightest = lightestTextPixel(instructions, &textPixels);
        QVERIFY(textPixels > 30);
        QVERIFY2(lightest > 200, qPrintable(QString::number(lightest)));
    }

    void everyTextFitsItsBox_data() {
        QTest::addColumn<double>("desktopPoints");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        for (const double points : {9.0, 10.0, 11.0, 12.0}) {
            const auto row = [points](std::string_view control, std::string_view text) {
                QTest::addRow("%s %s at %g pt", qPrintable(qtText(control)), qPrintable(qtText(text)), points)
                    << points << qtText(control) << qtText(text);
            };
            // Whatever the engine lists.
            for (const char* list : {"ScaleIn", "ScaleOut"}) {
                for (const std::string_view scale : tavrel::scale_entry::Listed) {
                    row(list, scale);
                }
            }
            row("ScaleOut", tavrel::scale_entry::FindScale);
            for (const char* list : {"UnitsIn", "UnitsOut"}) {
                for (const std::string_view unit : tavrel::units::Listed) {
                    row(list, unit);
                }
            }
            for (const char* field : {"ValueIn", "ValueOut"}) {
                row(field, "12345.67");
                row(field, "-1234.56");
            }
            for (const auto& [button, text] : tavrel::shown::Buttons) {
                row(button, text);
            }
        }
    }
    void everyTextFitsItsBox() {
        QFETCH(double, desktopPoints);
        QFETCH(QString, control);
        QFETCH(QString, text);
        // As a platform theme does, before any window is made.
        QFont desktop = QApplication::font();
        desktop.setPointSizeF(desktopPoints);
        QApplication::setFont(desktop);
        openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        int room = 0;
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            if (list->isEditable()) {
                list->setEditText(text);
                room = textRoom(list->lineEdit());
            } else {
                list->setCurrentText(text);
                QCOMPARE(list->currentText(), text);
                room = textRoom(list);
            }
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            field->setText(text);
            room = textRoom(field);
        } else {
            auto* button = qobject_cast<QPushButton*>(widget);
            QCOMPARE(button->text(), text);
            room = textRoom(button);
        }
        const int needed = advance(widget, text);
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("needs %1 px, has %2").arg(needed).arg(room)));
        QVERIFY(QFontMetricsF(widget->font()).height() <= widget->height() - 4);
    }

    // Every caption, button and instruction of both windows whole in its
    // designed box, in each language Tavrel has a catalogue for.
    void everyTranslationFitsItsBox_data() {
        QTest::addColumn<QString>("language");
        const QStringList languages = compiledCatalogues();
        QVERIFY(!languages.isEmpty());
        for (const QString& language : languages) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyTranslationFitsItsBox() {
        QFETCH(QString, language);
        QCOMPARE(speakLanguage({language}), language);
        openWindow();
        HelpForm help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QStringList cut;
        QStringList fallingBack;
        for (const QWidget* window : {static_cast<QWidget*>(this->window.get()), static_cast<QWidget*>(&help)}) {
            for (const auto* label : window->findChildren<QLabel*>()) {
                if (label->text().isEmpty()) {
                    continue; // the photograph
                }
                const bool whole =
                    label->wordWrap() ? label->heightForWidth(label->width()) <= label->height() : inkFits(label);
                if (!whole) {
                    cut << label->objectName() + QStringLiteral(": ") + label->text();
                }
                if (!drawnByItsFace(label->font(), label->text())) {
                    fallingBack << label->objectName() + QStringLiteral(": ") + label->text();
                }
            }
            for (const auto* button : window->findChildren<QPushButton*>()) {
                if (advance(button, button->text()) > textRoom(button)) {
                    cut << button->objectName() + QStringLiteral(": ") + button->text();
                }
                if (!drawnByItsFace(button->font(), button->text())) {
                    fallingBack << button->objectName() + QStringLiteral(": ") + button->text();
                }
            }
        }
        speakLanguage({});
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // Nothing left for a fallback face, which Qt would search the
        // system's fonts for at start.
        QVERIFY2(fallingBack.isEmpty(), qPrintable(fallingBack.join(QLatin1Char('\n'))));
    }

    void showsThePhotographMadeForTheScreen() {
        openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const auto* photo = controlOf<QLabel>(*window, "F4N");
        const bool doubled = window->devicePixelRatioF() > 1.0;
        const QPixmap shown = photo->pixmap();
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(584, 400));
        QCOMPARE(shown.devicePixelRatio(), doubled ? 2.0 : 1.0);
        const QImage decoded(QStringLiteral(TAVREL_PHOTO_DIR) +
                             (doubled ? QStringLiteral("/apron-jet@2x.jpg") : QStringLiteral("/apron-jet.jpg")));
        QVERIFY(!decoded.isNull());
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), decoded.convertToFormat(QImage::Format_RGB32));
        // Every logical pixel of the window is the same size as at scale 1.
        QCOMPARE(window->size(), QSize(559, 401));
    }
};

QTEST_MAIN(DesktopLooksTest)
#include "desktop_looks_test.moc"
