/*
 * Shows one tip at a time in a stay-on-top window: a picture, a heading, a plain-text tip label, a
 * check box bound to the caller's bool, and Next and Close buttons. Each show copies the bool into
 * the check box, draws a new tip and centres the window. Next draws again, and Close only hides,
 * so the same dialog can be shown again. Tip numbers come from TipsFile::draw with the dialog's
 * own generator and the last number, so Next does not repeat the tip on screen.
 */
#include "shell/tipsdialog.h"

#include "editor/window/commandicons.h"
#include "shell/tipsfile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zl {

TipsDialog::TipsDialog(QString tipsFile, bool& showAtStart, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_tipsFile(std::move(tipsFile)),
      m_showAtStart(showAtStart), m_random(QRandomGenerator::securelySeeded()) {
    setObjectName(QStringLiteral("FrmTips"));
    setWindowTitle(QStringLiteral("Совет дня"));

    auto* picture = new QLabel;
    picture->setPixmap(themeIcon(QStringLiteral("help-hint")).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);

    auto* heading = new QLabel(QStringLiteral("А знаете ли Вы что..."));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading->setFont(bold);

    m_tip = new QLabel;
    m_tip->setObjectName(QStringLiteral("TipText"));
    m_tip->setWordWrap(true);
    m_tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tip->setMinimumSize(360, 120);
    // Plain text, so any markup in the tips file is shown as typed.
    m_tip->setTextFormat(Qt::PlainText);

    auto* text = new QVBoxLayout;
    text->addWidget(heading);
    text->addWidget(m_tip, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(picture);
    body->addLayout(text, 1);

    m_showAtStartBox = new QCheckBox(QStringLiteral("Показывать \"Совет дня\" при запуске"));
    // clicked fires only for the user's clicks, not for setChecked in showEvent, so only the
    // author's choice writes the setting.
    connect(m_showAtStartBox, &QCheckBox::clicked, this,
            [this](bool checked) { m_showAtStart = checked; });

    auto* buttons = new QDialogButtonBox;
    QPushButton* next =
        buttons->addButton(QStringLiteral("Следующий"), QDialogButtonBox::ActionRole);
    QPushButton* close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(next, &QPushButton::clicked, this, &TipsDialog::drawTip);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_showAtStartBox);
    bottom->addStretch();
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
}

QString TipsDialog::tipText() const {
    return m_tip->text();
}

void TipsDialog::showEvent(QShowEvent* event) {
    m_showAtStartBox->setChecked(m_showAtStart);
    // A fresh tip at every show. The first draw passes 0, so any tip can come.
    drawTip();
    QDialog::showEvent(event);
    // Centred on the main window, or on the screen without one.
    const QRect area =
        parentWidget() ? parentWidget()->frameGeometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
}

void TipsDialog::drawTip() {
    // The file is read again at every draw, so a count or tip changed on disk shows up at the next
    // draw.
    const TipsFile tips{IniFile(m_tipsFile)};
    m_tipNumber = tips.draw(m_random, m_tipNumber);
    m_tip->setText(tips.tip(m_tipNumber));
}

} // namespace zl
