// What the builder's end-to-end runs share: the flow's top view, the
// screen points the interface and builder cameras show things at, scripted
// fingers played one entry a frame through the engine's input, the tray's
// cell of a piece, and the count of a piece on the grid.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/components/ScreenAnchor.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "tests/support/ScriptedTouches.h"

namespace BuilderFingers {

inline std::string TopViewKey() {
    using Tamsel::Flow::FlowManager;
    if (FlowManager::IsInstanceNull()) return {};
    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->Key() : std::string();
}

inline bool FlowIdle() {
    using Tamsel::Flow::FlowManager;
    return !FlowManager::IsInstanceNull() && !FlowManager::Instance()->IsBusy();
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

/// The builder camera that shows the grid, or null.
inline const Engine::Camera* GridCamera(Tamsel::Racing::BuilderModeContext* builder) {
    if (builder == nullptr || builder->GetBuilderModeCameraController() == nullptr) return nullptr;
    return builder->GetBuilderModeCameraController()->MainCamera();
}

inline Engine::TouchPoint Finger(Engine::Vector2 at, std::optional<Engine::TouchPhase> phase = std::nullopt) {
    return EngineTesting::Finger(0, at, phase);
}

/// Plays the fingers, one entry a frame; answers the frames they take.
inline long Play(const std::vector<Engine::TouchPoint>& fingers) {
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    source->setDesktop(false);
    for (const Engine::TouchPoint& finger : fingers) {
        Engine::InputFrame frame;
        frame.touches = {finger};
        source->AddFrame(frame);
    }
    Engine::Input::SetSource(source);
    return static_cast<long>(fingers.size());
}

inline long Tap(Engine::Vector2 at) {
    return Play({Finger(at, Engine::TouchPhase::Began), Finger(at, Engine::TouchPhase::Stationary),
                 Finger(at, Engine::TouchPhase::Stationary), Finger(at, Engine::TouchPhase::Ended)});
}

inline long TapObject(const Engine::Camera* camera, const Engine::Transform* target) {
    if (camera == nullptr || target == nullptr) return 0;
    return Tap(PixelOf(camera, target->position()));
}

/// A finger put down at `from`, carried over `steps` frames to `to`, held
/// there and lifted.
inline std::vector<Engine::TouchPoint> DragFingers(Engine::Vector2 from, Engine::Vector2 to, int steps = 10) {
    std::vector<Engine::TouchPoint> fingers{Finger(from, Engine::TouchPhase::Began)};
    for (int i = 1; i <= steps; ++i)
        fingers.push_back(Finger(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
    for (int i = 0; i < 4; ++i) fingers.push_back(Finger(to, Engine::TouchPhase::Stationary));
    fingers.push_back(Finger(to, Engine::TouchPhase::Ended));
    return fingers;
}

/// A piece pulled up out of its tray cell at `from`, carried to `to` and let go there.
inline std::vector<Engine::TouchPoint> PullFingers(Engine::Vector2 from, Engine::Vector2 to) {
    std::vector<Engine::TouchPoint> fingers{Finger(from, Engine::TouchPhase::Began)};
    for (float up : {4.0f, 10.0f, 20.0f, 35.0f}) fingers.push_back(Finger(from + Engine::Vector2(0.0f, up)));
    const std::vector<Engine::TouchPoint> carried = DragFingers(from + Engine::Vector2(0.0f, 35.0f), to);
    fingers.insert(fingers.end(), carried.begin() + 1, carried.end());
    return fingers;
}

/// The open tray's leftmost cell on screen that shows the item, or null (a
/// list that wraps shows an item in several cells, some off the screen).
inline Tamsel::UI::Scrollers::ItemContainer* TrayCell(Tamsel::Racing::BuilderModeContext* builder,
                                                      std::string_view itemId) {
    if (builder == nullptr || builder->GetGridTrayController() == nullptr) return nullptr;
    Tamsel::Racing::GridTray* tray = builder->GetGridTrayController()->GetGridTray();
    Tamsel::Racing::GridScrollItemController* list = tray != nullptr ? tray->ScrollItemController() : nullptr;
    const Engine::Camera* gui = GuiCamera();
    Tamsel::UI::Scrollers::ItemContainer* found = nullptr;
    float foundX = 0.0f;
    for (int i = 0; gui != nullptr && list != nullptr && i < list->ItemContainerCount(); ++i) {
        auto* cell = list->GetItemContainer(i);
        if (cell == nullptr || cell->GetScrollDataItem() == nullptr || cell->GetScrollDataItem()->ItemID() != itemId)
            continue;
        const float x = PixelOf(gui, cell->transform()->position()).x;
        if (x >= 0.0f && (found == nullptr || x < foundX)) found = cell, foundX = x;
    }
    return found;
}

/// Placed pieces of that item on the grid.
inline int CountOnGrid(std::string_view itemId) {
    int count = 0;
    if (const auto* manager = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::GridObjectManager>())
        for (const auto& object : manager->SnappingGridObjects())
            if (object.get() != nullptr && object->ItemID() == itemId) ++count;
    return count;
}

}  // namespace BuilderFingers
