/*
 * Builds the band and the current page on the player's canvases and keeps them up to date.
 * showBand and showPage load a page's components and note any pictures that failed.
 * placeComponents puts each component on its canvas, hides the kinds never shown, sets cursors and
 * adds a QLineEdit over each typed answer or field. Field edits are written into two maps: by name
 * for placeholders and results, and by page and section so restoreInput can fill a page that is
 * shown again. The refresh methods recompute captions and visibility from the attempt, and fetch
 * placeholder values and scores only when something needs them.
 */
#include "player/window/shownpages.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/editanswer.h"
#include "components/answers/mypointer.h"
#include "components/core/barcomponent.h"
#include "components/core/component.h"
#include "components/core/iconcomponent.h"
#include "components/labels/animatedlabel.h"
#include "components/labels/textlabel.h"
#include "components/parts/markpart.h"
#include "components/roles/input.h"
#include "components/roles/universalbutton.h"
#include "platform/gui/guiconvert.h"
#include "platform/progresstext.h"
#include "player/attempt/attemptstate.h"
#include "player/run/playeroptions.h"
#include "player/run/projectsource.h"
#include "player/window/controlbar.h"
#include "player/window/inputfilter.h"
#include "player/window/pageview.h"
#include "player/window/playercanvas.h"
#include "player/window/playerscreen.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>

