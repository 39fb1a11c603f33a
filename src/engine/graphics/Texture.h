#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Image.h"

#include <functional>
#include <memory>
#include <string>

/// What a render back end keeps for a texture or a program. It goes when its owner does.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

enum class PixelFormat { Rgba8888, Rgba4444 };

/// A picture to draw with; it never changes. Its pixels are asked for when it is first drawn and are not kept
/// in memory after that, so a picture that is never on screen costs next to nothing.
class Texture : public Ref {
public:
    /// Hands over the whole picture. Called at most once.
    using PixelSource = std::function<void(const BandSink&)>;
    static PixelSource sourceOf(Image image);

    /// Without a source the texture is blank, to be drawn into.
    Texture(int width, int height, PixelSource source, std::string name = {},
            PixelFormat format = PixelFormat::Rgba8888);
    explicit Texture(Image image, std::string name = {}, PixelFormat format = PixelFormat::Rgba8888);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    /// A pixel is a point.
    Size getContentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    Rect getRect() const { return {0, 0, getContentSize().width, getContentSize().height}; }
    /// The name it was loaded by.
    const std::string& getName() const { return m_name; }
    PixelFormat getFormat() const { return m_format; }

    // For the renderer and its back ends

    /// Runs the pixel source, if there still is one.
    void takePixels(const BandSink& sink);
    /// Whether every pixel in `rect` (from the top left) is opaque. False until the pixels have been taken.
    bool isOpaque(const Rect& rect) const;
    std::unique_ptr<GpuResource>& gpuResource() { return m_gpuResource; }

private:
    int m_width;
    int m_height;
    PixelSource m_source;
    std::string m_name;
    PixelFormat m_format;
    std::unique_ptr<GpuResource> m_gpuResource;

    /// One bit a pixel, in rows of whole words.
    std::vector<std::uint64_t> m_opaqueBits;
    mutable std::vector<std::pair<Rect, bool>> m_opaqueAnswers;
};
