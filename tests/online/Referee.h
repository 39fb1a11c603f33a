#pragma once

#include "SimulatedRoom.h"

/// Plays the plan with two games, each in a child process, and adds what happened to the tally. The test
/// fails if they ever disagree, if either waits for ever, or if a panel or a saved record is wrong.
/// "matches" counts those that both devices opened, and "turns agreed" the turns that both saw end.
void playInTwoProcesses(const Plan& plan, Tally& tally);
