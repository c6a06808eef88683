#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace zl {

class IniFile;
class TComponent;

// What writing and reading a component's section needs from outside: the
// text cipher for enciphered keys and the program settings that supply
// some missing values.
struct SectionContext {
    std::function<QString(const QString&)> encipher;
    std::function<QString(const QString&)> decipher;
    // The value of a program setting, invalid when it is unknown.
    std::function<QVariant(const QString&)> setting;
};

// Writes Type and then every declared key of the component, in order.
void writeComponentSection(const TComponent& component, IniFile& ini, const QString& section,
                           const SectionContext& context);

// Applies every declared key of the section to the component through its
// setters, in the declared order; a missing key gives the declared value.
void readComponentSection(TComponent& component, const IniFile& ini, const QString& section,
                          const SectionContext& context);

} // namespace zl
