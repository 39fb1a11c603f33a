#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

class Files;

/// Opens the sound device through SDL2_mixer. Null, with a line in the log, when there is none.
/// `files` must be there whenever a sound is loaded.
std::unique_ptr<AudioBackend> openMixerBackend(const Files& files);
