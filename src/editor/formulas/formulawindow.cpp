/*
 * Runs the modal formula editor: a TeX source box, display and size options, a template palette
 * and a preview that the equation server draws. Every edit clears the result and restarts a short
 * timer; when the timer fires, one request goes to the server. Only the reply to the awaited
 * request is shown and becomes the result that OK accepts. m_waitingFor is 0 while a request is
 * due, holds the request number while the request is out, and is -1 once the current source has
 * its answer.
 */
#include "editor/formulas/formulawindow.h"

#include "components/embedded/formularender.h"
#include "editor/formulas/formulapalette.h"
#include "platform/equationserver.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace zl {
namespace {

// Typing goes on without a request per key: the preview follows a pause.
constexpr int kPreviewDelayMs = 150;
constexpr int kPaletteColumns = 9;

// Points at 96 dots per inch, as the pages are laid out.
int emOfPoints(int points) {
    // Example: 12 points become 12 × 96 / 72 = 16 pixels per em.
    return int(std::lround(points * 96.0 / 72.0));
}

int pointsOfEm(int em) {
    // This is the rounded inverse of emOfPoints: 16 em gives 12 points, and 11 points go to 15 em
    // and come back as 11.
    return int(std::lround(em * 72.0 / 96.0));
}

} // namespace

FormulaWindow::FormulaWindow(EquationServer& server, const EquationDocument& start,
                             QWidget* parent)
    : QDialog(parent), m_server(server), m_source(new QPlainTextEdit),
      m_display(new QCheckBox(QStringLiteral("Выключная формула (крупные дроби и пределы)"))),
      m_size(new QSpinBox), m_preview(new QLabel), m_error(new QLabel), m_delay(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Формула"));
    m_source->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_source->setPlainText(start.tex);
    m_source->setTabChangesFocus(true);
    m_display->setChecked(start.options.display);
    // The size box works in points while the document keeps em in pixels, so the value is
    // converted both ways.
    m_size->setRange(6, 72);
    m_size->setValue(pointsOfEm(start.options.em));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumHeight(80);
    m_preview->setAutoFillBackground(true);
    m_preview->setBackgroundRole(QPalette::Base);
    m_error->setStyleSheet(QStringLiteral("color: #c00000"));
    m_error->setWordWrap(true);
    m_error->hide();

    auto* options = new QHBoxLayout;
    options->addWidget(m_display);
    options->addStretch();
    options->addWidget(new QLabel(QStringLiteral("Размер шрифта:")));
    options->addWidget(m_size);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makePalette());
    layout->addWidget(new QLabel(QStringLiteral("Формула в записи TeX:")));
    layout->addWidget(m_source, 1);
    layout->addLayout(options);
    layout->addWidget(new QLabel(QStringLiteral("Просмотр:")));
    layout->addWidget(m_preview, 2);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
    resize(640, 520);

    // The timer is single-shot and every change restarts it, so a request goes out only after a
    // pause in typing.
    m_delay->setSingleShot(true);
    m_delay->setInterval(kPreviewDelayMs);
    connect(m_delay, &QTimer::timeout, this, &FormulaWindow::requestPreview);
    // Every reply of the server arrives here, including replies to older requests; showReply drops
    // the ones not awaited.
    connect(&m_server, &EquationServer::replied, this, &FormulaWindow::showReply);
    connect(m_source, &QPlainTextEdit::textChanged, this, &FormulaWindow::sourceChanged);
    connect(m_display, &QCheckBox::toggled, this, &FormulaWindow::sourceChanged);
    connect(m_size, &QSpinBox::valueChanged, this, &FormulaWindow::sourceChanged);

    // A formula drawn before needs no server to be seen again; the server
    // starts all the same, so that it is ready when the author has typed.
    if (!start.svg.isEmpty()) {
        // The stored drawing is taken as it is, so OK is available at once and m_waitingFor stays
        // -1.
        m_result = start;
        showPreview(start);
        m_server.start();
    } else {
        // There is no drawing yet, so a first request for the start source is scheduled, and OK
        // stays disabled until it is answered.
        sourceChanged();
    }
    m_ok->setEnabled(m_result.has_value());
}

std::optional<EquationDocument> FormulaWindow::edit(EquationServer& server,
                                                    const EquationDocument& start,
                                                    QWidget* parent) {
    FormulaWindow window(server, start, parent);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.result();
}

