#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>

namespace zl {

class IniFile;
class Component;

// What writing and reading a component's section needs from outside: the
// text cipher for enciphered keys and the program settings that supply
// some missing values.
struct SectionContext {
    std::function<QString(const QString&)> encipher;
    std::function<QString(const QString&)> decipher;
    // The value of a program setting, invalid when it is unknown.
    std::function<QVariant(const QString&)> setting;
    // The payload files of the page folder by name (pictures): the writer
    // adds each component's files, the reader takes them from here. Null
    // when no files travel with the sections.
    QMap<QString, QByteArray>* payloads = nullptr;
};

// Writes Type and then every declared key of the component, in order. The
// section name is the component's index, which names its payload files.
void writeComponentSection(const Component& component, IniFile& ini, const QString& section,
                           const SectionContext& context);

// Applies every declared key of the section to the component through its
// setters, in the declared order; a missing key gives the declared value.
// Returns false when a payload file is missing or cannot be shown; the other
// keys are applied all the same.
bool readComponentSection(Component& component, const IniFile& ini, const QString& section,
                          const SectionContext& context);

} // namespace zl
