/*
 * Prints test pages to a PDF by rebuilding each page from player widgets on an off-screen form and
 * painting that form onto a PDF page. write sizes every PDF page from the project geometry plus
 * the footer strip and calls drawPage once per test page. drawPage stacks the header band canvas
 * over the page canvas, fills both through fillCanvas, renders them and then paints the footer.
 * fillCanvas loads a page's components, hides hidden components and answer labels, and lays empty
 * lines and answer-key labels over the answers.
 */
#include "output/pdfexport.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/editanswer.h"
#include "components/core/component.h"
#include "components/core/textcomponent.h"
#include "components/parts/markpart.h"
#include "components/roles/input.h"
#include "platform/gui/guiconvert.h"
#include "player/attempt/pagefacts.h"
#include "player/window/playercanvas.h"
#include "player/window/shownpages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace zl {
namespace {

// Screen pixels at this resolution are the PDF's units, so a page keeps
// the size it has on the screen.
constexpr int kScreenResolution = 96;

// The label is a child of the canvas, so it is drawn and freed with it. It sits 4 pixels to the
// right of the answer's bounds, level with their top, and adjustSize fits it to the bold 8-point
// text.
QLabel* answerKeyLabel(QWidget* canvas, const QRect& answer, const QString& text) {
    auto* label = new QLabel(text, canvas);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    label->adjustSize();
    label->move(answer.x() + answer.width() + 4, answer.y());
    return label;
}

// The respondent's empty line over a typed answer or a field, as the player
// lays it; a field's name is its hint.
void addEmptyLine(QWidget* canvas, const TextComponent& box) {
    // The line edit is created after the component was placed, so it is stacked above it, with the
    // component's own geometry and font.
    auto* edit = new QLineEdit(canvas);
    edit->setGeometry(box.geometry());
    edit->setFont(toQFont(box.fontSpec()));
    // Only a field gets its caption as a hint; a typed answer shows a bare line.
    if (dynamic_cast<const TInput*>(&box))
        edit->setPlaceholderText(box.caption());
}

} // namespace

// The name is trimmed, and a blank name leaves only the position; for example, (" Quiz ", 2, 5)
// gives "Quiz — Страница 2 из 5".
QString pdfFooterText(const QString& testName, int page, int count) {
    const QString position = QStringLiteral("Страница %1 из %2").arg(page).arg(count);
    return testName.trimmed().isEmpty() ? position
                                        : testName.trimmed() + QStringLiteral(" — ") + position;
}

PdfExport::PdfExport(const ExportOptions& options, const PdfLayout& layout)
    : m_options(options), m_layout(layout) {}

QString PdfExport::write(const QString& fileName, const QList<ExportPage>& pages) const {
    const PageGeometry& geometry = m_layout.geometry;
    // A negative header height counts as no band. For example, width 800, header 60 and height 540
    // give 800×620 pixels, which at 96 per inch is 600×465 points.
    const int bandHeight = std::max(0, geometry.HeaderHeight);
    const QSizeF pixels(geometry.Width, bandHeight + geometry.Height + kPdfFooterHeight);
    QPdfWriter writer(fileName);
    writer.setResolution(kScreenResolution);
    writer.setPageSize(QPageSize(pixels * 72.0 / kScreenResolution, QPageSize::Point, QString(),
                                 QPageSize::ExactMatch));
    // With zero margins the painter's origin is the page corner, and the form fills the page
    // exactly.
    writer.setPageMargins(QMarginsF());
    writer.setTitle(m_layout.testName);
    writer.setCreator(QStringLiteral("Зеланто - Конструктор"));
    QPainter painter;
    // A file that cannot be opened fails here; the message gives no reason.
    if (!painter.begin(&writer))
        return QStringLiteral("Не удалось записать файл %1").arg(fileName);
    for (int i = 0; i < pages.size(); ++i) {
        // A new page is started before each page but the first, so no blank page is left at the
        // end.
        if (i > 0)
            writer.newPage();
        drawPage(painter, pages[i], int(pages.size()));
    }
    // end finishes the file, so a failure there is also reported as unwritten.
    if (!painter.end())
        return QStringLiteral("Не удалось записать файл %1").arg(fileName);
    return QString();
}

void PdfExport::drawPage(QPainter& painter, const ExportPage& page, int count) const {
    const PageGeometry& geometry = m_layout.geometry;
    const QColor color = toQColor(geometry.Color);
    const int bandHeight = std::max(0, geometry.HeaderHeight);
    // The form is never shown; every canvas, label and line edit is its child and goes when
    // drawPage returns.
    QWidget form;
    form.setFixedSize(geometry.Width, bandHeight + geometry.Height);
    // The components go before the canvases they stand on, as in the player.
    LoadedPage bandShown;
    // bandShown and pageShown own the loaded components, so they are kept alive until the form is
    // rendered; dropping them earlier would destroy the components before they are drawn.
    if (bandHeight > 0) {
        auto* band = new PlayerCanvas(&form);
        band->setColor(color);
        band->setGeometry(0, 0, geometry.Width, bandHeight);
        // The band is loaded as page 0.
        bandShown = fillCanvas(band, m_layout.bandFolder, 0);
    }
    auto* canvas = new PlayerCanvas(&form);
    canvas->setColor(color);
    canvas->setGeometry(0, bandHeight, geometry.Width, geometry.Height);
    const LoadedPage pageShown = fillCanvas(canvas, page.folder, page.number);
    form.ensurePolished();
    // Only the children are rendered, not the form's own background; the two canvases cover the
    // whole form.
    form.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);

    // The footer lies just under the form, at the band plus the page height, on white whatever the
    // page colour. Its text is kept 4 pixels from each side and is right-aligned and centred
    // vertically.
    const QRect footer(0, form.height(), geometry.Width, kPdfFooterHeight);
    painter.fillRect(footer, Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(footer.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight,
                     pdfFooterText(m_layout.testName, page.number, count));
}

LoadedPage PdfExport::fillCanvas(QWidget* canvas, const QString& folder, int page) const {
    LoadedPage loaded = loadPage(folder, page);
    for (const std::unique_ptr<Component>& owned : loaded.components) {
        Component* component = owned.get();
        component->PlaceOnPanel(canvas);
        // A hidden kind skips the rest of the loop, so it gets no empty line.
        if (isHiddenKind(component)) {
            hideWhole(component);
            continue;
        }
        // The points and mark labels are hidden on choice answers and the points label on typed
        // answers; the answer key adds its own red labels instead.
        if (auto* answer = dynamic_cast<ChoiceAnswer*>(component)) {
            answer->pointsLabel()->hide();
            answer->markLabel()->hide();
        }
        if (auto* typed = dynamic_cast<TEditAnswer*>(component))
            typed->pointsLabel()->hide();
        auto* box = dynamic_cast<TextComponent*>(component);
        if (box && (dynamic_cast<TEditAnswer*>(component) || dynamic_cast<TInput*>(component)))
            addEmptyLine(canvas, *box);
    }
    // Labels are made only when some answer option is on, and only for non-empty texts; for
    // example, answer order alone on a selective page gives no labels.
    if (m_options.answersShown()) {
        for (const AnswerFact& answer : loaded.facts.answers) {
            const QString key = answerKeyText(m_options, loaded.facts.kind, answer);
            if (!key.isEmpty())
                answerKeyLabel(canvas, answer.bounds, key);
        }
    }
    return loaded;
}

} // namespace zl
