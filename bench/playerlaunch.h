#pragma once

// The player run in this process as a respondent starts it from a test
// file: the file unpacked by the archiver, then the window shown on its
// first page. Needs ZL_PROGRAM_DIR, the folder that holds the archiver.

#include "besttime.h"
#include "player/attempt/playerclock.h"
#include "player/run/playeroptions.h"
#include "player/run/projectsource.h"
#include "player/playerfixture.h"
#include "project/files/archiverunner.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace zl::bench {

// Packs a project folder into a test file; false when the archiver failed.
inline bool packTestFile(const QString& folder, const QString& file) {
    const ArchiveRunner archiver(QStringLiteral(ZL_PROGRAM_DIR), kDefaultArchivePassword);
    return archiver.pack(file, folder, 1).ok();
}

struct PlayerStartTimes {
    double unpacking = 0; // ms, the file into the player's private folder
    double firstPage = 0; // ms, from the unpacked folder to the first page shown
    double total() const { return unpacking + firstPage; }
};

// One run of the player at a time, on a manual clock, its results in a
// folder of its own.
class PlayerLaunch {
public:
    PlayerLaunch() {
        m_options.clock = &m_clock;
        m_options.seed = 1;
        m_options.resultsFolder = m_results.path();
    }
    // The window goes before the clock it runs on.
    ~PlayerLaunch() { window.reset(); }
    PlayerLaunch(const PlayerLaunch&) = delete;
    PlayerLaunch& operator=(const PlayerLaunch&) = delete;

    // Ends the run before, untimed (its unpacked folder goes with it), then
    // starts the test of the file. Null times when the file did not open.
    std::optional<PlayerStartTimes> start(const QString& file) {
        window.reset();
        source.reset();
        PlayerStartTimes times;
        bool opened = false;
        times.unpacking = bestOf(1, [&] {
            source = std::make_unique<ProjectSource>();
            opened = source->openFile(file, QStringLiteral(ZL_PROGRAM_DIR));
        });
        if (!opened)
            return std::nullopt;
        times.firstPage = bestOf(1, [&] {
            window = std::make_unique<test::DrivenPlayer>(*source, m_options);
            window->show();
            window->start();
            QApplication::processEvents();
        });
        return times;
    }

    std::unique_ptr<ProjectSource> source;
    std::unique_ptr<test::DrivenPlayer> window;

private:
    ManualClock m_clock;
    PlayerOptions m_options;
    QTemporaryDir m_results;
};

} // namespace zl::bench
