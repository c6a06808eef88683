/*
 * Builds the test window's screen and drives one attempt through it. The constructor builds four
 * parts in order: the clocks, the shown pages, the results and the navigator. Each part gets the
 * parts built before it and the window as its host. buildWindow then lays out the optional menu,
 * the band, the page and the control bar inside a PageView. start must come after construction: it
 * builds the sequence, fixes the window's mode, shows the band, starts the clocks, enters the
 * first position and then reads the remaining pages' facts from the event loop. Time up,
 * interrupt, close and the finish button all end in finish, which stops the timers, releases the
 * keyboard grab and emits finished before hiding the window.
 */
#include "player/window/playerwindow.h"

#include "components/core/component.h"
#include "platform/gui/guiconvert.h"
#include "player/attempt/attemptrandom.h"
#include "player/run/projectsource.h"
#include "player/window/controlbar.h"
#include "player/window/pageview.h"
#include "player/window/playercanvas.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace zl {
namespace {

// Canvas size used when the project stores no positive width or height; each dimension falls back
// on its own.
const QSize kFirstStartCanvas(505, 273);

// A list moves on if any action is "Next", or if an action starts with "Goto" while the list's tag
// is a page number from 1 to pageCount. With 10 pages, a Goto list tagged 3 counts, but one tagged
// 0 or 12 does not.
bool listMovesOn(const ActionList& list, int pageCount) {
    for (const QString& action : list.actions) {
        if (action == u"Next")
            return true;
        if (action.startsWith(u"Goto") && list.tag >= 1 && list.tag <= pageCount)
            return true;
    }
    return false;
}

} // namespace

// Members are built in declaration order, which matches this list: each part is handed only parts
// already built above it, plus the window as host for its callbacks.
PlayerWindow::PlayerWindow(ProjectSource& source, const PlayerOptions& options, QWidget* parent)
    : QWidget(parent), m_source(source), m_options(options),
      m_clocks(*m_options.clock, source.project.Parameters, m_attempt, *this),
      m_pages(source, m_options, m_attempt, m_screen, *this),
      m_results(source, m_options, m_attempt, m_clocks, m_pages, *this),
      m_navigator(source, m_options, m_attempt, m_pages, m_clocks, m_results, *this) {
    // A preview's title is the prefix followed by the test's name; a run takes its title from the
    // source.
    if (m_source.preview)
        setWindowTitle(QStringLiteral("Предварительный просмотр - ") +
                       m_source.project.Parameters.NameOfTest);
    else
        setWindowTitle(m_source.title());
    buildWindow();
}

PlayerWindow::~PlayerWindow() = default;

