/*
 * Keeps the project's placeholder list in step with input fields: each field named N owns an entry
 * "#N#" after the built-in ones. Entries sit at indices 1..ScriptCount with one spare slot kept
 * past the end, and index 0 means "not found".
 */
#include "components/roles/inputplaceholders.h"

#include "components/roles/input.h"
#include "project/model/project.h"

namespace zl {
namespace {

Placeholder entryFor(const QString& fieldName, ScriptKind kind) {
    return {inputPlaceholderName(fieldName), inputPlaceholderCaption(fieldName), kind};
}

// Digits-only fields give numbers, the others texts.
ScriptKind scriptKindOf(int fieldKind) {
    // For example, a field of kind kDigits gives a Number placeholder.
    return fieldKind == TInput::kDigits ? ScriptKind::Number : ScriptKind::Text;
}

void append(Project& project, const Placeholder& entry) {
    // Increments the count first, so the new entry lands at index ScriptCount; the resize keeps
    // the list two longer than the count.
    ++project.ScriptCount;
    project.Scripts.resize(project.ScriptCount + 2);
    project.Scripts[project.ScriptCount] = entry;
}

} // namespace

QString inputPlaceholderName(const QString& fieldName) {
    // For a field named "Age" this gives "#Age#".
    return QLatin1Char('#') + fieldName + QLatin1Char('#');
}

QString inputPlaceholderCaption(const QString& fieldName) {
    return QStringLiteral("Поле ввода: ") + fieldName;
}

void addInputPlaceholder(Project& project, const QString& fieldName) {
    append(project, entryFor(fieldName, ScriptKind::Number));
}

int findInputPlaceholder(const Project& project, const QString& fieldName) {
    // A field named like a built-in placeholder ("TestName") must never
    // rename or remove the built-in entry.
    return findScript(project.Scripts, project.ScriptCount, inputPlaceholderName(fieldName),
                      kBuiltInScriptCount + 1);
}

void renameInputPlaceholder(Project& project, const QString& oldName, const QString& newName,
                            int kind) {
    const Placeholder entry = entryFor(newName, scriptKindOf(kind));
    // Replacing the entry in place keeps its position; if no entry under the old name exists, the
    // new one is appended.
    if (const int found = findInputPlaceholder(project, oldName))
        project.Scripts[found] = entry;
    else
        append(project, entry);
}

void keepInputPlaceholder(Project& project, const QString& fieldName, int kind) {
    // Adds an entry only when the field has none, so repeated calls add nothing more.
    if (!findInputPlaceholder(project, fieldName))
        append(project, entryFor(fieldName, scriptKindOf(kind)));
}

FieldNameFault checkFieldName(const Project& project, const QString& oldName,
                              const QString& newName) {
    if (newName.trimmed().isEmpty())
        return FieldNameFault::Empty;
    // A '#' in the name would stand among the '#' delimiters that inputPlaceholderName adds.
    if (newName.contains(QLatin1Char('#')))
        return FieldNameFault::HasHash;
    // This search covers the whole list, built-in entries included, so a name whose placeholder a
    // built-in entry already holds is reported as taken.
    const int holder =
        findScript(project.Scripts, project.ScriptCount, inputPlaceholderName(newName));
    // The field's own entry does not count as a clash, so keeping the same name passes.
    if (holder && holder != findInputPlaceholder(project, oldName))
        return FieldNameFault::Taken;
    return FieldNameFault::None;
}

void removeInputPlaceholder(Project& project, const QString& fieldName) {
    const int found = findInputPlaceholder(project, fieldName);
    if (!found)
        return;
    // Removing shifts the later entries down one index; the count and the spare slot are then
    // restored.
    project.Scripts.removeAt(found);
    --project.ScriptCount;
    project.Scripts.resize(project.ScriptCount + 2);
}

} // namespace zl
