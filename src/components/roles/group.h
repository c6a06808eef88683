#pragma once

#include "components/core/barcomponent.h"

namespace zl {

// Shows which question group its page belongs to.
class TGroup : public BarComponent {
    Q_OBJECT
public:
    static QString undefinedCaption() { return QStringLiteral("Группа не определена!"); }

    // Shows the group of its page, when the page belongs to one.
    explicit TGroup(EditorState* editor);

    QString caption() const { return m_caption; }
    // An empty caption shows "Группа не определена!".
    void setCaption(const QString& caption);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    int barWidth() const override { return textWidth(); }

private:
    QString m_caption;
};

} // namespace zl
