// Touching the game through a booted runner as a player does, for the app's
// end-to-end tests: the flow's top view and whether it is idle, the screen
// point a camera shows a world point at, the interface and builder cameras,
// the tray's cell of a piece and the count of a piece on the grid, and one
// finger's frames (a tap, a drag, a pull out of the tray onto the grid)
// played through a scripted input source, one entry a frame, and recorded
// for an input document.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/components/ScreenAnchor.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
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

namespace ScreenFingers {

/// The key of the flow's top view, or empty.
inline std::string TopViewKey() {
    using Tamsel::Flow::FlowManager;
    if (FlowManager::IsInstanceNull()) return {};
    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->Key() : std::string();
}

/// The flow runs no change of view.
inline bool FlowIdle() {
    using Tamsel::Flow::FlowManager;
    return !FlowManager::IsInstanceNull() && !FlowManager::Instance()->IsBusy();
}

/// The touch manager takes touches (a view turns them off while it comes in).
inline bool TouchesHandled() {
    return !Tamsel::Input::TouchManager::IsInstanceNull() &&
           Tamsel::Input::TouchManager::Instance()->IsHandlingTouches();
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

/// Whether the point lies on a screen of that size, `margin` pixels inside its edges.
inline bool OnScreen(Engine::Vector2 at, float width, float height, float margin = 8.0f) {
    return at.x >= margin && at.x <= width - margin && at.y >= margin && at.y <= height - margin;
}

/// The one finger of these tests.
inline Engine::TouchPoint Finger(Engine::Vector2 at, std::optional<Engine::TouchPhase> phase = std::nullopt) {
    return EngineTesting::Finger(0, at, phase);
}

/// Plays the fingers on a phone's screen, one entry a frame; answers the frames they take.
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

/// Fingers played as above and kept frame by frame from the run's first frame
/// on, as an input document (`rallux --input`) holds them: a driver playing a
/// road through a booted runner writes its recording for the app to replay.
struct FingerRecording {
    std::vector<Engine::InputFrame> frames;
    long now = 0;  // the frame at whose end fingers are played: they begin on the next

    /// Plays the fingers from the frame after `now`, one entry a frame, and
    /// keeps them unless `keep` is false (the recording then shows no touch on
    /// those frames: a step the document cannot make). Fingers still playing
    /// stop, as their source is replaced. Answers the frames they take.
    long Play(const std::vector<Engine::TouchPoint>& fingers, bool keep = true) {
        frames.resize(static_cast<std::size_t>(now));
        if (keep)
            for (const Engine::TouchPoint& finger : fingers) {
                Engine::InputFrame entry;
                entry.touches = {finger};
                frames.push_back(entry);
            }
        return ScreenFingers::Play(fingers);
    }
    long Play(long frame, const std::vector<Engine::TouchPoint>& fingers) {
        now = frame;
        return Play(fingers);
    }
    /// A tap where the interface camera shows the object; none without either.
    long Tap(long frame, const Engine::Transform* target);
};

/// A finger put down at the point, held two frames and lifted.
inline std::vector<Engine::TouchPoint> TapFingers(Engine::Vector2 at) {
    return {Finger(at, Engine::TouchPhase::Began), Finger(at, Engine::TouchPhase::Stationary),
            Finger(at, Engine::TouchPhase::Stationary), Finger(at, Engine::TouchPhase::Ended)};
}

inline long Tap(Engine::Vector2 at) { return Play(TapFingers(at)); }

/// A tap where the camera shows the object; none without either.
inline long TapObject(const Engine::Camera* camera, const Engine::Transform* target) {
    if (camera == nullptr || target == nullptr) return 0;
    return Tap(PixelOf(camera, target->position()));
}

inline long FingerRecording::Tap(long frame, const Engine::Transform* target) {
    const Engine::Camera* gui = GuiCamera();
    if (gui == nullptr || target == nullptr) return 0;
    return Play(frame, TapFingers(PixelOf(gui, target->position())));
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

/// A piece pulled up out of its tray cell at `from`, carried to `to` and let
/// go there, on a screen `screenWidth` pixels wide. A cell at the tray's end
/// that the screen's edge cuts is held by its side on the screen.
inline std::vector<Engine::TouchPoint> PullFingers(Engine::Vector2 from, Engine::Vector2 to, float screenWidth) {
    from.x = std::clamp(from.x, 4.0f, screenWidth - 4.0f);
    std::vector<Engine::TouchPoint> fingers{Finger(from, Engine::TouchPhase::Began)};
    for (float up : {4.0f, 10.0f, 20.0f, 35.0f}) fingers.push_back(Finger(from + Engine::Vector2(0.0f, up)));
    const std::vector<Engine::TouchPoint> carried = DragFingers(from + Engine::Vector2(0.0f, 35.0f), to);
    fingers.insert(fingers.end(), carried.begin() + 1, carried.end());
    return fingers;
}

/// The pull above played on the current screen; answers the frames it takes.
inline long Pull(Engine::Vector2 from, Engine::Vector2 to) {
    return Play(PullFingers(from, to, static_cast<float>(Engine::Screen::width())));
}

/// The leftmost cell of the tray list on the screen that shows the item, or
/// null (a list that wraps shows an item in several cells, some off the
/// screen).
inline Tamsel::UI::Scrollers::ItemContainer* LeftmostCellOf(Tamsel::Racing::GridScrollItemController* list,
                                                            const Engine::Camera* gui, std::string_view itemId) {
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

/// The builder's open tray's leftmost cell on the screen that shows the item, or null.
inline Tamsel::UI::Scrollers::ItemContainer* TrayCell(Tamsel::Racing::BuilderModeContext* builder,
                                                      std::string_view itemId) {
    if (builder == nullptr || builder->GetGridTrayController() == nullptr) return nullptr;
    Tamsel::Racing::GridTray* tray = builder->GetGridTrayController()->GetGridTray();
    return LeftmostCellOf(tray != nullptr ? tray->ScrollItemController() : nullptr, GuiCamera(), itemId);
}

/// Placed pieces of that item on the grid.
inline int CountOnGrid(std::string_view itemId) {
    int count = 0;
    if (const auto* manager = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::GridObjectManager>())
        for (const auto& object : manager->SnappingGridObjects())
            if (object.get() != nullptr && object->ItemID() == itemId) ++count;
    return count;
}

}  // namespace ScreenFingers
