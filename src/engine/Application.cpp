/*
 * Passes the window's events on to the engine for applications that don't override them.
 */
#include "engine/Application.h"

#include "engine/Engine.h"
#include "engine/View.h"

void Application::onEnterBackground() {
    Engine::get().pause();
}

void Application::onEnterForeground() {
    Engine::get().resume();
}

void Application::onScreenSizeChanged(int width, int height) {
    // A zero side would make the view's scale zero.
    if (width > 0 && height > 0)
        Engine::get().view().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}
