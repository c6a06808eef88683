/*
 * Converts between stored Windows-style values and Qt types. Colours go both ways: system colour
 * indices become palette roles, and other values split into red, green and blue. Fonts go both
 * ways too, with point sizes converted through pixel sizes at 96 per inch. It also finds a style
 * name for the font dialog, registers substitutes for Windows font families, and encodes images to
 * bytes.
 */
#include "platform/gui/guiconvert.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>

namespace zl {
namespace {

// The Windows system colour indices that a stored file may hold, mapped to the
// nearest role of the application palette.
QColor systemColor(int index) {
    // The palette is read on each call, so stored system colours follow the current theme.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5:
        return palette.color(QPalette::Base); // clWindow
    case 8:
        return palette.color(QPalette::Text); // clWindowText
    case 13:
        return palette.color(QPalette::Highlight); // clHighlight
    case 14:
        return palette.color(QPalette::HighlightedText); // clHighlightText
    case 18:
        return palette.color(QPalette::ButtonText); // clBtnText
    case 7:
        return palette.color(QPalette::WindowText); // clMenuText
    case 4:
        return palette.color(QPalette::Window); // clMenu
    case 24:
        return palette.color(QPalette::ToolTipBase); // clInfoBk
    case 23:
        return palette.color(QPalette::ToolTipText); // clInfoText
    case 16:
        return palette.color(QPalette::Dark); // clBtnShadow
    case 20:
        return palette.color(QPalette::Light); // clBtnHighlight
    default:
        return palette.color(QPalette::Button); // clBtnFace and the rest
    }
}

} // namespace

QColor toQColor(int winColor) {
    if (wincolor::isSystemColor(winColor))
        return systemColor(winColor & 0xFF);
    return QColor(wincolor::red(winColor), wincolor::green(winColor), wincolor::blue(winColor));
}

int toWinColor(const QColor& color) {
    return wincolor::rgb(color.red(), color.green(), color.blue());
}

int pixelSizeFromPoints(int points) {
    // Points to pixels at 96 per 72, rounding 0.5 upward: 8 pt gives 804/72, which is 11 px. At
    // least 1 px, so zero or negative sizes still give a usable font.
    return qMax(1, (points * 96 + 36) / 72);
}

QFont toQFont(const FontSpec& spec) {
    QFont font(spec.name);
    // A pixel size keeps the on-screen size the same whatever the screen's dpi.
    font.setPixelSize(pixelSizeFromPoints(spec.size));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    return font;
}

FontSpec toFontSpec(const QFont& font, const FontSpec& base) {
    // Colour and charset are not held by QFont, so they come from base.
    FontSpec spec = base;
    spec.name = font.family();
    if (font.pointSize() > 0)
        spec.size = font.pointSize();
    else if (font.pixelSize() > 0)
        spec.size = (font.pixelSize() * 72 + 48) / 96;
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikeOut = font.strikeOut();
    return spec;
}

QFont withStyleName(const QFont& font) {
    QFont named = font;
    // QFontInfo gives the family actually resolved, after substitution; the first style whose bold
    // and italic both match is taken.
    const QString family = QFontInfo(font).family();
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::bold(family, style) == font.bold() &&
            QFontDatabase::italic(family, style) == font.italic()) {
            named.setStyleName(style);
            break;
        }
    }
    return named;
}

void installFontSubstitutes() {
    // Each Windows family gets the listed free families, tried in order when it is not installed.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("Nimbus Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("Nimbus Roman")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                QStringLiteral("Nimbus Mono PS")});
}

QByteArray encodedImage(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    // If saving fails the returned array stays empty; format is a Qt image format name.
    image.save(&device, format);
    return bytes;
}

} // namespace zl
