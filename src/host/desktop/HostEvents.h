// The game-service messages of the desktop host. Each joins the game's queue, which is read on a later frame.
#pragma once

#include "app/JsonObject.h"

#include <string>

/// Reports success: `tellGame("googlelogin")`.
void tellGame(const char* cmd, const std::string& rmsg = "");
/// A room or store event: `tellGameEvent("setopp", {{"name", name}})`.
void tellGameEvent(const char* setdatacom, JsonMembers members = {});
