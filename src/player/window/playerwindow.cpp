#include "player/window/playerwindow.h"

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
#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"
#include "platform/progresstext.h"
#include "player/attempt/attemptrandom.h"
#include "player/attempt/playerclock.h"
#include "player/run/projectsource.h"
#include "player/window/controlbar.h"
#include "player/window/inputfilter.h"
#include "player/window/pageview.h"
#include "player/window/playercanvas.h"
#include "player/window/playerwindowshown.h"

#include <QAction>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QWindow>
#include <pwd.h>
#include <unistd.h>

namespace zl {
namespace {

constexpr int kMaxAutomaticJumps = 100;
constexpr int kMaxFieldLength = 255;
const QSize kFirstStartCanvas(505, 273);

bool listMovesOn(const ActionList& list, int pageCount) {
    for (const QString& action : list.actions) {
        if (action == u"Next")
            return true;
        if (action.startsWith(u"Goto") && list.tag >= 1 && list.tag <= pageCount)
            return true;
    }
    return false;
}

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

void showWhole(Component* component, bool shown) {
    for (QWidget* part : component->stackingOrder())
        part->setVisible(shown);
    component->setVisible(shown);
}

} // namespace

PlayerWindow::PlayerWindow(ProjectSource& source, const PlayerOptions& options, QWidget* parent)
    : QWidget(parent), m_source(source), m_options(options), m_clock(options.clock),
      m_actions(*this, m_options, source.folder) {
    if (m_source.preview)
        setWindowTitle(QStringLiteral("Предварительный просмотр - ") +
                       m_source.project.Parameters.NameOfTest);
    else
        setWindowTitle(m_source.title());
    buildWindow();
}

PlayerWindow::~PlayerWindow() {
    stopTimers();
    if (m_limitTimer)
        m_clock->cancel(m_limitTimer);
    if (m_tickTimer)
        m_clock->cancel(m_tickTimer);
    m_page.reset();
    m_band.reset();
}

void PlayerWindow::buildWindow() {
    const PageGeometry& geometry = m_source.project.Geometry;
    const int width = geometry.Width > 0 ? geometry.Width : kFirstStartCanvas.width();
    const int height = geometry.Height > 0 ? geometry.Height : kFirstStartCanvas.height();
    const QColor color = toQColor(geometry.Color);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (m_options.settings.menuFile) {
        m_menuBar = new QMenuBar(this);
        QMenu* file = m_menuBar->addMenu(QStringLiteral("Файл"));
        m_interruptAction = file->addAction(QStringLiteral("Прервать тестирование"));
        connect(m_interruptAction, &QAction::triggered, this, &PlayerWindow::interrupt);
        outer->setMenuBar(m_menuBar);
    }

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_bandCanvas = new PlayerCanvas;
    m_bandCanvas->setColor(color);
    m_bandCanvas->setFixedSize(width, std::max(0, geometry.HeaderHeight));
    m_bandCanvas->setVisible(geometry.HeaderHeight > 0);
    m_bandCanvas->onPress = [this](const QPoint& point) { onCanvasPress(m_bandCanvas, point); };
    m_pageCanvas = new PlayerCanvas;
    m_pageCanvas->setColor(color);
    m_pageCanvas->setFixedSize(width, height);
    m_pageCanvas->onPress = [this](const QPoint& point) { onCanvasPress(m_pageCanvas, point); };
    column->addWidget(m_bandCanvas);
    column->addWidget(m_pageCanvas);

    m_bar = new ControlBar(width);
    column->addWidget(m_bar);
    connect(m_bar->answerButton(), &QPushButton::clicked, this, [this] {
        if (!m_actions.running() && !m_ended && readyToAnswer())
            answerEvent();
    });
    connect(m_bar->nextButton(), &QPushButton::clicked, this, [this] {
        if (!m_actions.running() && !m_ended) {
            m_autoJumps = 0;
            goNext(false);
        }
    });
    connect(m_bar->finishButton(), &QPushButton::clicked, this, [this] { finish(m_exitCode); });
    // The preview shows every page in page order: the author is told when
    // a run would draw, reorder or leave out pages.
    if (m_source.preview && drawsOrLimitsPages(m_source.project))
        m_bar->setNote(QStringLiteral("Просмотр: все страницы по порядку, без случайного выбора"));

    form->adjustSize();
    const QSize client = form->sizeHint();
    m_view = new PageView(form);
    m_view->setSurround(color);
    outer->addWidget(m_view);
    resize(client.width(), client.height() + (m_menuBar ? m_menuBar->sizeHint().height() : 0));
}

QWidget* PlayerWindow::pageCanvas() const {
    return m_pageCanvas;
}

QWidget* PlayerWindow::bandCanvas() const {
    return m_bandCanvas;
}

QLabel* PlayerWindow::statusLabel() const {
    return m_bar->status();
}

QLabel* PlayerWindow::previewNote() const {
    return m_bar->note();
}

QPushButton* PlayerWindow::answerButton() const {
    return m_bar->answerButton();
}

QPushButton* PlayerWindow::nextButton() const {
    return m_bar->nextButton();
}

QPushButton* PlayerWindow::finishButton() const {
    return m_bar->finishButton();
}

QWidget* PlayerWindow::videoScreen() {
    return m_view->coverOf(m_pageCanvas);
}

// ---- starting ----

void PlayerWindow::start() {
    const Project& project = m_source.project;
    m_started = m_clock->wallNow();
    Sequence sequence;
    if (m_source.preview) {
        sequence = previewSequence(project, m_source.nowPage);
    } else {
        AttemptRandom random(m_options.seed);
        sequence = buildSequence(project, random);
    }
    QList<PlayerPageFacts> facts;
    for (int page : std::as_const(sequence.pages)) {
        LoadedPage loaded = loadPage(pageFolderOf(m_source.folder, page), page);
        if (!loaded.facts.versionOk)
            note(QStringLiteral("Page %1 empty: no page file").arg(page));
        facts.append(std::move(loaded.facts));
    }
    m_attempt.begin(project, sequence, std::move(facts));
    if (!m_source.preview && project.Parameters.BlockSystemKeyboard) {
        const bool wasVisible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint);
        if (wasVisible)
            show();
        m_keyboardLock = QStringLiteral("unavailable");
    }
    const bool fullScreen = !m_source.preview && project.Parameters.TestFullScreen;
    m_view->setFilling(fullScreen);
    if (fullScreen)
        showFullScreen();
    else
        setFixedSize(size());

