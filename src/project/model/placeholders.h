#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace zl {

// What the player puts in place of a placeholder. Stored as one byte.
enum class ScriptKind : quint8 { Number = 0, Text = 1, Date = 2, Time = 3 };

// One text placeholder: its name between "#" characters and the
// description the author picks it by.
struct Placeholder {
    QString Name;
    QString Caption;
    ScriptKind Kind = ScriptKind::Number;

    bool operator==(const Placeholder&) const = default;
};

// Placeholders are addressed from 1; slot 0 holds none. Entries up to
// kBuiltInScriptCount are built in, user entries follow.
using PlaceholderTable = QList<Placeholder>;

inline constexpr int kBuiltInScriptCount = 22;

// A table of the built-in placeholders alone, with two spare slots.
PlaceholderTable builtInScripts();

// The entry from..count of the table named so, or 0 when there is none.
// The slots past count are spare and never match.
int findScript(const PlaceholderTable& table, int count, const QString& name, int from = 1);

// A text is a placeholder when it is exactly the name of an entry; a text
// that merely starts with "#" ("#1 в рейтинге") is ordinary text.
bool isPlaceholderText(const PlaceholderTable& table, int count, const QString& text);

} // namespace zl
