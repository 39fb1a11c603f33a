#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

/// What the widgets and the image kit need from the application above them. AppManager implements it.
class AppServices {
public:
    /// The installed services. Without any, the scale is 1, buttons are silent and downloads go unrecorded.
    static AppServices& get();
    /// Not owned; install null before the object goes away.
    static void install(AppServices* services);

    /// The scale of a layer that is fitted to the screen.
    virtual Vec2 getUiScale() const = 0;
    /// The handle of the playing effect, or 0.
    virtual int playSoundEffect(std::string_view id) = 0;
    /// Records a file that was downloaded into the writable directory.
    virtual void addDownImgFiles(std::string_view name) = 0;

protected:
    ~AppServices() = default;
};
