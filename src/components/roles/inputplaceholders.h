#pragma once

#include <QString>

namespace zl {

class Project;

// Every input field names a text placeholder "#<name>#" among the user
// entries of the project's placeholder table, so that other texts can show
// what the test taker typed.

QString inputPlaceholderName(const QString& fieldName);
QString inputPlaceholderCaption(const QString& fieldName);

// The entry of a field just placed: a number until its settings say otherwise.
void addInputPlaceholder(Project& project, const QString& fieldName);

// A field brought from elsewhere (the clipboard) keeps the entry of its
// name that the table holds; without one, an entry is added for its kind.
void keepInputPlaceholder(Project& project, const QString& fieldName, int kind);

// After the field's settings are confirmed: the entry of the old name takes
// the new name, or a new entry is added when there is none. Digits-only
// fields give numbers, the others texts.
void renameInputPlaceholder(Project& project, const QString& oldName, const QString& newName,
                            int kind);

// Removes the entry of a deleted field; other entries keep their order.
void removeInputPlaceholder(Project& project, const QString& fieldName);

// The user entry with this field's name, 0 when there is none.
int findInputPlaceholder(const Project& project, const QString& fieldName);

// Why a field may not be renamed from oldName to newName. A name must say
// something, must not hold the "#" that ends a placeholder, and must not give
// the placeholder of another field or a built-in one: the player could not
// tell them apart. The entry the field holds under its old name does not
// count as taken.
enum class FieldNameFault { None, Empty, HasHash, Taken };
FieldNameFault checkFieldName(const Project& project, const QString& oldName,
                              const QString& newName);

} // namespace zl