void PlayerWindow::buildWindow() {
    const PageGeometry& geometry = m_source.project.Geometry;
    // A width or height of zero or less takes the fallback, so a stored width of 0 and height of
    // 300 give a 505 by 300 page.
    const int width = geometry.Width > 0 ? geometry.Width : kFirstStartCanvas.width();
    const int height = geometry.Height > 0 ? geometry.Height : kFirstStartCanvas.height();
    const QColor color = toQColor(geometry.Color);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The menu exists only when the settings ask for it; otherwise menuBar and interruptAction
    // stay null, which showFinalMenu and the final resize check for.
    if (m_options.settings.menuFile) {
        m_screen.menuBar = new QMenuBar(this);
        QMenu* file = m_screen.menuBar->addMenu(QStringLiteral("Файл"));
        m_screen.interruptAction = file->addAction(QStringLiteral("Прервать тестирование"));
        connect(m_screen.interruptAction, &QAction::triggered, this, &PlayerWindow::interrupt);
        outer->setMenuBar(m_screen.menuBar);
    }

    // The band, page and bar stack with no margins or spacing, all as wide as the page, so the
    // form's size hint is the two canvases plus the bar.
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    PlayerCanvas* band = m_screen.band = new PlayerCanvas;
    band->setColor(color);
    // A header height of zero or less gives the band no height and hides it, but it is still built
    // so showBand has a canvas to place components on.
    band->setFixedSize(width, std::max(0, geometry.HeaderHeight));
    band->setVisible(geometry.HeaderHeight > 0);
    band->onPress = [this, band](const QPoint& point) { onCanvasPress(band, point); };
    PlayerCanvas* page = m_screen.page = new PlayerCanvas;
    page->setColor(color);
    page->setFixedSize(width, height);
    page->onPress = [this, page](const QPoint& point) { onCanvasPress(page, point); };
    column->addWidget(band);
    column->addWidget(page);

    ControlBar* bar = m_screen.bar = new ControlBar(width);
    column->addWidget(bar);
    // The answer button does nothing while an action list runs, after the end, or before the
    // page's answer is complete as readyToAnswer judges it.
    connect(bar->answerButton(), &QPushButton::clicked, this, [this] {
        if (!m_navigator.actions().running() && !m_attempt.ended && readyToAnswer())
            answerEvent();
    });
    // A manual Next resets the navigator's automatic jumps before moving on, as runTimerList also
    // does.
    connect(bar->nextButton(), &QPushButton::clicked, this, [this] {
        if (!m_navigator.actions().running() && !m_attempt.ended) {
            m_navigator.resetAutomaticJumps();
            m_navigator.goNext(false);
        }
    });
    connect(bar->finishButton(), &QPushButton::clicked, this,
            [this] { finish(m_results.exitCode()); });
    // The preview shows every page in page order: the author is told when
    // a run would draw, reorder or leave out pages.
    if (m_source.preview && drawsOrLimitsPages(m_source.project))
        bar->setNote(QStringLiteral("Просмотр: все страницы по порядку, без случайного выбора"));

    // The form is sized before the view takes it, so the window can be resized to the form's size
    // plus the menu bar's height when there is a menu.
    form->adjustSize();
    const QSize client = form->sizeHint();
    m_screen.view = new PageView(form);
    m_screen.view->setSurround(color);
    outer->addWidget(m_screen.view);
    resize(client.width(),
           client.height() + (m_screen.menuBar ? m_screen.menuBar->sizeHint().height() : 0));
}

QWidget* PlayerWindow::videoScreen() {
    return m_screen.view->coverOf(m_screen.page);
}

// ---- starting ----

void PlayerWindow::start() {
    const Project& project = m_source.project;
    m_results.markStarted();
    loadSequence();
    // setWindowFlag hides a window that is already shown, so it is shown again here. The lock is
    // recorded as unavailable until event() gets a grab on activation.
    if (!m_source.preview && project.Parameters.BlockSystemKeyboard) {
        const bool wasVisible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint);
        if (wasVisible)
            show();
        m_results.setKeyboardLock(QStringLiteral("unavailable"));
    }
    // Full screen applies only to a run; otherwise the size set in buildWindow is fixed.
    const bool fullScreen = !m_source.preview && project.Parameters.TestFullScreen;
    m_screen.view->setFilling(fullScreen);
    if (fullScreen)
        showFullScreen();
    else
        setFixedSize(size());

    m_pages.showBand();
    // The test clock starts at once only when the sequence's start role is 0.
    if (m_attempt.sequence.roles.start == 0)
        m_clocks.startTestClock();
    m_clocks.startTicking();
    // An attempt with no pages ends as completed straight away, without entering a position or
    // reading any facts.
    if (m_attempt.sequence.pages.isEmpty()) {
        m_results.endAttempt(QStringLiteral("completed"), true);
        return;
    }
    // The first position is entered before the batched reading starts, so it shows without
    // waiting.
    m_navigator.enterPosition(0);
    readRemainingFacts();
}

// The preview shows the pages in order from the author's page; a run draws
// them. A page's facts are read from its files when first needed.
void PlayerWindow::loadSequence() {
    const Project& project = m_source.project;
    Sequence sequence;
    if (m_source.preview) {
        sequence = previewSequence(project, m_source.nowPage);
    } else {
        AttemptRandom random(m_options.seed);
        sequence = buildSequence(project, random);
    }
    // The attempt calls this loader with a page number. A page whose file fails the version check
    // still gives its facts, and the results note it.
    m_attempt.begin(sequence, [this](int page) {
        PlayerPageFacts facts = loadPage(pageFolderOf(m_source.folder, page), page).facts;
        if (!facts.versionOk)
            note(QStringLiteral("Page %1 empty: no page file").arg(page));
        return facts;
    });
}

