// Small pieces for the canvas UI tests: an overlay canvas over a screen of a
// given size, child rectangles with components, a rendered frame and pixel
// reads of the screen buffer.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTestFixture.h"

namespace UITesting {

/// A rectangle under `parent`, `size` units large, anchored at the parent's centre.
inline Engine::RectTransform* AddRect(Engine::Transform* parent, const std::string& name,
                                      Engine::Vector2 size = {100.0f, 100.0f}) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->sizeDelta = size;
    return rect;
}

/// Stretches a rectangle over its parent.
inline void Stretch(Engine::RectTransform* rect) {
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    rect->setAnchoredPosition({0.0f, 0.0f});
}

class UITest : public EngineTesting::EngineTest {
protected:
    /// An overlay canvas over a screen of `width` x `height` pixels.
    Engine::Canvas* MakeCanvas(int width, int height, const std::string& name = "Canvas") {
        Engine::Screen::SetResolution(width, height);
        Engine::GameObject* root = Engine::GameObject::Create(name);
        root->AddComponent<Engine::RectTransform>();
        return root->AddComponent<Engine::Canvas>();
    }

    /// Runs one frame that renders (cameras, then canvases).
    static void RenderFrame() {
        Engine::RenderPipeline::RequestFrame();
        Frame();
    }

    /// A pixel of the screen buffer, from the bottom-left corner.
    static Engine::Color32 ScreenPixel(int x, int y) {
        Engine::RenderTexture& screen = Engine::RenderPipeline::ScreenBuffer();
        return screen.ColorBuffer()[static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.width()) +
                                    static_cast<std::size_t>(x)];
    }
};

inline Engine::Color32 ToColor32(float r, float g, float b, float a = 1.0f) {
    return Engine::Color32(Engine::Color(r, g, b, a));
}

}  // namespace UITesting
