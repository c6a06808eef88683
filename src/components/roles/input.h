#pragma once

#include "components/core/textboxcomponent.h"

namespace zl {

// A field in which the test taker types personal data before the test
// starts. Its name also names the text placeholder of what was typed.
class TInput : public TextBoxComponent {
    Q_OBJECT
public:
    // What the field accepts.
    enum Kind {
        kAnything = 0,
        kLetters = 1,
        kLatinLetters = 2,
        kCyrillicLetters = 3,
        kDigits = 4,
        kTemplate = 5,
    };
    static QString newFieldName() { return QStringLiteral("Неопределен"); }

    explicit TInput(EditorState* editor);

    int typeInput() const { return m_kind; }
    void setTypeInput(int kind) { assign(m_kind, kind); }
    // The template of the template kind, kept whatever the kind.
    QString example() const { return m_example; }
    void setExample(const QString& example) { assign(m_example, example); }
    // The test taker must fill the field in.
    bool stop() const { return m_stop; }
    void setStop(bool stop) { assign(m_stop, stop); }

    // The sample's font, the name "Неопределен", any input, no template, not
    // required.
    void applyDefaults(const FontSpec& font);

    // The file codes 1..6 and the kinds they stand for.
    static QList<std::pair<int, int>> typeInputCodes();

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

private:
    int m_kind = kAnything;
    QString m_example;
    bool m_stop = false;
};

} // namespace zl
