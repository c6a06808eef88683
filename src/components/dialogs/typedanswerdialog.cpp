/*
 * Edits a typed answer: a grid of kRows rows, each with a number, a points cell and kVariants
 * answer variants, plus a separator and a points box. The points cells are read-only; the box
 * edits the current row's points, and each change rewrites that cell and the red sum. VariantsGrid
 * makes Enter commit the cell and move down, and accept commits any open editor before closing.
 * applyTo writes the grid back row by row and stores the shown sum as the total.
 */
#include "components/dialogs/typedanswerdialog.h"

#include "components/answers/editanswer.h"
#include "components/dialogs/dialogbuttons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <limits>

namespace zl {
namespace {

// The number and points columns come first and variants start at column 2, which is why the grid
// is built with 2 + kVariants columns.
constexpr int kNumberColumn = 0;
constexpr int kBallsColumn = 1;
constexpr int kFirstVariantColumn = 2;

// The row numbers and the points, which the number box edits: greyed, so
// that they do not look like cells to type into.
QTableWidgetItem* fixedItem(const QString& text, const QBrush& background) {
    auto* item = new QTableWidgetItem(text);
    // Only the editable flag is cleared, so these cells can still be selected and moving onto one
    // still updates the points box.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setBackground(background);
    return item;
}

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

// Enter in the grid keeps what was typed into a cell and moves on down the
// column, from the last row to the top of the next column, rather than
// reaching the dialog's OK, which closed it before the cell was written.
class VariantsGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    void commitEditing() {
        // Writes the open cell editor's text into its item and closes the editor; with no editor
        // open, nothing happens.
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!isEnter(*event)) {
            QTableWidget::keyPressEvent(event);
            return;
        }
        commitEditing();
        moveOn();
        event->accept();
    }

private:
    void moveOn() {
        // With ten rows, Enter on row 9 of column 3 moves to row 0 of column 4. On the last row of
        // the last column the current cell stays where it is.
        int row = currentRow() + 1;
        int column = currentColumn();
        if (row == rowCount()) {
            row = 0;
            ++column;
        }
        if (column < columnCount())
            setCurrentCell(row, column);
    }
};

TypedAnswerDialog::TypedAnswerDialog(const TEditAnswer& answer, QWidget* parent)
    : QDialog(parent), m_grid(new VariantsGrid(TEditAnswer::kRows, 2 + TEditAnswer::kVariants)),
      m_sum(new QLabel), m_separator(new QLineEdit), m_balls(new QSpinBox) {
    setWindowTitle(QStringLiteral("Настройка редактируемого ответа"));
    buildGrid(answer);

    auto* sumCaption = new QLabel(QStringLiteral("Сумма:"));
    for (QLabel* label : {sumCaption, m_sum})
        label->setStyleSheet(QStringLiteral("color: red"));
    m_separator->setMaxLength(TEditAnswer::kSeparatorLength);
    m_separator->setText(answer.separator());
    connect(m_separator, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The cursor position is restored because setText moves it to the end, which would break
        // typing in the middle of the text.
        const int cursor = m_separator->cursorPosition();
        m_separator->setText(text.toUpper());
        m_separator->setCursorPosition(cursor);
    });
    // The full int range lets the box hold whatever points a row already has.
    m_balls->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());

    auto* group = new QGroupBox(QStringLiteral(" Варианты ответов: "));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_grid);
    auto* row = new QHBoxLayout;
    row->addWidget(sumCaption);
    row->addWidget(m_sum);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("Разделитель:")));
    row->addWidget(m_separator);
    row->addWidget(new QLabel(QStringLiteral("Баллы:")));
    row->addWidget(m_balls);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(row);
    addOkCancel(*this, layout);

    // Setting the start cell and row 0's points before the connections below keeps this setup from
    // rewriting any cell.
    m_grid->setCurrentCell(0, kFirstVariantColumn);
    showRowBalls(0);
    m_sum->setText(QString::number(sum()));
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row) { showRowBalls(row); });
    // showRowBalls blocks the box's signals, so only the author's own edits of the box reach
    // takeRowBalls.
    connect(m_balls, &QSpinBox::valueChanged, this, &TypedAnswerDialog::takeRowBalls);
}

void TypedAnswerDialog::buildGrid(const TEditAnswer& answer) {
    QStringList header{QStringLiteral("№"), QStringLiteral("Баллы")};
    for (int v = 1; v <= TEditAnswer::kVariants; ++v)
        header << QStringLiteral("Вариант") + QString::number(v);
    m_grid->setHorizontalHeaderLabels(header);
    m_grid->verticalHeader()->hide();
    const QBrush fixed = m_grid->palette().button();
    for (int r = 0; r < TEditAnswer::kRows; ++r) {
        m_grid->setItem(r, kNumberColumn, fixedItem(QString::number(r + 1), fixed));
        // TEditAnswer counts rows and variants from 1 and the grid counts from 0, hence the +1 on
        // every index here and in applyTo.
        m_grid->setItem(r, kBallsColumn, fixedItem(QString::number(answer.rowBalls(r + 1)), fixed));
        for (int v = 0; v < TEditAnswer::kVariants; ++v)
            m_grid->setItem(r, kFirstVariantColumn + v,
                            new QTableWidgetItem(answer.variant(r + 1, v + 1)));
    }
    // All ten rows and most variants in view without scrolling.
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->setColumnWidth(kNumberColumn, 32);
    m_grid->setColumnWidth(kBallsColumn, 56);
    for (int v = 0; v < TEditAnswer::kVariants; ++v)
        m_grid->setColumnWidth(kFirstVariantColumn + v, 90);
    // The height allows 22 pixels per row plus 46; for example, 10 rows give 266.
    m_grid->setMinimumSize(760, 22 * TEditAnswer::kRows + 46);
}

QTableWidget* TypedAnswerDialog::grid() const {
    return m_grid;
}

void TypedAnswerDialog::accept() {
    m_grid->commitEditing();
    QDialog::accept();
}

int TypedAnswerDialog::rowBalls(int row) const {
    // Points are kept as text in the grid, and sum and applyTo both read them from there; text
    // that is not a number counts as 0.
    return m_grid->item(row, kBallsColumn)->text().toInt();
}

int TypedAnswerDialog::sum() const {
    int total = 0;
    for (int r = 0; r < TEditAnswer::kRows; ++r)
        total += rowBalls(r);
    return total;
}

void TypedAnswerDialog::showRowBalls(int row) {
    // currentCellChanged reports -1 when no cell is current.
    if (row < 0)
        return;
    const QSignalBlocker blocker(m_balls);
    m_balls->setValue(rowBalls(row));
}

void TypedAnswerDialog::takeRowBalls(int balls) {
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    m_grid->item(row, kBallsColumn)->setText(QString::number(balls));
    m_sum->setText(QString::number(sum()));
}

void TypedAnswerDialog::applyTo(TEditAnswer& answer) const {
    for (int r = 0; r < TEditAnswer::kRows; ++r) {
        answer.setRowBalls(r + 1, rowBalls(r));
        for (int v = 0; v < TEditAnswer::kVariants; ++v)
            answer.setVariant(r + 1, v + 1, m_grid->item(r, kFirstVariantColumn + v)->text());
    }
    // The total is read from the sum label, which the constructor sets first and takeRowBalls
    // refreshes on every change.
    answer.setBalls(m_sum->text().toInt());
    answer.setSeparator(m_separator->text());
}

} // namespace zl
