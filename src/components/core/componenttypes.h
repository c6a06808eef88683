#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace zl {

// The 21 kinds of component a page can hold, in the order of the naming table.
enum class ComponentType {
    TextLabel,
    ExtTextLabel,
    ScrollTextLabel,
    ImageLabel,
    Formula,
    TextAnswer,
    ImageAnswer,
    FormulaAnswer,
    EditAnswer,
    MyPointer,
    Checked,
    Number,
    QTimer,
    Anchor,
    Description,
    Group,
    UniversalButton,
    Input,
    Excel,
    MyBevel,
    Flash,
};

// How far outside the bounds the selection frame lies, unselected and selected.
struct FrameOutset {
    int unselected = 0;
    int selected = 0;
};

struct ComponentTypeInfo {
    ComponentType type;
    QString typeName;    // the class name that struct.ini stores under Type
    QString namePrefix;  // component name = prefix + number
    QString displayWord; // display name = word + " " + number
    QColor frameColor;   // the selection frame while unselected
    FrameOutset frameOutset;
};

// The entry of the object lists that stands for the page itself.
inline const QString kPageBackgroundEntry = QStringLiteral("Фон");

const QList<ComponentTypeInfo>& componentTypes();
const ComponentTypeInfo& componentTypeInfo(ComponentType type);
// Exact, case-sensitive match of a stored type name such as "TTextLabel".
std::optional<ComponentType> componentTypeNamed(const QString& typeName);

QString componentNameFor(ComponentType type, int number);
QString displayNameFor(ComponentType type, int number);

// "Bevel_7" -> "Рамка 7". An unknown prefix gives the number alone.
QString DisplayNameOf(const QString& componentName);
// "Excel 5" -> "Excel_5"; "Фон" (the page) gives an empty name.
QString ComponentNameOf(const QString& displayName);

} // namespace zl
