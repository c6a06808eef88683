#pragma once

#include "player/run/invocation.h"
#include "player/run/projectsource.h"

namespace zl {

class PlayerClock;

// Runs the player as the command line asks and returns its exit code.
// Messages go through the installed dialog service; `clock` and
// `askPassword` stand in for the real ones when given.
struct PlayerRunHooks {
    PlayerClock* clock = nullptr;
    ProjectSource::PasswordPrompt askPassword;
};

int runPlayer(const Invocation& invocation, const PlayerRunHooks& hooks = {});

} // namespace zl
