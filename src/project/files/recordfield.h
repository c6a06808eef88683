#pragma once

#include "platform/inifile.h"

#include <QString>
#include <variant>

namespace zl {

// One stored field of a plain record: the name it is stored under and the
// member it lives in. A table of these, in file order, serves both the
// reader and the writer.
template <class Record> struct RecordField {
    const char* name;
    std::variant<int Record::*, bool Record::*, QString Record::*> member;
};

template <class Record>
void writeField(IniFile& ini, const QString& section, const QString& key, const Record& record,
                const RecordField<Record>& field) {
    std::visit(
        [&](auto member) {
            const auto& value = record.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>)
                ini.writeBool(section, key, value);
            else if constexpr (std::is_same_v<Value, int>)
                ini.writeInteger(section, key, value);
            else
                ini.writeString(section, key, value);
        },
        field.member);
}

// A missing key leaves the member at its value in `defaults`.
template <class Record>
void readField(const IniFile& ini, const QString& section, const QString& key, Record& record,
               const RecordField<Record>& field, const Record& defaults) {
    std::visit(
        [&](auto member) {
            auto& value = record.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>)
                value = ini.readBool(section, key, defaults.*member);
            else if constexpr (std::is_same_v<Value, int>)
                value = ini.readInteger(section, key, defaults.*member);
            else
                value = ini.readString(section, key, defaults.*member);
        },
        field.member);
}

} // namespace zl
