/*
 * Keeps one table of naming and framing data per component type, built on first use and indexed by
 * the enum's value, so its rows must stay in the enum's order. From it come the lookup by stored
 * type name, the component name made of prefix and number, the display name made of word, blank
 * and number, and the two conversions between component names and display names.
 */
#include "components/core/componenttypes.h"

namespace zl {
namespace {

const QColor kGray(160, 160, 164);
const QColor kPink(255, 147, 147);
const QColor kSeaGreen(4, 191, 135);
const QColor kGreen(0, 128, 0);

// Where the frame lies: on the bounds, 1 pixel outside, on the bounds until
// selected, or around answers and buttons 1 and then 2 pixels outside.
constexpr FrameOutset kOnBounds{0, 0};
constexpr FrameOutset kOutside{1, 1};
constexpr FrameOutset kOutsideWhenSelected{0, 1};
constexpr FrameOutset kAround{1, 2};

// The literals are read as UTF-8, which the Cyrillic display words need.
ComponentTypeInfo info(ComponentType type, const char* typeName, const char* prefix,
                       const char* word, const QColor& frameColor, FrameOutset outset) {
    return {type,
            QString::fromUtf8(typeName),
            QString::fromUtf8(prefix),
            QString::fromUtf8(word),
            frameColor,
            outset};
}

QList<ComponentTypeInfo> buildTable() {
    using T = ComponentType;
    // Row order matters: componentTypeInfo indexes this list by the enum value, so a row out of
    // place would give one type another type's names, colour and frame outset.
    return {
        info(T::TextLabel, "TTextLabel", "TextLabel_", "Надпись", kGray, kOnBounds),
        info(T::ExtTextLabel, "TExtTextLabel", "ExtTextLabel_", "МигНадпись", kPink, kOnBounds),
        info(T::ScrollTextLabel, "TScrollTextLabel", "ScrollTextLabel_", "БегНадпись", kSeaGreen,
             kOnBounds),
        info(T::ImageLabel, "TImageLabel", "ImageLabel_", "Рисунок", kGray, kOnBounds),
        info(T::Formula, "TFormula", "Formula_", "Формула", kGray, kOnBounds),
        info(T::TextAnswer, "TTextAnswer", "TextAnswer_", "Ответ", kGray, kAround),
        info(T::ImageAnswer, "TImageAnswer", "ImageAnswer_", "РисОтвет", kGray, kAround),
        info(T::FormulaAnswer, "TFormulaAnswer", "FormulaAnswer_", "ФорОтвет", kGray, kAround),
        info(T::EditAnswer, "TEditAnswer", "EditAnswer_", "РедОтвет", kPink, kAround),
        info(T::MyPointer, "TMyPointer", "MyPointer_", "Указатель", kGray, kOutside),
        info(T::Checked, "TChecked", "Checked_", "Выборочный", kGray, kOutsideWhenSelected),
        info(T::Number, "TNumber", "Number_", "Нумерация", kGray, kOutsideWhenSelected),
        info(T::QTimer, "TQTimer", "QTimer_", "Таймер", kGray, kOutsideWhenSelected),
        info(T::Anchor, "TAnchor", "Anchor_", "Якорь", kGray, kOutsideWhenSelected),
        info(T::Description, "TDescription", "Description_", "Описание", kGray,
             kOutsideWhenSelected),
        info(T::Group, "TGroup", "Group_", "Группировка", kGray, kOutsideWhenSelected),
        info(T::UniversalButton, "TUniversalButton", "UniversalButton_", "УниверсКнопка", kGray,
             kAround),
        info(T::Input, "TInput", "Input_", "ПолеВвода", kGreen, kAround),
        info(T::Excel, "TExcel", "Excel_", "Excel", kGray, kOnBounds),
        info(T::MyBevel, "TMyBevel", "Bevel_", "Рамка", kGray, kOutside),
        info(T::Flash, "TFlash", "Flash_", "Флэш", kGray, kOnBounds),
    };
}

// Splits at the first occurrence of separator; without one, all is head.
std::pair<QString, QString> splitAtFirst(const QString& text, QChar separator) {
    // E.g. "Bevel_7" split at '_' gives "Bevel" and "7", and "Excel 5" split at a blank gives
    // "Excel" and "5"; only the first separator splits.
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return {text, QString()};
    return {text.left(at), text.mid(at + 1)};
}

} // namespace

const QList<ComponentTypeInfo>& componentTypes() {
    // A function-local static, so the table is built once on the first call, and C++ makes that
    // initialisation happen once even across threads.
    static const QList<ComponentTypeInfo> table = buildTable();
    return table;
}

const ComponentTypeInfo& componentTypeInfo(ComponentType type) {
    // The enum value is the row index.
    return componentTypes().at(static_cast<int>(type));
}

std::optional<ComponentType> componentTypeNamed(const QString& typeName) {
    // A linear search over all rows; a miss, including one that differs only in case, returns
    // nullopt.
    for (const ComponentTypeInfo& entry : componentTypes()) {
        if (entry.typeName == typeName)
            return entry.type;
    }
    return std::nullopt;
}

QString componentNameFor(ComponentType type, int number) {
    return componentTypeInfo(type).namePrefix + QString::number(number);
}

QString displayNameFor(ComponentType type, int number) {
    return componentTypeInfo(type).displayWord + QLatin1Char(' ') + QString::number(number);
}

QString DisplayNameOf(const QString& componentName) {
    // Each prefix is compared without its trailing underscore, so "Bevel_7" matches the MyBevel
    // row's "Bevel_"; a name without '_' is compared whole and leaves the number empty.
    const auto [prefix, number] = splitAtFirst(componentName, QLatin1Char('_'));
    for (const ComponentTypeInfo& entry : componentTypes()) {
        if (entry.namePrefix.chopped(1) == prefix)
            return entry.displayWord + QLatin1Char(' ') + number;
    }
    // An unknown prefix yields only the part after the underscore, which is empty when there is
    // none.
    return number;
}

QString ComponentNameOf(const QString& displayName) {
    // The page-background entry stands for no component.
    if (displayName == kPageBackgroundEntry)
        return QString();
    // No display word in the table contains a blank, so splitting at the first blank always
    // separates the word from the number.
    const auto [word, number] = splitAtFirst(displayName, QLatin1Char(' '));
    for (const ComponentTypeInfo& entry : componentTypes()) {
        if (entry.displayWord == word)
            return entry.namePrefix + number;
    }
    // An unknown word gives the number alone, which is empty if the name had no blank.
    return number;
}

} // namespace zl
