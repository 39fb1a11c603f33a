/*
 * Fixture base for widget tests that starts the engine with one blank screen and is itself the
 * application's services. Widgets call it through the installed pointer, and the sounds and
 * downloads they ask for are kept by name, in order, for a test to compare.
 */
#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "foundation/AppServices.h"
#include "foundation/QnLayer.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

/// An empty screen in a running engine, with an application that only takes notes.
class WidgetTest : public testing::Test, public Harness, public AppServices {
protected:
    explicit WidgetTest(Backend backend = Backend::Null) : Harness({.backend = backend}) {
        // Installed before the screen is built, so services are in place for whatever follows.
        AppServices::install(this);
        screen = show(createInitialised<QnLayer>());
    }
    // Without this the installed pointer would outlive the fixture.
    ~WidgetTest() override { AppServices::install(nullptr); }

    Vec2 getUiScale() const override { return uiScale; }
    int playSoundEffect(std::string_view id) override {
        sounds.emplace_back(id);
        return 0;
    }
    void addDownImgFiles(std::string_view name) override { downloads.emplace_back(name); }

    SpriteFrame* addFrame(std::string name, int width = 100, int height = 60) {
        SpriteFrame* frame =
            SpriteFrame::create(makeRef<Texture>(Image::blank(width, height), std::move(name)));
        engine().spriteFrames().add(frame);
        return frame;
    }

    QnLayer* screen = nullptr;
    Vec2 uiScale{1, 1};
    std::vector<std::string> sounds;
    std::vector<std::string> downloads;
};
