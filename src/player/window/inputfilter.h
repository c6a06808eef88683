#pragma once

#include <QValidator>

class QLineEdit;

namespace zl {

// What a respondent field accepts while the respondent types: a character
// of another kind is never taken.
class InputValidator : public QValidator {
    Q_OBJECT
public:
    InputValidator(int kind, const QString& example, QObject* parent = nullptr);

    bool accepts(QChar c) const;
    State validate(QString& input, int& pos) const override;

private:
    int m_kind;
    QString m_example;
};

// A typed answer is typed in upper case, as its variants are stored.
void installUpperCase(QLineEdit* edit);

} // namespace zl