// The pages the respondent has not reached are read a few at a time while
// the window waits for input, so a large test's first page shows at once
// and nothing later waits for the whole test to be read.
void PlayerWindow::readRemainingFacts() {
    constexpr int kPagesAtOnce = 20;
    // Each batch is scheduled through a zero timer while readMoreFacts reports more to read, so
    // input events are handled between batches.
    if (m_attempt.readMoreFacts(kPagesAtOnce))
        QTimer::singleShot(0, this, &PlayerWindow::readRemainingFacts);
}

bool PlayerWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !m_source.preview &&
        m_source.project.Parameters.BlockSystemKeyboard && !m_attempt.ended) {
        // The grab is given up whenever another window was active, so it is
        // taken again each time the test window becomes active.
        const bool x11 = QGuiApplication::platformName() == u"xcb";
        // A grab is tried only on the xcb platform; on other platforms, or when the grab fails,
        // the lock is recorded as unavailable.
        const bool granted = x11 && windowHandle() && windowHandle()->setKeyboardGrabEnabled(true);
        m_results.setKeyboardLock(granted ? QStringLiteral("granted")
                                          : QStringLiteral("unavailable"));
    }
    return QWidget::event(event);
}

// ---- the control bar and the menu ----

bool PlayerWindow::readyToAnswer() const {
    const PlayerPageFacts& facts = m_attempt.currentFacts();
    // A numbered page is ready only when every answer has a number, so 4 answers need 4 numbered
    // sections. Checked and typed pages are always ready, and other kinds never are.
    if (facts.kind == AnswerKind::Numbered)
        return m_attempt.current().input.numbered.size() == facts.answers.size();
    return facts.kind == AnswerKind::Checked || facts.kind == AnswerKind::Typed;
}

// Whether the page offers the respondent a way on: answers, a shown button
// whose list moves on, or a timer that does.
bool PlayerWindow::pageHasWayForward() const {
    const PlayerPageFacts& facts = m_attempt.currentFacts();
    if (facts.kind != AnswerKind::None)
        return true;
    const int pages = m_source.project.Questions.Count;
    const int page = m_attempt.currentPage();
    // The band's timers count only on pages that are neither the start page nor the final page;
    // the band's buttons count on every page.
    const bool bandActive =
        page != m_attempt.sequence.roles.start && page != m_attempt.sequence.roles.final;
    for (const ShownPage* shown : {m_pages.band(), m_pages.page()}) {
        if (!shown)
            continue;
        const bool band = shown == m_pages.band();
        const PlayerPageFacts& ownFacts = band ? m_pages.bandFacts() : facts;
        for (const ListOwnerFact& button : ownFacts.buttons) {
            Component* widget = shown->bySection.value(button.section);
            // A button counts only while its component is visible, since refreshButtons may hide
            // it by its score condition.
            if (widget && widget->isVisibleTo(this) && listMovesOn(button.actions, pages))
                return true;
        }
        if (band && !bandActive)
            continue;
        for (const ListOwnerFact& timer : ownFacts.timers) {
            // A timer with a time of zero or less never counts.
            if (timer.time > 0 && listMovesOn(timer.actions, pages))
                return true;
        }
    }
    return false;
}

void PlayerWindow::refreshBuiltInButtons() {
    const bool onFinal = m_attempt.onFinal();
    const AnswerKind kind = m_attempt.currentFacts().kind;
    // Answer is shown on answer pages other than the final one, Next only when the page offers no
    // other way on, and Finish only on the final page.
    const bool answers = !onFinal && (kind == AnswerKind::Checked || kind == AnswerKind::Numbered ||
                                      kind == AnswerKind::Typed);
    ControlBar* bar = m_screen.bar;
    bar->answerButton()->setVisible(answers);
    bar->answerButton()->setEnabled(answers && readyToAnswer());
    bar->nextButton()->setVisible(!onFinal && !pageHasWayForward());
    bar->finishButton()->setVisible(onFinal);
}

void PlayerWindow::showFinalMenu() {
    if (m_screen.interruptAction)
        m_screen.interruptAction->setText(QStringLiteral("Выход"));
}

void PlayerWindow::showTimeLeft(qint64 seconds) {
    m_screen.bar->status()->setText(QStringLiteral("Осталось: ") + clockText(seconds));
}

