#pragma once

#include "platform/gui/dialogservice.h"
#include "player/attempt/actionrunner.h"
#include "player/attempt/attemptstate.h"
#include "player/attempt/pagefacts.h"
#include "player/attempt/placeholders.h"
#include "player/attempt/resultswriter.h"
#include "player/run/playeroptions.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QAction;

namespace zl {

class ProjectSource;
class Component;
class PlayerCanvas;
class PageView;
class ControlBar;

// The test window and the attempt it runs: the band, the page, the
// control bar, the sequence of pages and everything the respondent does.
class PlayerWindow : public QWidget, private ActionHost {
    Q_OBJECT
public:
    PlayerWindow(ProjectSource& source, const PlayerOptions& options, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    // Builds the sequence and enters its first position.
    void start();

    // What a driver reads.
    const Sequence& sequence() const { return m_attempt.sequence; }
    int position() const { return m_attempt.position; }
    int currentPage() const { return m_attempt.currentPage(); }
    qint64 total() const;
    qint64 maximum() const { return m_attempt.maximum; }
    int percent() const;
    QString grade() const { return m_grade; }
    bool ended() const { return m_ended; }
    int exitCode() const { return m_exitCode; }
    QStringList resultFiles() const { return m_resultFiles; }
    QStringList events() const { return m_events; }
    QString keyboardLock() const { return m_keyboardLock; }
    QWidget* pageCanvas() const;
    QWidget* bandCanvas() const;
    // The component of section `section` on the page (0: the band), null
    // when the page on screen has none.
    Component* component(int section, bool band = false) const;
    QLineEdit* lineEdit(int section) const;
    // The text a component shows now, and whether it shows.
    QString shownText(int section, bool band = false) const;
    bool isShown(int section, bool band = false) const;
    QPushButton* answerButton() const;
    QPushButton* nextButton() const;
    QPushButton* finishButton() const;
    QAction* interruptAction() const { return m_interruptAction; }
    QLabel* statusLabel() const;
    // The author's note in a preview; hidden when there is nothing to say.
    QLabel* previewNote() const;
    // The band, the page and the control bar as they show in the window.
    PageView* view() const { return m_view; }
    // Where a video shows: over the page, as large as the page shows.
    QWidget* videoScreen();

    // What a respondent does, as a driver does it.
    void clickSection(int section, bool band = false);
    void clickAt(const QPoint& pagePoint);
    void typeInto(int section, const QString& text);
    void pressEnter(int section);
    void interrupt();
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

private:
    struct Shown; // a page on screen

    void buildWindow();
    void enterPosition(int position);
    void leaveCurrent(bool judgeInput);
    LoadedPage loadNoting(int page);
    void showPage(int page);
    void showLoading(int total, int position);
    void placeComponents(Shown& shown, QWidget* canvas);
    QCursor answerCursor(const Shown& shown) const;
    void emptyFields();
    void restoreInput();
    void refreshTexts();
    void refreshClockTexts();
    void refreshButtons();
    void refreshBuiltInButtons();
    void startTimers(const PlayerPageFacts& facts);
    void scheduleList(const ActionList& list, qint64 ms, int position, int visit);
    void stopTimers();
    void startTestClock();
    void stopTestClock();
    qint64 testLimitSeconds() const;
    qint64 testSpentSeconds() const;
    void showTimeLeft();
    void timeUp();
    void scheduleClockTick();

    // Navigation, as lists and the built-in buttons ask for it.
    Outcome goNext(bool closeCurrent) override;
    Outcome goBack(bool closeCurrent) override;
    Outcome goTo(int target, bool closeCurrent) override;
    void showMessage(const QString& text) override;
    bool confirm(const QString& question) override;
    int shownPosition() const override { return m_ended ? -1 : m_attempt.position; }
    Outcome moveTo(int position, bool closeCurrent);
    bool requiredFieldsFilled();
    Answer tell(const QString& text, MessageIcon icon = MessageIcon::Information,
                MessageButtons buttons = MessageButtons::Ok);
    void refuse(const QString& what);

    // Answers.
    void answerEvent();
    void judgeCurrent();
    void onCanvasPress(QWidget* canvas, const QPoint& point);
    void onAnswerClicked(int section);
    void onButtonClicked(int section, bool band);
    void showMarks();
    bool readyToAnswer() const;
    bool pageHasWayForward() const;
    const PlayerPageFacts& currentFacts() const { return m_attempt.currentFacts(); }
    PositionState& current() { return m_attempt.current(); }

    // The end.
    void endAttempt(const QString& status, bool tellCompleted);
    void writeResults(const QString& status);
    AttemptResult resultOf(const QString& status) const;
    PlaceholderValues placeholderValues() const;
    void note(const QString& event) override;
    void finish(int code);

    ProjectSource& m_source;
    PlayerOptions m_options;
    PlayerClock* m_clock;
    AttemptState m_attempt;
    ActionRunner m_actions;
    QString m_grade;
    QMap<QString, QString> m_fields;                  // name -> value
    QMap<std::pair<int, int>, QString> m_fieldValues; // (page, section) -> value
    QStringList m_fieldOrder;

    std::unique_ptr<Shown> m_band;
    std::unique_ptr<Shown> m_page;
    PlayerPageFacts m_bandFacts;
    PlayerCanvas* m_bandCanvas = nullptr;
    PlayerCanvas* m_pageCanvas = nullptr;
    ControlBar* m_bar = nullptr;
    PageView* m_view = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QAction* m_interruptAction = nullptr;

    QList<int> m_timerIds;
    int m_limitTimer = 0;
    int m_tickTimer = 0;
    qint64 m_testStartMs = -1;
    qint64 m_testStopMs = -1;
    qint64 m_visitStartMs = 0;
    QDateTime m_started;
    QDateTime m_finished;
    int m_autoJumps = 0;
    bool m_ended = false;
    bool m_resultsWritten = false;
    int m_exitCode = 0;
    QString m_status;
    QStringList m_resultFiles;
    QStringList m_events;
    QString m_keyboardLock = QStringLiteral("off");
};

} // namespace zl
