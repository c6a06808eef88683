/*
 * Builds the pointer: an area hatched in its colour on the selection frame, with a lime points
 * label. Its points are clamped to the shared answer limit. Turning the mark off folds them to 1
 * or 0. Only the colour and the points are stored.
 */
#include "components/answers/mypointer.h"

#include "components/answers/choiceanswer.h"
#include "components/parts/markpart.h"
#include "platform/gui/guiconvert.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace zl {
namespace {

const QColor kLime(0, 255, 0);

} // namespace

int randomPointerColor() {
    auto* random = QRandomGenerator::global();
    // bounded(255) yields 0..254, so 255 never occurs in any channel.
    return wincolor::rgb(int(random->bounded(255)), int(random->bounded(255)),
                         int(random->bounded(255)));
}

TMyPointer::TMyPointer(EditorState* editor)
    : Component(ComponentType::MyPointer, editor), m_color(wincolor::clWhite),
      m_points(new MarkPart(kLime)) {
    m_points->setText(QStringLiteral("0"));
    addContentPart(m_points);
    // hatch does nothing while there is no selection frame; the colour is applied on a later
    // setColor.
    hatch();
    Paint();
}

void TMyPointer::setBalls(int balls) {
    // The label shows the clamped value, not the requested one.
    m_balls = std::clamp(balls, -ChoiceAnswer::kMaxBalls, ChoiceAnswer::kMaxBalls);
    m_points->setText(QString::number(m_balls));
    noteEdited();
}

void TMyPointer::setMarkVisible(bool visible) {
    m_markVisible = visible;
    if (!visible)
        setBalls(m_balls > 0 ? 1 : 0);
    setPartShown(m_points, visible);
}

void TMyPointer::setColor(int color) {
    m_color = color;
    hatch();
    noteEdited();
}

void TMyPointer::hatch() {
    if (selectionFrame())
        selectionFrame()->setBrush(QBrush(toQColor(m_color), Qt::DiagCrossPattern));
}

QList<QWidget*> TMyPointer::stackingOrder() const {
    if (!selectionFrame())
        return contentParts();
    // The order is move contour, then frame, then content. Without a frame, only the content parts
    // are listed.
    return madeParts(QList<QWidget*>{moveContour(), selectionFrame()} + contentParts());
}

void TMyPointer::applyDefaults(int color, int balls) {
    setColor(color);
    setBalls(balls);
    // This runs last, so the points just set are not folded to 1 or 0.
    setMarkVisible(true);
}

void TMyPointer::layoutParts() {
    m_points->setGeometry(geometry().adjusted(1, 1, -1, -1));
    const int wanted = int(std::lround(height() / 2.0));
    // Half the height, rounded, is only the wanted size; fittedSize may lower it so the text fits
    // the width.
    m_points->setFont(m_points->fontName(), m_points->fittedSize(wanted, width()));
}

const PropertyList& TMyPointer::declaration() {
    static const PropertyList keys = stored::join({
        boundsKeys(),
        {stored::color<TMyPointer>(QStringLiteral("Color"), wincolor::clWhite, &TMyPointer::color,
                                   &TMyPointer::setColor),
         stored::integer<TMyPointer>(QStringLiteral("Balls"), 0, &TMyPointer::balls,
                                     &TMyPointer::setBalls)},
    });
    return keys;
}

} // namespace zl
