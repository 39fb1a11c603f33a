/*
 * Keeps the pointer to the one host that `callHost` reaches.
 */
#include "app/bridge/Host.h"

namespace {

Host* installedHost = nullptr;

} // namespace

Host::~Host() {
    // A host that was replaced earlier must not uninstall its successor when it is destroyed.
    if (installedHost == this)
        installedHost = nullptr;
}

void Host::install(Host* host) {
    installedHost = host;
}

Host* Host::installed() {
    return installedHost;
}