// ---- what the parts ask of the window ----

bool PlayerWindow::listRunning() const {
    return m_navigator.actions().running();
}

void PlayerWindow::runTimerList(const ActionList& list) {
    m_navigator.resetAutomaticJumps();
    // A timer's list runs with its own back limit, after the automatic jumps are reset.
    m_navigator.actions().run(list, list.backLimit);
}

void PlayerWindow::refreshClockTexts() {
    m_pages.refreshClockTexts();
}

PlaceholderValues PlayerWindow::placeholderValues() const {
    return m_results.placeholderValues();
}

void PlayerWindow::note(const QString& event) {
    m_results.note(event);
}

// The tests' sounds may be switched off: then a message comes without the
// beep the usual boxes start with.
void PlayerWindow::beep() {
    // Without the beep, tell and ask show their boxes silently.
    if (!m_options.settings.soundLimit)
        DialogService::instance().beep();
}

void PlayerWindow::tell(const QString& text, MessageIcon icon) {
    beep();
    DialogService::instance().message(this, icon, text, MessageButtons::Ok);
}

bool PlayerWindow::ask(const QString& question) {
    beep();
    return DialogService::instance().message(this, MessageIcon::Question, question,
                                             MessageButtons::YesNo) == Answer::Yes;
}

// ---- the end ----

void PlayerWindow::timeUp() {
    // Any running list is cancelled first so it cannot move the attempt after the timeout. With no
    // final page (role 0), the attempt ends as a timeout here and the window finishes after the
    // message. With a final page, the status is set and the attempt goes on there.
    m_navigator.actions().cancel();
    note(QStringLiteral("Time limit reached"));
    const int final = m_attempt.sequence.roles.final;
    if (final == 0) {
        m_navigator.leaveCurrent(true);
        m_attempt.position = -1;
        m_results.endAttempt(QStringLiteral("timeout"), false);
        tell(QStringLiteral("Время, отведённое на тест, истекло!"));
        finish(m_results.exitCode());
        return;
    }
    m_results.setStatus(QStringLiteral("timeout"));
    m_navigator.moveTo(m_attempt.sequence.positionOf(final), false);
    tell(QStringLiteral("Время, отведённое на тест, истекло!"));
}

void PlayerWindow::interrupt() {
    if (m_attempt.ended)
        return;
    // A preview, or a run on its final page, ends without asking; any other run asks the
    // respondent to confirm first.
    if (m_source.preview || m_attempt.onFinal()) {
        endInterrupted();
        return;
    }
    if (!ask(
            QStringLiteral("Прервать тестирование? Результаты будут сохранены как незавершённые.")))
        return;
    endInterrupted();
}

void PlayerWindow::endInterrupted() {
    if (m_attempt.ended)
        return;
    // Only a run that has not reached the final page is recorded as interrupted; a preview always
    // exits with kExitNormal.
    if (!m_source.preview && !m_attempt.onFinal()) {
        m_navigator.leaveCurrent(true);
        m_attempt.position = -1;
        m_results.endAttempt(QStringLiteral("interrupted"), false);
    }
    finish(m_source.preview ? kExitNormal : m_results.exitCode());
}

void PlayerWindow::finish(int code) {
    // A repeat call with the same code after the window is hidden does nothing; a different code,
    // or a window that is still visible, runs it again and updates the exit code.
    if (m_attempt.ended && m_results.exitCode() == code && !isVisible())
        return;
    m_attempt.ended = true;
    m_results.setExitCode(code);
    m_clocks.stopTimers();
    if (m_options.play)
        m_options.play(QString());
    // The grab is released only when it was recorded as granted.
    if (windowHandle() && m_results.keyboardLock() == u"granted")
        windowHandle()->setKeyboardGrabEnabled(false);
    emit finished(code);
    hide();
}

void PlayerWindow::closeEvent(QCloseEvent* event) {
    // Closing is accepted after the end or in a preview; any other close is refused. On the final
    // page the window is still hidden by finish.
    if (m_attempt.ended || m_source.preview) {
        finish(m_results.exitCode());
        return event->accept();
    }
    event->ignore();
    if (m_attempt.onFinal()) {
        finish(m_results.exitCode());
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