QWidget* FormulaWindow::makePalette() {
    auto* tabs = new QTabWidget;
    for (const FormulaTemplateGroup& group : formulaPalette()) {
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        grid->setSpacing(2);
        for (int i = 0; i < group.templates.size(); ++i) {
            const FormulaTemplate& entry = group.templates[i];
            auto* button = new QToolButton;
            button->setText(entry.label);
            button->setToolTip(entry.tex);
            button->setMinimumSize(44, 30);
            // Clicking a button leaves focus, and with it the selection, in the source box, where
            // insert reads it.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::clicked, this, [this, tex = entry.tex] { insert(tex); });
            // Nine buttons per row: the tenth button, index 9, goes to row 1, column 0.
            grid->addWidget(button, i / kPaletteColumns, i % kPaletteColumns);
            m_paletteButtons.append(button);
        }
        grid->setRowStretch(grid->rowCount(), 1);
        grid->setColumnStretch(kPaletteColumns, 1);
        tabs->addTab(page, group.title);
    }
    return tabs;
}

EquationOptions FormulaWindow::options() const {
    return {m_display->isChecked(), emOfPoints(m_size->value())};
}

void FormulaWindow::insert(const QString& tex) {
    QTextCursor cursor = m_source->textCursor();
    const TemplateInsertion done = insertTemplate(m_source->toPlainText(), cursor.selectionStart(),
                                                  cursor.selectionEnd(), tex);
    // Replacing the text fires textChanged, which schedules a new preview. It also moves the
    // cursor, so the cursor is placed again afterwards.
    m_source->setPlainText(done.text);
    cursor = m_source->textCursor();
    cursor.setPosition(done.cursor);
    m_source->setTextCursor(cursor);
    m_source->setFocus();
}

QString FormulaWindow::errorText() const {
    return m_error->isHidden() ? QString() : m_error->text();
}

void FormulaWindow::sourceChanged() {
    // The old result no longer matches the source, so OK waits for a fresh answer.
    m_result.reset();
    m_ok->setEnabled(false);
    m_waitingFor = 0; // a request is due
    m_delay->start();
}

// A server that cannot start answers inside request(), before its number
// is known here: that answer is the one for this source all the same.
void FormulaWindow::requestPreview() {
    // The flag is set around the call so that showReply accepts an answer given synchronously,
    // before the request number is returned.
    m_sending = true;
    const int id = m_server.request(m_source->toPlainText(), options());
    m_sending = false;
    // If that synchronous answer has already arrived, m_waitingFor is -1 and is left as it is;
    // otherwise the returned number is awaited.
    if (m_waitingFor == 0)
        m_waitingFor = id;
}

void FormulaWindow::showReply(int id, const EquationReply& reply) {
    // An answer carrying a number other than the awaited one is dropped, so a late answer for an
    // earlier source never replaces a later one.
    if (id != m_waitingFor && !m_sending)
        return;
    m_waitingFor = -1;
    if (!reply.ok) {
        // m_result was cleared when the source changed, so OK stays disabled, and the last picture
        // stays shown above the error.
        showError(reply.error);
        return;
    }
    // An empty source draws nothing, and nothing is no formula to take.
    if (reply.size.isEmpty()) {
        m_preview->clear();
        m_previewPicture = {};
        return;
    }
    // The source and options read here are the ones that were sent: any later edit changes
    // m_waitingFor, and this reply would then have been dropped.
    m_result = EquationDocument{m_source->toPlainText(), options(), reply.svg, reply.size};
    showPreview(*m_result);
    m_ok->setEnabled(true);
}

void FormulaWindow::showPreview(const EquationDocument& document) {
    // The size is rounded up so the picture is never smaller than the drawing: 40.2 by 12.7 gives
    // 41 by 13.
    const QSize size(int(std::ceil(document.size.width())),
                     int(std::ceil(document.size.height())));
    // The formula is drawn in the window's own text and base colours, so it matches the preview's
    // background.
    m_previewPicture = QPixmap::fromImage(renderFormula(
        document.svg, size, palette().color(QPalette::Text), palette().color(QPalette::Base)));
    m_preview->setPixmap(m_previewPicture);
    m_error->clear();
    m_error->hide();
}

void FormulaWindow::showError(const QString& error) {
    m_error->setText(QStringLiteral("Ошибка: %1").arg(error));
    m_error->show();
}

} // namespace zl
