#pragma once

#include "player/attempt/placeholders.h"
#include "player/attempt/resultswriter.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

namespace zl {

class AttemptClocks;
struct AttemptState;
class AttemptWindow;
struct PlayerOptions;
struct PlayerPageFacts;
class ProjectSource;

// What the results and the placeholders read of the pages on screen.
class ShownFacts {
public:
    virtual ~ShownFacts() = default;
    virtual const PlayerPageFacts& bandFacts() const = 0;
    // The respondent's fields: name -> value, and the names as the
    // respondent met them.
    virtual const QMap<QString, QString>& fields() const = 0;
    // What a field's placeholder shows: the fields above, and every other
    // field of the attempt empty.
    virtual QMap<QString, QString> placeholderFields() const = 0;
    virtual const QStringList& fieldOrder() const = 0;
    // What the final page's grade label shows; empty before it.
    virtual QString grade() const = 0;
};

// What an attempt leaves behind and how the run ends: the score, the
// events noted on the way, the values the placeholders stand for, and the
// results written once, when the final page shows or the attempt ends.
class AttemptResults {
public:
    AttemptResults(const ProjectSource& source, const PlayerOptions& options,
                   const AttemptState& attempt, AttemptClocks& clocks, const ShownFacts& shown,
                   AttemptWindow& window);

    void markStarted();
    qint64 total() const;
    qint64 maximum() const;
    int percent() const;
    PlaceholderValues placeholderValues() const;

    // An event the results list, at its time on the test clock.
    void note(const QString& event);
    const QStringList& events() const { return m_events; }

    // Stops the clocks and writes the results; a completed attempt is told
    // so, and the run ends.
    void endAttempt(const QString& status, bool tellCompleted);
    // The final page writes the results as the attempt stands: completed,
    // unless the status was set before.
    void finalPageReached();
    void setStatus(const QString& status) { m_status = status; }

    int exitCode() const { return m_exitCode; }
    void setExitCode(int code) { m_exitCode = code; }
    // off, granted or unavailable.
    const QString& keyboardLock() const { return m_keyboardLock; }
    void setKeyboardLock(const QString& lock) { m_keyboardLock = lock; }

private:
    void writeResults(const QString& status);
    AttemptResult resultOf(const QString& status) const;

    const ProjectSource& m_source;
    const PlayerOptions& m_options;
    const AttemptState& m_attempt;
    AttemptClocks& m_clocks;
    const ShownFacts& m_shown;
    AttemptWindow& m_window;
    QDateTime m_started;
    QDateTime m_finished;
    QString m_status;
    bool m_resultsWritten = false;
    int m_exitCode = 0;
    QStringList m_events;
    QString m_keyboardLock = QStringLiteral("off");
};

} // namespace zl
