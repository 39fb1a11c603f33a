#pragma once

#include "engine/core/Geometry.h"

/// Maps the design size onto the frame, which is the part of the window that shows the game.
class View {
public:
    explicit View(Size frameSize) : m_frameSize(frameSize), m_designSize(frameSize) {}

    /// In pixels.
    Size getFrameSize() const { return m_frameSize; }
    void setFrameSize(Size size) { m_frameSize = size; }

    /// An exact fit: each axis is stretched to the frame.
    void setDesignResolution(Size size) { m_designSize = size; }
    Size getDesignSize() const { return m_designSize; }

    /// Frame pixels to a point.
    float getScaleX() const { return m_frameSize.width / m_designSize.width; }
    float getScaleY() const { return m_frameSize.height / m_designSize.height; }

    /// Pixels of the packaged pictures to a point, as the application declared it.
    float getContentScaleFactor() const { return m_contentScale; }
    void setContentScaleFactor(float factor) { m_contentScale = factor; }

private:
    Size m_frameSize;
    Size m_designSize;
    float m_contentScale = 1;
};
