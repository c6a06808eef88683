/*
 * Writes and reads a component's section by walking its declared stored properties in order. Code
 * keys pass through the property's code table, text keys can be enciphered, and a missing key's
 * value can come from a program setting. The read runs under the component's update guard.
 */
#include "components/componentsection.h"

#include "components/component.h"
#include "platform/inifile.h"

#include <optional>

namespace zl {
namespace {

enum class CodeSide { FileCode, Value };

// Finds the pair whose `from` side holds `wanted` and gives its other side.
std::optional<int> translate(const StoredProperty& property, int wanted, CodeSide from) {
    // The first matching pair wins, so a duplicate code or value is never reached.
    for (const auto& [code, value] : property.codes) {
        if ((from == CodeSide::FileCode ? code : value) == wanted)
            return from == CodeSide::FileCode ? value : code;
    }
    return std::nullopt;
}

QVariant absentValue(const StoredProperty& property, const SectionContext& context) {
    // A setting is asked only when the property names one and a setting callback is supplied. An
    // invalid answer falls back to the declared value.
    if (!property.absentSetting.isEmpty() && context.setting) {
        const QVariant fromSetting = context.setting(property.absentSetting);
        if (fromSetting.isValid())
            return fromSetting;
    }
    return property.absent;
}

void writeProperty(const TComponent& component, const StoredProperty& property, IniFile& ini,
                   const QString& section, const SectionContext& context) {
    const QVariant value = property.get(component);
    switch (property.kind) {
    case StoredKind::Boolean:
        ini.writeBool(section, property.key, value.toInt() != 0);
        // The property's int value is stored as a bool: any nonzero value is written as true.
        break;
    case StoredKind::Integer:
    case StoredKind::Color:
        ini.writeInteger(section, property.key, value.toInt());
        break;
    case StoredKind::Code:
        // A value with no code in the table writes nothing, leaving any earlier key in the file as
        // it was.
        if (const auto code = translate(property, value.toInt(), CodeSide::Value))
            ini.writeInteger(section, property.key, *code);
        break;
    case StoredKind::Text:
        ini.writeString(section, property.key,
                        property.enciphered ? context.encipher(value.toString())
                                            : value.toString());
        break;
    }
}

void readProperty(TComponent& component, const StoredProperty& property, const IniFile& ini,
                  const QString& section, const SectionContext& context) {
    // The absent value is worked out even when the key exists, and it only serves as the default.
    const QVariant absent = absentValue(property, context);
    switch (property.kind) {
    case StoredKind::Boolean:
        property.set(component, int(ini.readBool(section, property.key, absent.toInt() != 0)));
        break;
    case StoredKind::Integer:
    case StoredKind::Color:
        property.set(component, ini.readInteger(section, property.key, absent.toInt()));
        break;
    case StoredKind::Code:
        if (const auto value =
                translate(property, ini.readInteger(section, property.key, absent.toInt()),
                          CodeSide::FileCode))
            property.set(component, *value);
        break;
    case StoredKind::Text: {
        const QString text = ini.readString(section, property.key, absent.toString());
        property.set(component, property.enciphered ? context.decipher(text) : text);
        break;
    }
    }
}

} // namespace

void writeComponentSection(const TComponent& component, IniFile& ini, const QString& section,
                           const SectionContext& context) {
    // Type is written before any declared key.
    ini.writeString(section, QStringLiteral("Type"), component.typeName());
    for (const StoredProperty& property : component.storedProperties())
        writeProperty(component, property, ini, section, context);
}

void readComponentSection(TComponent& component, const IniFile& ini, const QString& section,
                          const SectionContext& context) {
    // The guard is held while every setter runs.
    const TComponent::UpdateGuard guard(component);
    for (const StoredProperty& property : component.storedProperties())
        readProperty(component, property, ini, section, context);
}

} // namespace zl
