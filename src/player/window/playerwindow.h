#pragma once

#include "player/attempt/attemptclocks.h"
#include "player/attempt/attemptresults.h"
#include "player/attempt/attemptstate.h"
#include "player/run/playeroptions.h"
#include "player/window/pagenavigator.h"
#include "player/window/playerscreen.h"
#include "player/window/shownpages.h"

#include <QWidget>

namespace zl {

class ProjectSource;

// The test window: the band, the page and the control bar an attempt runs
// on. The pages on screen, the moves between positions, the clocks and the
// results are parts of their own; the window builds the screen, takes the
// respondent's presses and answers, and wires the parts together.
class PlayerWindow : public QWidget,
                     private ClockHost,
                     private ShownPagesHost,
                     private NavigatorWindow {
    Q_OBJECT
public:
    PlayerWindow(ProjectSource& source, const PlayerOptions& options, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    // Builds the sequence and enters its first position.
    void start();
    bool ended() const { return m_attempt.ended; }
    int exitCode() const { return m_results.exitCode(); }
    // Where a video shows: over the page, as large as the page shows.
    QWidget* videoScreen();
    // Ends without a question, as "Прервать тестирование" answered Yes does:
    // for a session that is ending, where no one can answer.
    void endInterrupted();

signals:
    // The run is over; the program ends with the code.
    void finished(int exitCode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

    // The parts, for a window that acts and looks on them as a respondent
    // would.
    const PlayerScreen& screen() const { return m_screen; }
    const AttemptState& attempt() const { return m_attempt; }
    const ShownPages& pages() const { return m_pages; }
    const AttemptResults& results() const { return m_results; }

private:
    void buildWindow();
    void loadSequence();
    void readRemainingFacts();
    void interrupt();

    // Answers.
    void onCanvasPress(QWidget* canvas, const QPoint& point);
    void onAnswerClicked(int section);
    void onButtonClicked(int section, bool band);
    void answerEvent();
    bool readyToAnswer() const;
    bool pageHasWayForward() const;

    // ClockHost
    bool listRunning() const override;
    void runTimerList(const ActionList& list) override;
    void refreshClockTexts() override;
    void showTimeLeft(qint64 seconds) override;
    void timeUp() override;

    // ShownPagesHost
    PlaceholderValues placeholderValues() const override;
    void note(const QString& event) override;
    void typedAnswerEdited(const QString& text) override;
    void typedAnswerEntered() override;

    // NavigatorWindow
    void beep() override;
    void tell(const QString& text, MessageIcon icon = MessageIcon::Information) override;
    bool ask(const QString& question) override;
    void finish(int code) override;
    void refreshBuiltInButtons() override;
    void showFinalMenu() override;

    ProjectSource& m_source;
    PlayerOptions m_options;
    PlayerScreen m_screen;
    AttemptState m_attempt;
    AttemptClocks m_clocks;
    ShownPages m_pages;
    AttemptResults m_results;
    PageNavigator m_navigator;
};

} // namespace zl