    m_band = std::make_unique<Shown>();
    m_band->loaded = loadNoting(0);
    m_bandFacts = m_band->loaded.facts;
    emptyFields();
    placeComponents(*m_band, m_bandCanvas);

    if (m_attempt.sequence.roles.start == 0)
        startTestClock();
    scheduleClockTick();
    if (m_attempt.sequence.pages.isEmpty()) {
        endAttempt(QStringLiteral("completed"), true);
        return;
    }
    enterPosition(0);
}

// Every field of the attempt's pages has a value from the start, so the
// placeholder of a field the respondent never typed into shows empty.
void PlayerWindow::emptyFields() {
    const auto empty = [this](const PlayerPageFacts& facts) {
        for (const QString& name : facts.fields) {
            if (!m_fields.contains(name))
                m_fields.insert(name, QString());
        }
    };
    empty(m_bandFacts);
    for (const PlayerPageFacts& facts : std::as_const(m_attempt.facts))
        empty(facts);
}

bool PlayerWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !m_source.preview &&
        m_source.project.Parameters.BlockSystemKeyboard && !m_ended) {
        // The grab is given up whenever another window was active, so it is
        // taken again each time the test window becomes active.
        const bool x11 = QGuiApplication::platformName() == u"xcb";
        const bool granted = x11 && windowHandle() && windowHandle()->setKeyboardGrabEnabled(true);
        m_keyboardLock = granted ? QStringLiteral("granted") : QStringLiteral("unavailable");
    }
    return QWidget::event(event);
}

// ---- pages on screen ----

