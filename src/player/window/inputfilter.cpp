/*
 * Restricts what a respondent field takes while the respondent types. InputValidator checks every
 * character of the field's text against the field kind given at construction, and any character
 * outside that kind makes the whole text Invalid. installUpperCase gives a line edit a validator
 * that turns its text to upper case and never refuses it.
 */
#include "player/window/inputfilter.h"

#include "components/roles/input.h"

#include <QLineEdit>

namespace zl {
namespace {

bool isLatin(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isCyrillic(QChar c) {
    // Ё and ё lie outside the block that runs from А to я, so they are tested separately.
    return (c >= u'А' && c <= u'я') || c == u'Ё' || c == u'ё';
}

// Surnames such as "Петров-Водкин" and two first names.
bool isNameMark(QChar c) {
    return c == u' ' || c == u'-';
}

class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

InputValidator::InputValidator(int kind, const QString& example, QObject* parent)
    : QValidator(parent), m_kind(kind), m_example(example) {}

bool InputValidator::accepts(QChar c) const {
    switch (m_kind) {
    case TInput::kDigits:
        return c >= u'0' && c <= u'9';
    case TInput::kLetters:
        return c.isLetter() || isNameMark(c);
    case TInput::kLatinLetters:
        return isLatin(c) || isNameMark(c);
    case TInput::kCyrillicLetters:
        return isCyrillic(c) || isNameMark(c);
    case TInput::kTemplate:
        // An empty example lets any character through. Otherwise only characters the example
        // contains are taken: with example "A-1", the text "1A" passes and "B" does not.
        return m_example.isEmpty() || m_example.contains(c);
    default:
        return true;
    }
}

QValidator::State InputValidator::validate(QString& input, int&) const {
    for (const QChar c : input) {
        if (!accepts(c))
            return Invalid;
    }
    return Acceptable;
}

void installUpperCase(QLineEdit* edit) {
    edit->setValidator(new UpperCase(edit));
}

} // namespace zl
