#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/component.h"

/// A fresh app with the shipped content at hand and no scene. Time moves only when the test steps it.
/// The test fails if it ends with a fault in the log that it did not take.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Builds content source into the scene: `build("return object { Door { speed = 2 } }")`.
    /// A lone expression needs no `return`.
    static Ref<Object> build(const std::string& source);
    /// Builds as `build` does and gives the first `T` in the result.
    template <class T>
    static Ref<T> buildWith(const std::string& source) {
        return build(source)->getInChildren<T>(Hidden::Include);
    }
    /// The first object of that name, hidden or not; fails the test when there is none.
    static Ref<Object> named(const std::string& name);
    /// Makes a scene name load an empty scene, or the one of the given source, in place of any shipped one.
    static void addScene(const std::string& name, const std::string& source = "return scene {}");

    void stepFrames(int count = 1);
    /// Steps for so many real seconds.
    void stepSeconds(float seconds);
    /// Ends the app and starts a new one.
    void restartApp();

    /// Whether a recent line of the log holds the text.
    static bool logged(const std::string& text);

private:
    void endApp();

    std::unique_ptr<App> app_;
};
