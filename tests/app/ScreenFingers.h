// What the app's end-to-end tests share to touch the game as a player does:
// the open view, the screen point a camera shows a world point at, the
// interface camera, the tray cell of a piece that shows on the screen, and
// the fingers that pull a piece up out of the tray onto a tile.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/components/ScreenAnchor.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/GridScrollItemController.h"
#include "tests/support/ScriptedTouches.h"

namespace AppTesting {

/// The key of the view on top of the flow; empty without one.
inline std::string TopViewKey() {
    if (Tamsel::Flow::FlowManager::IsInstanceNull()) return {};
    const Tamsel::Flow::View* view = Tamsel::Flow::FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->Key() : std::string();
}

inline Engine::Vector2 PixelOf(const Engine::Camera* camera, Engine::Vector3 world) {
    const Engine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}

inline Engine::Camera* GuiCamera() {
    Engine::Camera* gui = nullptr;
    Tamsel::UI::Components::ScreenAnchor::TryGetManagedCamera("GUICamera", gui);
    return gui;
}

/// The leftmost cell of the tray list holding the item on the screen; none
/// when no such cell shows.
inline Tamsel::UI::Scrollers::ItemContainer* LeftmostCellOf(Tamsel::Racing::GridScrollItemController* list,
                                                            const Engine::Camera* gui, std::string_view itemId) {
    Tamsel::UI::Scrollers::ItemContainer* cell = nullptr;
    float cellX = 0.0f;
    for (int i = 0; gui != nullptr && list != nullptr && i < list->ItemContainerCount(); ++i) {
        auto* c = list->GetItemContainer(i);
        if (c == nullptr || c->GetScrollDataItem() == nullptr || c->GetScrollDataItem()->ItemID() != itemId) continue;
        const float x = PixelOf(gui, c->transform()->position()).x;
        if (x >= 0.0f && (cell == nullptr || x < cellX)) cell = c, cellX = x;
    }
    return cell;
}

/// A finger pulling a piece up out of its cell at `from`, carrying it to
/// `to` and letting go there, one entry a frame. A cell at the tray's right
/// end, which the race button covers, is held by its right edge.
inline std::vector<Engine::TouchPoint> PullFingers(Engine::Vector2 from, Engine::Vector2 to, float screenWidth) {
    using Engine::TouchPhase;
    if (from.x > 0.75f * screenWidth) from.x = std::min(from.x + 12.0f, screenWidth - 2.0f);
    std::vector<Engine::TouchPoint> fingers{EngineTesting::Finger(0, from, TouchPhase::Began)};
    for (float up : {4.0f, 10.0f, 20.0f, 35.0f})
        fingers.push_back(EngineTesting::Finger(0, from + Engine::Vector2(0.0f, up)));
    const Engine::Vector2 lifted = from + Engine::Vector2(0.0f, 35.0f);
    for (int i = 1; i <= 10; ++i)
        fingers.push_back(EngineTesting::Finger(0, Engine::Vector2::Lerp(lifted, to, i / 10.0f)));
    for (int i = 0; i < 4; ++i) fingers.push_back(EngineTesting::Finger(0, to, TouchPhase::Stationary));
    fingers.push_back(EngineTesting::Finger(0, to, TouchPhase::Ended));
    return fingers;
}

/// Whether the point lies on a screen of that size, `margin` pixels inside its edges.
inline bool OnScreen(Engine::Vector2 at, float width, float height, float margin = 8.0f) {
    return at.x >= margin && at.x <= width - margin && at.y >= margin && at.y <= height - margin;
}

}  // namespace AppTesting
