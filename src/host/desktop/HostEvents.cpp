/*
 * Packs messages for the game as JSON. An event is wrapped twice: its members become text, and
 * that text is the rmsg of an "onsetdata" command.
 */
#include "host/desktop/HostEvents.h"

#include "app/bridge/HostCalls.h"
#include "app/bridge/NativeCallbacks.h"
#include "foundation/Json.h"

void tellGame(const char* cmd, const std::string& rmsg) {
    NativeQnPlayGameMessageEnd(toJsonText(makeCommand(cmd, {{"ret_code", "0"}, {"rmsg", rmsg}})));
}

void tellGameEvent(const char* setdatacom, JsonMembers members) {
    Json::Value event = makeObject(members);
    event["setdatacom"] = setdatacom;
    tellGame("onsetdata", toJsonText(event));
}
