/*
 * A fixed-size strip with a status label, an optional note and three buttons that start hidden,
 * laid out left to right. The status and the note share the spare width equally.
 */
#include "player/window/controlbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zl {

ControlBar::ControlBar(int width, QWidget* parent)
    : QWidget(parent), m_status(new QLabel), m_note(new QLabel),
      m_answer(new QPushButton(QStringLiteral("Ответить"))),
      m_next(new QPushButton(QStringLiteral("Далее"))),
      m_finish(new QPushButton(QStringLiteral("Завершить"))) {
    setFixedSize(width, kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_status, 1);
    // Wrapped onto a second line when the page is narrow.
    m_note->setWordWrap(true);
    m_note->hide();
    layout->addWidget(m_note, 1);
    for (QPushButton* button : {m_answer, m_next, m_finish}) {
        // Off, so none of the buttons becomes the default button when it gets focus.
        button->setAutoDefault(false);
        button->hide();
        layout->addWidget(button);
    }
}

void ControlBar::setNote(const QString& text) {
    m_note->setText(text);
    // An empty text hides the note, and its share of the width goes back to the status.
    m_note->setVisible(!text.isEmpty());
}

} // namespace zl