void PlayerWindow::placeComponents(Shown& shown, QWidget* canvas) {
    auto& components = shown.loaded.components;
    const QString status = m_bar->status()->text();
    for (size_t i = 0; i < components.size(); ++i) {
        showLoading(int(components.size()), int(i) + 1);
        Component* component = components[i].get();
        const int section = shown.loaded.sections.at(qsizetype(i));
        shown.bySection.insert(section, component);
        if (auto* text = dynamic_cast<TextComponent*>(component))
            shown.captions.insert(section, text->caption());
        component->PlaceOnPanel(canvas);
        if (isHiddenKind(component)) {
            hideWhole(component);
            shown.hidden.append(section);
            continue;
        }
        if (auto* answer = dynamic_cast<ChoiceAnswer*>(component)) {
            answer->pointsLabel()->hide();
            answer->markLabel()->hide();
            answer->markLabel()->setGeometry(component->geometry().adjusted(1, 1, -1, -1));
            component->setCursor(answerCursor(shown));
        }
        if (auto* button = dynamic_cast<TUniversalButton*>(component))
            button->setCursor(m_options.cursors.hand);
        if (auto* animated = dynamic_cast<AnimatedLabel*>(component))
            animated->setInterval(animated->tag());
        auto* box = dynamic_cast<TextComponent*>(component);
        const bool typed = dynamic_cast<TEditAnswer*>(component) != nullptr;
        auto* input = dynamic_cast<TInput*>(component);
        if (typed)
            static_cast<TEditAnswer*>(component)->pointsLabel()->hide();
        if (box && (typed || input)) {
            auto* edit = new QLineEdit(canvas);
            edit->setObjectName(QStringLiteral("Edit%1").arg(section));
            edit->setGeometry(component->geometry());
            edit->setFont(toQFont(box->fontSpec()));
            edit->setMaxLength(kMaxFieldLength);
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
            if (typed) {
                connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
                    current().input.typed = text;
                    current().changed = true;
                    m_autoJumps = 0;
                    refreshBuiltInButtons();
                });
                // Answering leaves the page and deletes the line the key
                // was pressed in, so it waits until the key is handled.
                connect(
                    edit, &QLineEdit::returnPressed, this,
                    [this] {
                        if (!m_actions.running() && !m_ended)
                            answerEvent();
                    },
                    Qt::QueuedConnection);
            } else {
                const int page = shown.page;
                const QString name = box->caption();
                // The results list the fields as the respondent met them.
                if (!m_fieldOrder.contains(name))
                    m_fieldOrder.append(name);
                connect(edit, &QLineEdit::textChanged, this,
                        [this, page, section, name](const QString& text) {
                            m_fieldValues[{page, section}] = text;
                            // The first field of a name gives its placeholder.
                            m_fields[name] = text;
                            refreshTexts();
                        });
            }
        }
    }
    if (m_options.settings.showWait)
        m_bar->status()->setText(status);
}

// The test may ask the control bar to tell how far the building of a page
// has come; it is painted at once, since the building holds the event loop.
void PlayerWindow::showLoading(int total, int position) {
    if (!m_options.settings.showWait)
        return;
    m_bar->status()->setText(
        progressText(QStringLiteral("Подождите, загрузка вопроса..."), total, position));
    m_view->repaintNow(m_bar->status());
}

// Nothing the respondent could do about a lost picture: its area stays
// empty and only the results tell.
LoadedPage PlayerWindow::loadNoting(int page) {
    LoadedPage loaded = loadPage(pageFolderOf(m_source.folder, page), page);
    for (int section : std::as_const(loaded.incomplete))
        note(QStringLiteral("page %1 section %2: picture missing or unreadable")
                 .arg(page)
                 .arg(section));
    return loaded;
}

void PlayerWindow::showPage(int page) {
    m_page = std::make_unique<Shown>();
    m_page->page = page;
    m_page->loaded = loadNoting(page);
    placeComponents(*m_page, m_pageCanvas);
    if (m_page->loaded.facts.kind == AnswerKind::Pointer)
        m_pageCanvas->setCursor(m_options.cursors.pointer);
    else
        m_pageCanvas->unsetCursor();
}

QCursor PlayerWindow::answerCursor(const Shown& shown) const {
    switch (shown.loaded.facts.kind) {
    case AnswerKind::Checked:
        return m_options.cursors.checked;
    case AnswerKind::Numbered:
        return m_options.cursors.number;
    default:
        return m_options.cursors.hand;
    }
}

