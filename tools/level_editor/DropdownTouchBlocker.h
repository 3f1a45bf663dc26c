// Keeps taps on an open canvas drop-down from reaching the game's
// world-space touch handlers: a touch blocker whose box collider is sized to
// its node's rectangle when it starts.
#pragma once

#include "framework/flow_ui/input/TouchBlocker.h"

namespace Engine {
class BoxCollider;
class RectTransform;
}  // namespace Engine

namespace Tamsel::Racing::LevelEditor {

class DropdownTouchBlocker : public Input::TouchBlocker {
public:
    /// When both exist, gives the collider the rectangle's width and height
    /// and no depth.
    static void MatchSize(Engine::BoxCollider* boxCollider, const Engine::RectTransform* rectTransform);

    /// Registers the blocking component at the blocker's priority, then
    /// sizes the node's collider to its rectangle.
    void Start() override;
};

}  // namespace Tamsel::Racing::LevelEditor
