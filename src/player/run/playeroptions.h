#pragma once

#include "player/run/playercursors.h"
#include "player/run/playersettings.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <functional>

namespace zl {

class PlayerClock;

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
    // Hands a file or an address to the desktop's opener; false on failure.
    std::function<bool(const QUrl& url)> openUrl;
};

} // namespace zl
