#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace zl {

class TEditAnswer;
class VariantsGrid;

// "Настройка редактируемого ответа": the ten rows of a typed answer with
// their points and accepted variants, the separator, and the sum of the
// points, which becomes the answer's points.
class TypedAnswerDialog : public QDialog {
    Q_OBJECT
public:
    explicit TypedAnswerDialog(const TEditAnswer& answer, QWidget* parent = nullptr);

    // Writes the rows, the variants in upper case, the sum and the separator.
    void applyTo(TEditAnswer& answer) const;

    QTableWidget* grid() const;
    QSpinBox* ballsBox() const { return m_balls; }
    QLineEdit* separatorBox() const { return m_separator; }
    QLabel* sumLabel() const { return m_sum; }
    int sum() const;

    // A cell still being edited is written to the grid first.
    void accept() override;

private:
    void buildGrid(const TEditAnswer& answer);
    void showRowBalls(int row);
    void takeRowBalls(int balls);
    int rowBalls(int row) const;

    VariantsGrid* m_grid;
    QLabel* m_sum;
    QLineEdit* m_separator;
    QSpinBox* m_balls;
};

} // namespace zl