void PlayerWindow::restoreInput() {
    const PositionState& state = m_attempt.current();
    for (auto it = m_page->edits.cbegin(); it != m_page->edits.cend(); ++it) {
        QLineEdit* edit = it.value();
        const int section = it.key();
        if (currentFacts().kind == AnswerKind::Typed && section == currentFacts().typed.section)
            edit->setText(state.input.typed.toUpper());
        else
            edit->setText(m_fieldValues.value({m_page->page, section}));
    }
    showMarks();
}

void PlayerWindow::showMarks() {
    const PlayerPageFacts& facts = currentFacts();
    const PageInput& input = m_attempt.current().input;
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
        mark->setFont(mark->fontName(), std::max(6, int(height / 1.3 * 0.75)));
        mark->setText(text);
        mark->setVisible(!text.isEmpty());
        mark->raise();
    }
}

PlaceholderValues PlayerWindow::placeholderValues() const {
    PlaceholderValues values;
    const Project& project = m_source.project;
    values.now = m_clock->wallNow();
    values.questionNumber = m_attempt.questionNumber(project);
    values.questionCount = m_attempt.questionCount(project);
    values.maxBalls = m_attempt.maximum;
    values.nowBalls = total();
    const TestParameters& parameters = project.Parameters;
    values.testLimitSeconds = int(testLimitSeconds());
    values.testSpentSeconds = testSpentSeconds();
    int questionTime = 0;
    if (m_attempt.position >= 0) {
        for (const ListOwnerFact& timer : currentFacts().timers)
            questionTime = questionTime ? questionTime : timer.time;
        values.questionSpentSeconds = (m_clock->monotonicMs() - m_visitStartMs) / 1000;
    }
    for (const ListOwnerFact& timer : m_bandFacts.timers)
        questionTime = questionTime ? questionTime : timer.time;
    values.questionLimitSeconds = questionTime;
    values.testName = parameters.NameOfTest;
    values.testComment = parameters.CommentOfTest;
    values.fields = m_fields;
    return values;
}

void PlayerWindow::refreshTexts() {
    const PlaceholderValues values = placeholderValues();
    for (Shown* shown : {m_band.get(), m_page.get()}) {
        if (!shown)
            continue;
        for (auto it = shown->captions.cbegin(); it != shown->captions.cend(); ++it) {
            auto* text = dynamic_cast<TextComponent*>(shown->bySection.value(it.key()));
            // A field's name is its hint; a typed answer's caption is
            // sample text the respondent never sees, not even as a hint.
            if (!text || dynamic_cast<TInput*>(text) || dynamic_cast<TEditAnswer*>(text))
                continue;
            const QString substituted = substitutePlaceholders(it.value(), values);
            if (text->caption() != substituted)
                text->setCaption(substituted);
        }
    }
}

