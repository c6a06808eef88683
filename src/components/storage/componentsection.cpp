/*
 * Writes a component to an INI section and reads it back by walking the component's declared
 * StoredProperty list. The kind of each property decides how its value is stored. Booleans,
 * integers and colours are stored as numbers, codes through their table, texts with an optional
 * cipher, numbered lists under key1, key2 and so on, and payloads as a file name with bytes in the
 * context's payload map. Reading applies every key even after a payload fails, and reports only
 * that failure.
 */
#include "components/storage/componentsection.h"

#include "components/core/component.h"
#include "platform/inifile.h"

#include <optional>

namespace zl {
namespace {

enum class CodeSide { FileCode, Value };

// Finds the pair whose `from` side holds `wanted` and gives its other side.
std::optional<int> translate(const StoredProperty& property, int wanted, CodeSide from) {
    // The first matching pair wins, so a duplicate code or value in later pairs is never reached.
    for (const auto& [code, value] : property.codes) {
        if ((from == CodeSide::FileCode ? code : value) == wanted)
            return from == CodeSide::FileCode ? value : code;
    }
    return std::nullopt;
}

QVariant absentValue(const StoredProperty& property, const SectionContext& context) {
    // The setting is used only when one is named, the context can look settings up, and the
    // setting is known; otherwise the declared absent value applies.
    if (!property.absentSetting.isEmpty() && context.setting) {
        const QVariant fromSetting = context.setting(property.absentSetting);
        if (fromSetting.isValid())
            return fromSetting;
    }
    return property.absent;
}

QString numberedKey(const StoredProperty& property, int number) {
    return property.key + QString::number(number);
}

bool holdsAbsentValue(const StoredProperty& property, const QVariant& value) {
    // Text compares as strings and every other kind as int, matching how get delivers them.
    if (property.kind == StoredKind::Text)
        return value.toString() == property.absent.toString();
    return value.toInt() == property.absent.toInt();
}

// A component without its payload (a picture answer that never had a
// picture) writes neither the key nor a file: an empty file is no picture
// any reader can open.
void writePayload(const Component& component, const StoredProperty& property, IniFile& ini,
                  const QString& section, const SectionContext& context) {
    const QByteArray bytes = property.savePayload(component);
    if (bytes.isEmpty())
        return;
    // The file name is the section name followed by the extension that get gives: section "3" with
    // ".bmp" gives "3.bmp".
    const QString fileName = section + property.get(component).toString();
    ini.writeString(section, property.key, fileName);
    // Without a payload map the key is still written, but the bytes go nowhere.
    if (context.payloads)
        context.payloads->insert(fileName, bytes);
}

void writeProperty(const Component& component, const StoredProperty& property, IniFile& ini,
                   const QString& section, const SectionContext& context) {
    const QVariant value = property.get(component);
    if (property.onlyWhenSet && holdsAbsentValue(property, value))
        return;
    switch (property.kind) {
    case StoredKind::Boolean:
        // Any nonzero value is written as true.
        ini.writeBool(section, property.key, value.toInt() != 0);
        break;
    case StoredKind::Integer:
    case StoredKind::Color:
        ini.writeInteger(section, property.key, value.toInt());
        break;
    case StoredKind::Code:
        // A value without a code leaves the key out of the section.
        if (const auto code = translate(property, value.toInt(), CodeSide::Value))
            ini.writeInteger(section, property.key, *code);
        break;
    case StoredKind::Text:
        ini.writeString(section, property.key,
                        property.enciphered ? context.encipher(value.toString())
                                            : value.toString());
        break;
    case StoredKind::Numbered: {
        // Keys are numbered from 1, so a list of three writes Action1 to Action3; empty texts are
        // written as well.
        const QStringList texts = value.toStringList();
        for (int k = 0; k < texts.size(); ++k)
            ini.writeString(section, numberedKey(property, k + 1), texts[k]);
        break;
    }
    case StoredKind::Payload:
        writePayload(component, property, ini, section, context);
        break;
    }
}

// Without the key the component has no payload, which is no damage; a key
// naming a file that is not there is.
bool readPayload(Component& component, const StoredProperty& property,
                 const IniFile::SectionReader& keys, const SectionContext& context) {
    if (!keys.valueExists(property.key))
        return true;
    const QString fileName = keys.readString(property.key);
    if (!context.payloads || !context.payloads->contains(fileName))
        return false;
    return property.loadPayload(component, fileName, context.payloads->value(fileName));
}

bool readProperty(Component& component, const StoredProperty& property,
                  const IniFile::SectionReader& keys, const SectionContext& context) {
    // A write-only key keeps the component's current value and counts as complete.
    if (property.writeOnly)
        return true;
    const QVariant absent = absentValue(property, context);
    switch (property.kind) {
    case StoredKind::Boolean:
        // The bool is passed as an int because the setters built by number take their value
        // through toInt.
        property.set(component, int(keys.readBool(property.key, absent.toInt() != 0)));
        break;
    case StoredKind::Integer:
    case StoredKind::Color:
        property.set(component, keys.readInteger(property.key, absent.toInt()));
        break;
    case StoredKind::Code:
        // An unknown file code leaves the property at its current value, and so does a missing key
        // whose absent code has no pair.
        if (const auto value = translate(property, keys.readInteger(property.key, absent.toInt()),
                                         CodeSide::FileCode))
            property.set(component, *value);
        break;
    case StoredKind::Text: {
        const QString text = keys.readString(property.key, absent.toString());
        property.set(component, property.enciphered ? context.decipher(text) : text);
        break;
    }
    case StoredKind::Numbered: {
        // The list's length comes from the component, which a count key read earlier sets through
        // setCount, so the count key must be declared before the numbered key. A missing numbered
        // key reads as empty text, not as the absent value.
        QStringList texts = property.get(component).toStringList();
        for (int k = 0; k < texts.size(); ++k)
            texts[k] = keys.readString(numberedKey(property, k + 1), QString());
        property.set(component, texts);
        break;
    }
    case StoredKind::Payload:
        // Only a payload can fail; every other kind returns true below.
        return readPayload(component, property, keys, context);
    }
    return true;
}

} // namespace

void writeComponentSection(const Component& component, IniFile& ini, const QString& section,
                           const SectionContext& context) {
    // Type is written ahead of every declared key.
    ini.writeString(section, QStringLiteral("Type"), component.typeName());
    for (const StoredProperty& property : component.storedProperties())
        writeProperty(component, property, ini, section, context);
}

bool readComponentSection(Component& component, const IniFile& ini, const QString& section,
                          const SectionContext& context) {
    // The guard is held across every property set.
    const Component::UpdateGuard guard(component);
    const IniFile::SectionReader keys = ini.sectionReader(section);
    bool complete = true;
    for (const StoredProperty& property : component.storedProperties())
        complete = readProperty(component, property, keys, context) && complete;
    return complete;
}

} // namespace zl
