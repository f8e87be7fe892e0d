/*
 * Fixture for widget tests that builds a canvas from Lua text, finds parts by name and posts
 * pointer and key events. Each helper that posts an event also steps a frame, so the widgets have
 * had a chance to handle it on return.
 */
#pragma once

#include "platform/input/events.h"
#include "support/game_test.h"

/// Builds widgets on a canvas and touches them. The screen is 1280x720, so canvas units are pixels.
class InterfaceTest : public GameTest {
protected:
    static constexpr Vec2 kMiddle{640, 360};

    static Ref<Object> buildCanvas(const std::string& widgets) {
        return build("local kit = require 'ui.kit' return kit.canvas { " + widgets + " }");
    }
    template <class T>
    static Ref<T> part(const std::string& name) {
        return named(name)->get<T>();
    }

    void down(Vec2 pixel, int finger = 1) {
        input::postPointerDown(finger, pixel);
        stepFrames();
    }
    void move(Vec2 pixel, int finger = 1) {
        input::postPointerMove(finger, pixel);
        stepFrames();
    }
    void up(Vec2 pixel, int finger = 1) {
        input::postPointerUp(finger, pixel);
        stepFrames();
    }
    void tap(Vec2 pixel) {
        // Press and release fall in separate frames, as they would with a real finger.
        down(pixel);
        up(pixel);
    }
    void setKey(input::Key key, bool isDown) {
        input::postKey(key, isDown);
        stepFrames();
    }
    void strike(input::Key key) {
        setKey(key, true);
        setKey(key, false);
    }
};
