/*
 * Draws nothing and needs no GPU, yet still runs the commands of a draw list in their order.
 */
#include "engine/graphics/RenderBackend.h"

namespace {

class NullBackend final : public RenderBackend {
public:
    bool drawsPixels() const override { return false; }
    void prepare(Texture&) override {}
    bool prepare(ShaderProgram&) override { return true; }

    void execute(const DrawList& list, float) override {
        for (const DrawList::Step& step : list.steps()) {
            if (step.kind == DrawList::Step::Kind::Command)
                step.command();
        }
    }

    // The result has the size asked for, so callers can index it as they would real pixels.
    std::vector<Rgba> readPixels(const PixelRect& rect) override {
        return Image::blank(rect.width, rect.height).pixels;
    }
};

} // namespace

std::unique_ptr<RenderBackend> makeNullBackend() {
    return std::make_unique<NullBackend>();
}
