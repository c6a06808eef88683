#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace zl {

class MainWindow;
class PageStore;
class ProjectFileCommands;

// Keeps the working directory close behind the canvas, so that a project
// left by a crash holds the author's last edits: a while after the first
// change not yet written, the current page and, when the project's settings
// changed, config.ini are written. Many changes make one write, and the
// author is not disturbed: no box, no progress, the selection kept. A write
// that fails is told once in the status bar, until one succeeds again.
class PageAutosave : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDelay{30000};

    PageAutosave(MainWindow& form, PageStore& store, ProjectFileCommands& files);

    void setDelay(std::chrono::milliseconds delay) { m_timer.setInterval(delay); }
    // A change: written once the delay has passed, unless a write is due
    // already.
    void noteChange();
    // Forgets the changes not yet written, for a working directory that goes.
    void cancel() { m_timer.stop(); }

private:
    void write();
    void report(const QString& error);

    MainWindow& m_form;
    PageStore& m_store;
    ProjectFileCommands& m_files;
    QTimer m_timer;
    bool m_failureShown = false;
};

} // namespace zl
