#pragma once

#include "player/judge.h"
#include "player/pagefacts.h"
#include "player/placeholders.h"
#include "player/playercursors.h"
#include "player/playersettings.h"
#include "player/resultswriter.h"
#include "player/sequence.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QAction;

namespace zl {

class PlayerClock;
class ProjectSource;
class TComponent;
class PageCanvas;

// What the window needs from outside: time, sound, programs and where
// results go. Tests give a manual clock and fakes.
struct PlayerOptions {
    PlayerClock* clock = nullptr;
    std::uint64_t seed = 0;
    PlayerSettings settings;
    QString resultsFolder; // the command line's; empty: the settings'
    PlayerCursors cursors;
    // Plays a sound file; empty stops playback.
    std::function<void(const QString& file)> play;
    // Starts a program detached; false when it could not be started.
    std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)>
        startProgram;
    // Hands a text to the desktop's opener; false on failure.
    std::function<bool(const QString& text, const QString& folder)> openWithDesktop;
};

// The test window and the attempt it runs: the band, the page, the
// control bar, the sequence of pages and everything the respondent does.
class PlayerWindow : public QWidget {
    Q_OBJECT
public:
    PlayerWindow(ProjectSource& source, const PlayerOptions& options, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    // Builds the sequence and enters its first position.
    void start();

    // What a driver reads.
    const Sequence& sequence() const { return m_sequence; }
    int position() const { return m_position; }
    int currentPage() const { return m_sequence.pages.value(m_position); }
    qint64 total() const;
    qint64 maximum() const { return m_maximum; }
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
    TComponent* component(int section, bool band = false) const;
    QLineEdit* lineEdit(int section) const;
    // The text a component shows now, and whether it shows.
    QString shownText(int section, bool band = false) const;
    bool isShown(int section, bool band = false) const;
    QPushButton* answerButton() const { return m_answerButton; }
    QPushButton* nextButton() const { return m_nextButton; }
    QPushButton* finishButton() const { return m_finishButton; }
    QAction* interruptAction() const { return m_interruptAction; }
    QLabel* statusLabel() const { return m_statusLabel; }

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
    struct PositionState {
        int visits = 0;
        qint64 ms = 0;
        bool counted = false;
        bool answered = false;
        bool changed = false;
        Verdict verdict;
        PageInput input;
        qint64 maximum = 0;
    };

    void buildWindow();
    void enterPosition(int position);
    void leaveCurrent(bool judgeInput);
    void showPage(int page);
    void placeComponents(Shown& shown, QWidget* canvas);
    QCursor answerCursor(const Shown& shown) const;
    void restoreInput();
    void refreshTexts();
    void refreshClockTexts();
    void refreshButtons();
    void refreshBuiltInButtons();
    void startTimers(const PlayerPageFacts& facts);
    void scheduleList(const ActionList& list, qint64 ms, int position, int visit);
    void stopTimers();
    void startTestClock();
    void timeUp();
    void scheduleClockTick();

    // Actions.
    enum class Outcome { None, Navigated, Refused, Ended };
    Outcome runList(const ActionList& list, bool closesOnLeave);
    Outcome goNext(bool closeCurrent);
    Outcome goBack(bool closeCurrent);
    Outcome goTo(int target, bool closeCurrent);
    Outcome moveTo(int position, bool closeCurrent);
    bool requiredFieldsFilled();
    void refuse(const QString& what);
    void playSound(const QString& name);
    void runCommand(const QString& commandLine);

    // Answers.
    void answerEvent();
    void judgeCurrent();
    void onCanvasPress(QWidget* canvas, const QPoint& point);
    void onAnswerClicked(int section);
    void onButtonClicked(int section, bool band);
    void showMarks();
    bool readyToAnswer() const;
    bool pageHasWayForward() const;
    bool onFinalPage() const;
    const PlayerPageFacts& currentFacts() const;
    PositionState& current() { return m_states[m_position]; }

    // The end.
    void endAttempt(const QString& status, bool tellCompleted);
    void writeResults(const QString& status);
    AttemptResult resultOf(const QString& status) const;
    PlaceholderValues placeholderValues() const;
    void note(const QString& event);
    void finish(int code);

    ProjectSource& m_source;
    PlayerOptions m_options;
    PlayerClock* m_clock;
    Sequence m_sequence;
    QList<PlayerPageFacts> m_facts; // by position
    QList<PositionState> m_states;
    QList<int> m_history;
    QSet<int> m_closed; // pages
    int m_position = -1;
    qint64 m_maximum = 0;
    QString m_grade;
    QMap<QString, QString> m_fields;                  // name -> value
    QMap<std::pair<int, int>, QString> m_fieldValues; // (page, section) -> value
    QStringList m_fieldOrder;

    std::unique_ptr<Shown> m_band;
    std::unique_ptr<Shown> m_page;
    PlayerPageFacts m_bandFacts;
    PageCanvas* m_bandCanvas = nullptr;
    PageCanvas* m_pageCanvas = nullptr;
    QWidget* m_content = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QAction* m_interruptAction = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_answerButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_finishButton = nullptr;

    QList<int> m_timerIds;
    int m_limitTimer = 0;
    int m_tickTimer = 0;
    qint64 m_testStartMs = -1;
    qint64 m_testStopMs = -1;
    qint64 m_visitStartMs = 0;
    QDateTime m_started;
    QDateTime m_finished;
    int m_listDepth = 0;
    bool m_cancelLists = false;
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
