// The least that a game can be: a window with a GL context and sound, drawing floor frames until it is
// closed.
#include "FloorFrame.h"

#include <SDL.h>

#include <cstdlib>
#include <initializer_list>

namespace {

// With no callback the device plays what is queued, and since nothing ever is, it plays silence.
// SDL reports failure as device 0.
bool startSilence() {
    const SDL_AudioSpec format{.freq = 44100, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // A device opens paused, and 0 sets it running.
    SDL_PauseAudioDevice(device, 0);
    return device != 0;
}

SDL_Window* openWindow() {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr buffer :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(buffer, 8);
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          windowWidth, windowHeight, SDL_WINDOW_OPENGL);
    // Creating the context also makes it current, which FloorFrame needs before its constructor
    // runs.
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

} // namespace

int main() {
    SDL_Window* window = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0 ? openWindow() : nullptr;
    if (!window || !startSilence()) {
        SDL_Log("%s", SDL_GetError());
        return EXIT_FAILURE;
    }

    constexpr Uint32 frameMs = 16;
    // The frame belongs to the loop, so its GL objects are deleted while the context still exists,
    // before SDL_Quit().
    for (const FloorFrame frame; !SDL_QuitRequested(); SDL_Delay(frameMs)) {
        frame.draw();
        SDL_GL_SwapWindow(window);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
