/*
 * Turns what is known of the current object into what the inspector's twelve rows show and which
 * rows take entries. inspectorView fills the texts for a single component or the page, then sets
 * which rows are editable, whether the font button is enabled, and the colour panels and switch
 * pairs from the offered controls. typedNumber and wheeledRowValue are the conversions a number
 * field uses on typed text and on wheel turns.
 */
#include "editor/inspector/inspectorrows.h"

#include "components/core/formatsupport.h"

#include <algorithm>

namespace zl {
namespace {

using R = InspectorRow;
using K = InspectedObject::Kind;

// One caption per InspectorRow, in the enum's order, since inspectorRowCaption indexes this array
// by the row's number.
const std::array<const char16_t*, kInspectorRowCount> kCaptions{
    u"Сверху",    u"Слева",       u"Ширина",       u"Высота",      u"Шрифт",      u"Выравнивание",
    u"Цвет фона", u"Цвет шрифта", u"Прозрачность", u"Автоперенос", u"Авторазмер", u"Значение"};

// How far the value moves per wheel turn with the middle button held; places and sizes move by the
// grid step instead.
constexpr int kValueWheelStep = 10;

// A row whose optional fact is empty keeps an empty text, which a number field shows as no value.
void showComponent(const InspectedObject& object, InspectorView& view) {
    const auto set = [&view](R row, const QString& text) { view.texts[int(row)] = text; };
    set(R::Top, QString::number(object.bounds.top()));
    set(R::Left, QString::number(object.bounds.left()));
    set(R::Width, QString::number(object.bounds.width()));
    set(R::Height, QString::number(object.bounds.height()));
    if (object.font)
        set(R::Font, fontRowText(*object.font));
    view.alignmentEntry = object.alignmentEntry;
    if (object.alignmentEntry)
        set(R::Alignment, QString::fromUtf16(kAlignmentEntries[*object.alignmentEntry].rowText));
    if (object.value)
        set(R::Value, QString::number(*object.value));
}

// Rows not set here, such as Font, keep the false of the view's default; a page, for example, gets
// only Width and Height editable, and not even those when it is a preferences sample.
void allowEditing(const InspectedObject& object, InspectorView& view) {
    const auto allow = [&view](R row, bool editable) { view.editable[int(row)] = editable; };
    const bool components = object.kind == K::Component || object.kind == K::Several;
    const bool sized = object.kind == K::Page || object.kind == K::Several ||
                       (object.kind == K::Component && !object.sizesItself);
    allow(R::Top, components && !object.placeFixed);
    allow(R::Left, components && !object.placeFixed);
    allow(R::Width, sized && !object.placeFixed);
    allow(R::Height, sized && !object.placeFixed);
    allow(R::Alignment, components && object.controls.alignment);
    allow(R::Value, components && object.valueEditable);
}

} // namespace

QString inspectorRowCaption(InspectorRow row) {
    return QString::fromUtf16(kCaptions[int(row)]);
}

bool isNumberRow(InspectorRow row) {
    return row == R::Top || row == R::Left || row == R::Width || row == R::Height ||
           row == R::Value;
}

InspectorView inspectorView(const InspectedObject& object) {
    InspectorView view;
    if (object.kind == K::Component) {
        showComponent(object, view);
    } else if (object.kind == K::Page) {
        view.texts[int(R::Width)] = QString::number(object.bounds.width());
        view.texts[int(R::Height)] = QString::number(object.bounds.height());
    }
    allowEditing(object, view);
    const EditingControls& controls = object.controls;
    view.fontButtonEnabled = controls.font;
    // The look of one object; several show none.
    const bool one = object.kind == K::Component || object.kind == K::Page;
    // Keeps the fact for one object and empties it for Several or Nothing, so a panel or pair can
    // show with no colour or with neither button down.
    const auto own = [one](const auto& value) { return one ? value : std::nullopt; };
    view.fill = {controls.fillColor, own(object.fillColor)};
    view.fontColor = {controls.fontColor, own(object.fontColor)};
    view.transparency = {controls.transparency, own(object.transparent)};
    view.wordWrap = {controls.wordWrap, own(object.wordWrap)};
    view.autoSize = {controls.autoSize, own(object.autoSize)};
    return view;
}

QString fontRowText(const FontSpec& font) {
    return QStringLiteral("%1, %2").arg(font.size).arg(font.name);
}

std::optional<int> typedNumber(const QString& text) {
    bool whole = false;
    // The text is trimmed first, so " 12 " gives 12, while "1.5", an empty text and a number
    // beyond int give none.
    const int number = text.trimmed().toInt(&whole);
    return whole ? std::optional<int>(number) : std::nullopt;
}

int wheeledRowValue(InspectorRow row, int value, int towardsUser, bool middleHeld, int gridStep) {
    if (row == R::Value)
        return value + towardsUser * (middleHeld ? kValueWheelStep : 1);
    // With grid step 10 and the middle button held, 37 towards the user gives 47/10*10 = 40, away
    // gives 27/10*10 = 20, and 3 away gives -7/10*10 = 0; without it the step is 1 and only the
    // floor of 0 applies.
    const int step = middleHeld ? gridStep : 1;
    // Truncating toward zero, as the grid does.
    return std::max((value + towardsUser * step) / step * step, 0);
}

} // namespace zl