void PlayerWindow::refreshButtons() {
    const bool onFinal = m_attempt.onFinal();
    const qint64 points = total();
    const int percentage = percent();
    for (Shown* shown : {m_band.get(), m_page.get()}) {
        if (!shown)
            continue;
        for (Component* component : std::as_const(shown->bySection)) {
            if (auto* button = dynamic_cast<TUniversalButton*>(component))
                showWhole(button, conditionHolds(button->scoreCondition(), points, percentage));
        }
    }
    if (!onFinal || !m_page)
        return;
    m_grade.clear();
    const PlaceholderValues values = placeholderValues();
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

bool PlayerWindow::readyToAnswer() const {
    const PlayerPageFacts& facts = currentFacts();
    if (facts.kind == AnswerKind::Numbered)
        return m_attempt.current().input.numbered.size() == facts.answers.size();
    return facts.kind == AnswerKind::Checked || facts.kind == AnswerKind::Typed;
}

bool PlayerWindow::pageHasWayForward() const {
    const PlayerPageFacts& facts = currentFacts();
    if (facts.kind != AnswerKind::None)
        return true;
    const int pages = m_source.project.Questions.Count;
    const int page = currentPage();
    const bool bandActive =
        page != m_attempt.sequence.roles.start && page != m_attempt.sequence.roles.final;
    for (Shown* shown : {m_band.get(), m_page.get()}) {
        if (!shown)
            continue;
        const PlayerPageFacts& ownFacts = shown == m_page.get() ? facts : m_bandFacts;
        for (const ListOwnerFact& button : ownFacts.buttons) {
            Component* widget = shown->bySection.value(button.section);
            if (widget && widget->isVisibleTo(this) && listMovesOn(button.actions, pages))
                return true;
        }
        if (shown == m_band.get() && !bandActive)
            continue;
        for (const ListOwnerFact& timer : ownFacts.timers) {
            if (timer.time > 0 && listMovesOn(timer.actions, pages))
                return true;
        }
    }
    return false;
}

void PlayerWindow::refreshBuiltInButtons() {
    const bool onFinal = m_attempt.onFinal();
    const AnswerKind kind = currentFacts().kind;
    const bool answers = !onFinal && (kind == AnswerKind::Checked || kind == AnswerKind::Numbered ||
                                      kind == AnswerKind::Typed);
    m_bar->answerButton()->setVisible(answers);
    m_bar->answerButton()->setEnabled(answers && readyToAnswer());
    m_bar->nextButton()->setVisible(!onFinal && !pageHasWayForward());
    m_bar->finishButton()->setVisible(onFinal);
}

// ---- entering and leaving ----

void PlayerWindow::enterPosition(int position) {
    m_attempt.position = position;
    PositionState& state = current();
    ++state.visits;
    m_attempt.history.append(position);
    const int page = currentPage();
    const bool onFinal = page == m_attempt.sequence.roles.final && page != 0;
    stopTimers();
    showPage(page);
    restoreInput();
    if (onFinal) {
        stopTestClock();
        state.counted = true;
    }
    m_visitStartMs = m_clock->monotonicMs();
    refreshTexts();
    refreshButtons();
    if (onFinal && m_interruptAction)
        m_interruptAction->setText(QStringLiteral("Выход"));
    if (onFinal) {
        m_finished = m_clock->wallNow();
        if (m_status.isEmpty())
            m_status = QStringLiteral("completed");
        writeResults(m_status);
    }
    if (!onFinal) {
        startTimers(currentFacts());
        if (page != m_attempt.sequence.roles.start)
            startTimers(m_bandFacts);
    }
    refreshBuiltInButtons();
    // The page's own list, on every entry.
    const PageActions& actions = currentFacts().pageActions;
    if (!actions.actions.isEmpty()) {
        ActionList list;
        list.actions = actions.actions;
        list.tag = actions.tag;
        list.backLimit = false;
        if (++m_autoJumps > kMaxAutomaticJumps) {
            note(QStringLiteral("Page %1: automatic jumps stopped").arg(page));
            return;
        }
        m_actions.run(list, false);
    }
}

void PlayerWindow::judgeCurrent() {
    PositionState& state = current();
    const Verdict verdict = judge(currentFacts(), state.input);
    if (currentFacts().kind == AnswerKind::Typed && !verdict.answered) {
        state.answered = false;
        state.verdict = Verdict();
        return;
    }
    state.verdict = verdict;
    state.answered = true;
}

void PlayerWindow::leaveCurrent(bool judgeInput) {
    if (m_attempt.position < 0)
        return;
    PositionState& state = current();
    const AnswerKind kind = currentFacts().kind;
    if (judgeInput && state.changed &&
        (kind == AnswerKind::Checked || kind == AnswerKind::Numbered || kind == AnswerKind::Typed))
        judgeCurrent();
    state.changed = false;
    state.counted = true;
    state.ms += m_clock->monotonicMs() - m_visitStartMs;
    stopTimers();
    if (currentPage() == m_attempt.sequence.roles.start)
        startTestClock();
    m_page.reset();
}

bool PlayerWindow::requiredFieldsFilled() {
    if (!m_page)
        return true;
    for (auto it = m_page->edits.cbegin(); it != m_page->edits.cend(); ++it) {
        auto* input = dynamic_cast<TInput*>(m_page->bySection.value(it.key()));
        if (!input || !input->stop() || !it.value()->text().trimmed().isEmpty())
            continue;
        tell(QStringLiteral("Заполните поле \"%1\"!").arg(input->caption()));
        it.value()->setFocus();
        return false;
    }
    return true;
}

Outcome PlayerWindow::moveTo(int position, bool closeCurrent) {
    if (m_attempt.position >= 0 && !requiredFieldsFilled()) {
        note(QStringLiteral("Leaving page %1 refused: required field empty").arg(currentPage()));
        return Outcome::Refused;
    }
    if (closeCurrent && m_attempt.position >= 0)
        m_attempt.closed.insert(currentPage());
    leaveCurrent(true);
    enterPosition(position);
    return Outcome::Navigated;
}

Outcome PlayerWindow::goNext(bool closeCurrent) {
    const int page = currentPage();
    if (page == m_attempt.sequence.roles.final && page != 0) {
        finish(m_exitCode);
        return Outcome::Ended;
    }
    if (const int next = m_attempt.nextOpenPosition(); next >= 0)
        return moveTo(next, closeCurrent);
    if (!requiredFieldsFilled())
        return Outcome::Refused;
    if (closeCurrent)
        m_attempt.closed.insert(page);
    leaveCurrent(true);
    endAttempt(QStringLiteral("completed"), true);
    return Outcome::Ended;
}

Outcome PlayerWindow::goBack(bool closeCurrent) {
    const int page = currentPage();
    if (page == m_attempt.sequence.roles.final && page != 0) {
        refuse(QStringLiteral("Back refused on the final page"));
        return Outcome::Refused;
    }
    if (const qsizetype entry = m_attempt.backEntry(); entry >= 0) {
        const int position = m_attempt.history[entry];
        const QList<int> kept = m_attempt.history.mid(0, entry);
        const Outcome outcome = moveTo(position, closeCurrent);
        if (outcome == Outcome::Navigated)
            m_attempt.history = kept + QList<int>{position};
        return outcome;
    }
    refuse(QStringLiteral("Back refused: no open page before"));
    return Outcome::Refused;
}

Outcome PlayerWindow::goTo(int target, bool closeCurrent) {
    const int page = currentPage();
    if (page == m_attempt.sequence.roles.final && page != 0) {
        refuse(QStringLiteral("Goto refused on the final page"));
        return Outcome::Refused;
    }
    int position = target > 0 ? m_attempt.sequence.positionOf(target) : -1;
    const Project& project = m_source.project;
    if (position < 0 && target > 0 && target <= project.Questions.Count) {
        const int group = project.Questions.Pages.at(target).Group;
        if (m_attempt.sequence.groupBlockFirst.contains(group))
            position =
                m_attempt.sequence.positionOf(m_attempt.sequence.groupBlockFirst.value(group));
    }
    if (position < 0) {
        refuse(QStringLiteral("Goto %1 refused: page not in this attempt").arg(target));
        return Outcome::Refused;
    }
    if (m_attempt.closed.contains(m_attempt.sequence.pages[position])) {
        refuse(QStringLiteral("Goto %1 refused: page closed").arg(target));
        return Outcome::Refused;
    }
    return moveTo(position, closeCurrent);
}

// The tests' sounds may be switched off: then a message comes without the
// beep the usual boxes start with.
Answer PlayerWindow::tell(const QString& text, MessageIcon icon, MessageButtons buttons) {
    DialogService& dialogs = DialogService::instance();
    if (!m_options.settings.soundLimit)
        dialogs.beep();
    return dialogs.message(this, icon, text, buttons);
}

void PlayerWindow::refuse(const QString& what) {
    note(what);
    if (!m_options.settings.soundLimit)
        DialogService::instance().beep();
}

// ---- actions ----

void PlayerWindow::showMessage(const QString& text) {
    tell(substitutePlaceholders(text, placeholderValues()));
}

bool PlayerWindow::confirm(const QString& question) {
    return tell(question, MessageIcon::Question, MessageButtons::YesNo) == Answer::Yes;
}

void PlayerWindow::closeEvent(QCloseEvent* event) {
    if (m_ended || m_source.preview) {
        finish(m_exitCode);
        return event->accept();
    }
    event->ignore();
    const bool onFinal = m_attempt.onFinal();
    if (onFinal) {
        finish(m_exitCode);
        return;
    }
    // While the keys are blocked the only way out is the menu.
    if (m_source.project.Parameters.BlockSystemKeyboard)
        return;
    interrupt();
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
    // Escape and F11 do not leave full screen; nothing else is bound.
    event->accept();
}

} // namespace zl
