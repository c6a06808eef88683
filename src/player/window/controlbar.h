#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace zl {

// The strip under the page: on the left what the player tells the
// respondent (the time left, the loading of a page) and, in a preview, a
// note for the author; on the right the built-in buttons, hidden until a
// page asks for them.
class ControlBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    explicit ControlBar(int width, QWidget* parent = nullptr);

    QLabel* status() const { return m_status; }
    // Shown while it has a text.
    QLabel* note() const { return m_note; }
    void setNote(const QString& text);
    QPushButton* answerButton() const { return m_answer; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* finishButton() const { return m_finish; }

private:
    QLabel* m_status;
    QLabel* m_note;
    QPushButton* m_answer;
    QPushButton* m_next;
    QPushButton* m_finish;
};

} // namespace zl