namespace zl {
namespace {

constexpr int kMaxFieldLength = 255;

// The parts are set in stacking order, then the component itself, so a button or label hidden by
// its condition leaves none of its parts on screen.
void showWhole(Component* component, bool shown) {
    for (QWidget* part : component->stackingOrder())
        part->setVisible(shown);
    component->setVisible(shown);
}

} // namespace

bool isHiddenKind(const Component* component) {
    return dynamic_cast<const IconComponent*>(component) ||
           dynamic_cast<const BarComponent*>(component) ||
           dynamic_cast<const TMyPointer*>(component);
}

void hideWhole(Component* component) {
    for (QWidget* part : component->stackingOrder())
        part->hide();
    component->hide();
}

// The edits are children of the canvas, not of this object, so they are deleted here when the page
// goes. A QPointer to an edit already deleted gives null, and deleting null does nothing.
ShownPage::~ShownPage() {
    for (const QPointer<QLineEdit>& edit : std::as_const(edits))
        delete edit.data();
}

ShownPages::ShownPages(const ProjectSource& source, const PlayerOptions& options,
                       AttemptState& attempt, const PlayerScreen& screen, ShownPagesHost& host)
    : m_source(source), m_options(options), m_attempt(attempt), m_screen(screen), m_host(host) {}

ShownPages::~ShownPages() = default;

void ShownPages::showBand() {
    // The band always loads page 0; its facts are copied for bandFacts, and its page number stays
    // 0.
    m_band = std::make_unique<ShownPage>();
    m_band->loaded = loadNoting(0);
    m_bandFacts = m_band->loaded.facts;
    placeComponents(*m_band, m_screen.band);
}

// Every field of the attempt's pages has a value from the start, so the
// placeholder of a field the respondent never typed into shows empty.
QMap<QString, QString> ShownPages::placeholderFields() const {
    // With stored fields {a: x} and field names a and b, the result is {a: x, b: empty}.
    QMap<QString, QString> fields = m_fields;
    for (const QStringList& names : {m_bandFacts.fields, m_attempt.fieldNames()}) {
        for (const QString& name : names) {
            if (!fields.contains(name))
                fields.insert(name, QString());
        }
    }
    return fields;
}

// Nothing the respondent could do about a lost picture: its area stays
// empty and only the results tell.
LoadedPage ShownPages::loadNoting(int page) {
    LoadedPage loaded = loadPage(pageFolderOf(m_source.folder, page), page);
    for (int section : std::as_const(loaded.incomplete))
        m_host.note(QStringLiteral("page %1 section %2: picture missing or unreadable")
                        .arg(page)
                        .arg(section));
    return loaded;
}

void ShownPages::showPage(int page) {
    // Making a new ShownPage destroys the previous one, and with it that page's edit lines.
    m_page = std::make_unique<ShownPage>();
    m_page->page = page;
    m_page->loaded = loadNoting(page);
    placeComponents(*m_page, m_screen.page);
    // Only pointer-answer pages get the pointer cursor; every other page clears it.
    if (m_page->loaded.facts.kind == AnswerKind::Pointer)
        m_screen.page->setCursor(m_options.cursors.pointer);
    else
        m_screen.page->unsetCursor();
}

void ShownPages::leavePage() {
    m_page.reset();
}

void ShownPages::placeComponents(ShownPage& shown, QWidget* canvas) {
    auto& components = shown.loaded.components;
    // The status text is saved before the loading progress overwrites it, and restored at the end
    // when showWait is on.
    const QString status = m_screen.bar->status()->text();
    for (size_t i = 0; i < components.size(); ++i) {
        // The progress position is 1-based: the third of ten components shows position 3 of 10.
        showLoading(int(components.size()), int(i) + 1);
        Component* component = components[i].get();
        // Sections run parallel to the components by index.
        const int section = shown.loaded.sections.at(qsizetype(i));
        shown.bySection.insert(section, component);
        // The caption is stored before any substitution, so refreshTexts always works from the
        // stored text.
        if (auto* text = dynamic_cast<TextComponent*>(component))
            shown.captions.insert(section, text->caption());
        component->PlaceOnPanel(canvas);
        // Hidden kinds are still placed and listed, but skip the rest of the setup.
        if (isHiddenKind(component)) {
            hideWhole(component);
            shown.hidden.append(section);
            continue;
        }
        if (auto* answer = dynamic_cast<ChoiceAnswer*>(component)) {
            answer->pointsLabel()->hide();
            answer->markLabel()->hide();
            // The mark is inset by one pixel on each side, so a component at (10,20) sized 100×30
            // gives a mark at (11,21) sized 98×28.
            answer->markLabel()->setGeometry(component->geometry().adjusted(1, 1, -1, -1));
            component->setCursor(answerCursor(shown));
        }
        if (auto* button = dynamic_cast<TUniversalButton*>(component))
            button->setCursor(m_options.cursors.hand);
        if (auto* animated = dynamic_cast<AnimatedLabel*>(component))
            animated->setInterval(animated->tag());
        if (auto* typed = dynamic_cast<TEditAnswer*>(component))
            typed->pointsLabel()->hide();
        auto* box = dynamic_cast<TextComponent*>(component);
        // Edit lines are added only for typed answers and fields.
        if (box && (dynamic_cast<TEditAnswer*>(component) || dynamic_cast<TInput*>(component)))
            addLine(shown, section, box, canvas);
    }
    if (m_options.settings.showWait)
        m_screen.bar->status()->setText(status);
}

// The line the respondent types a typed answer or a field into, over the
// component. A field's name is the line's hint.
void ShownPages::addLine(ShownPage& shown, int section, TextComponent* box, QWidget* canvas) {
    auto* input = dynamic_cast<TInput*>(box);
    auto* edit = new QLineEdit(canvas);
    edit->setObjectName(QStringLiteral("Edit%1").arg(section));
    edit->setGeometry(box->geometry());
    edit->setFont(toQFont(box->fontSpec()));
    edit->setMaxLength(kMaxFieldLength);
    // A field shows its caption as hint and tooltip and is checked by its input type; a typed
    // answer's line forces upper case.
    if (input) {
        edit->setPlaceholderText(box->caption());
        edit->setToolTip(box->caption());
        edit->setValidator(new InputValidator(input->typeInput(), input->example(), edit));
    } else {
        installUpperCase(edit);
    }
    edit->show();
    edit->raise();
    shown.edits.insert(section, edit);
    if (!input) {
        QObject::connect(edit, &QLineEdit::textEdited, canvas,
                         [this](const QString& text) { m_host.typedAnswerEdited(text); });
        // Answering leaves the page and deletes the line the key was
        // pressed in, so it waits until the key is handled.
        QObject::connect(
            edit, &QLineEdit::returnPressed, canvas, [this] { m_host.typedAnswerEntered(); },
            Qt::QueuedConnection);
        return;
    }
    // The page and section are copied for the lambda, which outlives this call.
    const int page = shown.page;
    const QString name = box->caption();
    // The results list the fields as the respondent met them.
    if (!m_fieldOrder.contains(name))
        m_fieldOrder.append(name);
    // textChanged also fires on setText, so restoreInput writes the stored values back through
    // here and refreshes the texts.
    QObject::connect(edit, &QLineEdit::textChanged, canvas,
                     [this, page, section, name](const QString& text) {
                         m_fieldValues[{page, section}] = text;
                         // The first field of a name gives its placeholder.
                         m_fields[name] = text;
                         refreshTexts();
                     });
}

// The test may ask the control bar to tell how far the building of a page
// has come; it is painted at once, since the building holds the event loop.
void ShownPages::showLoading(int total, int position) {
    if (!m_options.settings.showWait)
        return;
    m_screen.bar->status()->setText(
        progressText(QStringLiteral("Подождите, загрузка вопроса..."), total, position));
    // The status is repainted at once, because placing components holds the event loop.
    m_screen.view->repaintNow(m_screen.bar->status());
}

QCursor ShownPages::answerCursor(const ShownPage& shown) const {
    switch (shown.loaded.facts.kind) {
    case AnswerKind::Checked:
        return m_options.cursors.checked;
    case AnswerKind::Numbered:
        return m_options.cursors.number;
    default:
        return m_options.cursors.hand;
    }
}

void ShownPages::restoreInput() {
    const PositionState& state = m_attempt.current();
    const PlayerPageFacts& facts = m_attempt.currentFacts();
    // The typed answer's line gets the attempt's typed text in upper case; every other line gets
    // the value stored for this page and section, or empty text if nothing was stored.
    for (auto it = m_page->edits.cbegin(); it != m_page->edits.cend(); ++it) {
        QLineEdit* edit = it.value();
        const int section = it.key();
        if (facts.kind == AnswerKind::Typed && section == facts.typed.section)
            edit->setText(state.input.typed.toUpper());
        else
            edit->setText(m_fieldValues.value({m_page->page, section}));
    }
    showMarks();
}

void ShownPages::showMarks() {
    const PlayerPageFacts& facts = m_attempt.currentFacts();
    const PageInput& input = m_attempt.current().input;
    // Checked answers show a mark when ticked, and a plain answer shows it only once answered. A
    // numbered answer shows its 1-based place, so with the order [7, 3], section 3 shows "2".
    for (const AnswerFact& fact : facts.answers) {
        auto* answer = dynamic_cast<ChoiceAnswer*>(m_page->bySection.value(fact.section));
        if (!answer)
            continue;
        MarkPart* mark = answer->markLabel();
        QString text;
        if (facts.kind == AnswerKind::Checked && input.ticked.contains(fact.section))
            text = QString(QChar(0x2714));
        else if (facts.kind == AnswerKind::Plain && input.chosen == fact.section &&
                 m_attempt.current().answered)
            text = QString(QChar(0x2714));
        else if (facts.kind == AnswerKind::Numbered && input.numbered.contains(fact.section))
            text = QString::number(input.numbered.indexOf(fact.section) + 1);
        const int height = m_page->bySection.value(fact.section)->height();
        // A height of 40 gives 40 / 1.3 × 0.75 ≈ 23; a height of 8 gives about 4.6, which is
        // raised to 6.
        mark->setFont(mark->fontName(), std::max(6, int(height / 1.3 * 0.75)));
        mark->setText(text);
        // An empty text hides the mark.
        mark->setVisible(!text.isEmpty());
        mark->raise();
    }
}

void ShownPages::refreshTexts() {
    // The values are worked out only for a text that holds a placeholder:
    // some of them read every page of the test.
    std::optional<PlaceholderValues> values;
    for (ShownPage* shown : {m_band.get(), m_page.get()}) {
        if (!shown)
            continue;
        for (auto it = shown->captions.cbegin(); it != shown->captions.cend(); ++it) {
            auto* text = dynamic_cast<TextComponent*>(shown->bySection.value(it.key()));
            // A field's name is its hint; a typed answer's caption is
            // sample text the respondent never sees, not even as a hint.
            if (!text || dynamic_cast<TInput*>(text) || dynamic_cast<TEditAnswer*>(text))
                continue;
            // The values are fetched once, at the first caption that holds '#'. Captions before
            // that are left as stored.
            if (!values && it.value().contains(QLatin1Char('#')))
                values = m_host.placeholderValues();
            const QString substituted =
                values ? substitutePlaceholders(it.value(), *values) : it.value();
            // A caption is set only when it differs, so an unchanged text is not set again.
            if (text->caption() != substituted)
                text->setCaption(substituted);
        }
    }
}

void ShownPages::refreshClockTexts() {
    bool any = false;
    for (ShownPage* shown : {m_band.get(), m_page.get()}) {
        if (!shown)
            continue;
        for (const QString& caption : std::as_const(shown->captions))
            any = any || holdsClockPlaceholder(caption);
    }
    // Texts are refreshed only when some caption on the band or page holds a clock placeholder.
    if (any)
        refreshTexts();
}

void ShownPages::refreshButtons() {
    // The percentage needs the whole test's maximum: a page without
    // buttons does not read every page for it.
    std::optional<std::pair<qint64, int>> score;
    // The total and percentage are worked out once, at the first button or on the final page, and
    // reused after that.
    const auto scoreNow = [&] {
        if (!score)
            score = {m_attempt.total(m_source.project), m_attempt.percent(m_source.project)};
        return *score;
    };
    for (ShownPage* shown : {m_band.get(), m_page.get()}) {
        if (!shown)
            continue;
        for (Component* component : std::as_const(shown->bySection)) {
            if (auto* button = dynamic_cast<TUniversalButton*>(component)) {
                const auto [points, percentage] = scoreNow();
                showWhole(button, conditionHolds(button->scoreCondition(), points, percentage));
            }
        }
    }
    // The grade labels are handled only on the final page and only when a page is shown.
    if (!m_attempt.onFinal() || !m_page)
        return;
    const auto [points, percentage] = scoreNow();
    m_grade.clear();
    const PlaceholderValues values = m_host.placeholderValues();
    // The sections are sorted so the first holding label with ocenka() set, in section order,
    // gives the grade. With such labels at sections 5 and 2, section 2's caption wins.
    QList<int> sections = m_page->bySection.keys();
    std::sort(sections.begin(), sections.end());
    for (int section : sections) {
        auto* label = dynamic_cast<TTextLabel*>(m_page->bySection.value(section));
        if (!label)
            continue;
        const bool holds = conditionHolds(label->scoreCondition(), points, percentage);
        showWhole(label, holds);
        if (holds && label->ocenka() && m_grade.isEmpty())
            m_grade = substitutePlaceholders(m_page->captions.value(section), values);
    }
}

} // namespace zl
