#pragma once

#include <QAbstractSpinBox>
#include <functional>
#include <optional>

namespace zl {

// A value cell of the inspector that takes a typed number and has an
// up-down. A typed entry is handed on when the author presses Enter or leaves
// the field; a press of the up-down, an arrow key or a turn of the wheel hands
// the new value on at once. The field may show no value at all.
class NumberField : public QAbstractSpinBox {
    Q_OBJECT
public:
    // What a turn of the wheel makes of the value: the value, +1 for a turn
    // towards the user or -1 for one away, and whether the middle button is
    // held.
    using WheelRule = std::function<int(int value, int towardsUser, bool middleHeld)>;

    NumberField(int minimum, int maximum, WheelRule wheelRule, QWidget* parent = nullptr);

    // The field shows the value, or nothing, and forgets what was typed.
    void showValue(std::optional<int> value);
    std::optional<int> shownValue() const { return m_shown; }

    // Whether the author has typed since the field was last filled.
    bool hasTypedEntry() const { return m_typed; }
    // Hands a typed number on; an entry that is not a number is dropped and
    // the field shows its value again.
    void commitTypedEntry();

signals:
    void valueEntered(int value);

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Shows the value, kept within the range, and hands it on.
    void enter(int value);

    int m_minimum;
    int m_maximum;
    std::optional<int> m_shown;
    bool m_typed = false;
    WheelRule m_wheelRule;
};

} // namespace zl
