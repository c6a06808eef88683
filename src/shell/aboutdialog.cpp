/*
 * Builds the about box: a picture with a caption, a title, the exact version, and a fading credits
 * text. The caption first reads "Анализ...". A single-shot timer kDelayMs after construction
 * replaces it with the processor clock from clockText. pictureCaption and fadingText expose both
 * widgets to callers.
 */
#include "shell/aboutdialog.h"

#include "editor/window/commandicons.h"
#include "platform/gui/fadingtext.h"
#include "platform/processorclock.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zl {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("О программе"));

    auto* picture = new QLabel;
    picture->setPixmap(ownIcon(QStringLiteral("checked")).pixmap(64, 64));
    picture->setAlignment(Qt::AlignCenter);
    // Kept as a member, because the timer below rewrites this caption.
    m_pictureCaption = new QLabel(QStringLiteral("Анализ..."));
    m_pictureCaption->setObjectName(QStringLiteral("ClockCaption"));
    m_pictureCaption->setAlignment(Qt::AlignCenter);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(picture);
    pictureColumn->addWidget(m_pictureCaption);
    pictureColumn->addStretch();

    auto* title = new QLabel(QStringLiteral("Зеланто 2.0"));
    QFont big = title->font();
    big.setBold(true);
    // The title is drawn bold at twice the default point size.
    big.setPointSizeF(big.pointSizeF() * 2);
    title->setFont(big);
    auto* version = new QLabel(QStringLiteral("Точная версия: 2.0.3110"));
    m_fading = new FadingText;
    m_fading->setObjectName(QStringLiteral("FadingDescription"));
    m_fading->setTiming(20, 15, 2500);
    m_fading->setLines(fadingLines());
    m_fading->setMinimumSize(320, 60);

    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(title);
    textColumn->addWidget(version);
    textColumn->addWidget(m_fading, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(pictureColumn);
    body->addLayout(textColumn, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    // As the default button, OK also answers the Enter key.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    // With this dialog as context, the timer's function does not run if the dialog is destroyed
    // first.
    QTimer::singleShot(kClockDelayMs, this, [this] { m_pictureCaption->setText(clockText()); });
}

QStringList AboutDialog::fadingLines() {
    return {QStringLiteral("Комплекс по созданию контрольно-обучающих материалов"),
            QStringLiteral("Постановка задачи и методика: группа методистов"),
            QStringLiteral("Программирование: группа разработчиков"),
            QStringLiteral("Испытания: группа тестировщиков"),
            QStringLiteral("Руководство пользователя: группа технических писателей"),
            QStringLiteral("Спасибо всем, кто присылал замечания и пожелания!")};
}

QString AboutDialog::clockText() {
    const std::optional<double> mhz = processorClockMHz();
    // A reading of 2394.5 becomes "2394.50 МГц"; no reading gives "?".
    return mhz ? QString::number(*mhz, 'f', 2) + QStringLiteral(" МГц") : QStringLiteral("?");
}

QString AboutDialog::pictureCaption() const {
    return m_pictureCaption->text();
}

} // namespace zl
