// The builder's three hand hints (tap, drag, drag and tap) and the choice of
// the inactivity hint: with a valid race and the basic tray open it taps the
// decorations tab and the terrains tab in turn; on an invalid race it taps
// the basic tab; otherwise it drags a visible tray cell to the race's end,
// to the onboarding's target or to a random visible tile (the terrains tray
// plays the painting demonstration). The countdown runs only once someone
// starts it (the puzzle tutorial, the stadium); the free-play builder's
// onboarding calls the hints directly. The builder context owns, steps and
// cleans it up; the stadium, which has no race, taps its own hint anchor.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/builder/GridTray.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class Camera;
}

namespace Tamsel::UI::Scrollers::Draggable {
class DraggableItemContainer;
}

namespace Tamsel::Racing {

namespace Grids {
class GridPainter;
}
class BuilderModeContext;
class DragHint;
class DragTapHint;
class GridDraggableItemContainer;
class GridHandler;
class GridObjectManager;
class GridTrayController;
class RaceConfigurationManager;
class TapHint;
class Tile;
class TrayItem;

class HintManager : public Engine::Behaviour {
public:
    using eGridTrayType = GridTray::eGridTrayType;

    static constexpr float Z_POSITION = -250.0f;
    static constexpr int MAXIMUM_NUMBER_OF_VEHICLES_ON_GRID = 2;
    static constexpr float INACTIVITY_DURATION = 12.0f;

    HintManager();
    ~HintManager() override;

    void Initialize();
    void CleanUp();
    /// The owner's frame: a paused countdown resumes (from its full length when it was not running).
    void UpdateManager(float deltaTime);
    /// Pauses the countdown until the next UpdateManager.
    void PauseManager();
    void StartInactivityTimer();
    void StopInactivityTimer(bool detachCallbacks);
    void StopInactivityTimer() { StopInactivityTimer(false); }
    void StopInactivityTimer(UI::Scrollers::Draggable::DraggableItemContainer* /*container*/) {
        StopInactivityTimer(false);
    }
    void ResetInactivityTimer();
    void RenableInactivityCallbacks();

    void TriggerHint();
    void TriggerTapHint(Engine::Vector3 position);
    void TriggerDragHint(Engine::Vector3 startPosition, Engine::Vector3 endPosition, TrayItem* trayItem);
    void TriggerDragTapHint(Engine::Vector3 startPosition, Engine::Vector3 endPosition);
    void StopTapHint();
    void StopDragHint();
    void StopDragTapHint();
    void StopAllHints();
    void PlayPaintingHint();
    /// A cell replaced by its copy: the copy takes its place at the end of the list.
    void RefreshItemContainer(GridDraggableItemContainer* oldItemContainer,
                              GridDraggableItemContainer* newItemContainer);
    void SetNextDecorationTrayTabToHint();
    static bool IsVisibleOnScreen(const Engine::Camera* camera, Engine::Vector3 position);

    float InactivityDuration() const { return m_InactivityDuration; }
    void SetInactivityDuration(float value) { m_InactivityDuration = value; }
    Engine::Vector3 DragTargetPosition() const { return m_DragHintTargetPosition; }
    void SetDragTargetPosition(Engine::Vector3 value) { m_DragHintTargetPosition = value; }
    bool DisableTapHints() const { return m_DisableTapHints; }
    void SetDisableTapHints(bool value) { m_DisableTapHints = value; }
    eGridTrayType NextDecorationTrayTypeToHint() const { return m_NextDecorationTrayTypeToHint; }
    const ManualUpdateTimer& InactivityTimer() const { return *m_InactivityTimer; }
    TapHint* GetTapHint() const { return m_TapHint.get(); }
    DragHint* GetDragHint() const { return m_DragHint.get(); }
    DragTapHint* GetDragTapHint() const { return m_DragTapHint.get(); }
    void SetCameras(Engine::Camera* builderCamera, Engine::Camera* guiCamera);

    static void DescribeFields(Engine::FieldTable<HintManager>& fields);

private:
    void ShowDragHint(eGridTrayType trayType);
    GridDraggableItemContainer* GetRandomVisibleGridDraggableItemContainer(eGridTrayType trayType);
    Tile* GetRandomVisibleTile(eGridTrayType trayType);
    void AttachInactivityCallbacks();
    void DetachInactivityCallbacks();
    void AttachContainerCallbacks();
    void RemoveContainerCallbacks();
    void RefreshContainerList();
    void OnItemDraggedOut(UI::Scrollers::Draggable::DraggableItemContainer* container);
    void OnContainerTouched(GridDraggableItemContainer* container);
    void OnPaintingStarted();
    void OnHintHidden();

    Engine::Ref<TapHint> m_TapHint;
    Engine::Ref<DragHint> m_DragHint;
    Engine::Ref<DragTapHint> m_DragTapHint;
    std::unique_ptr<ManualUpdateTimer> m_InactivityTimer;  // the inactivity countdown
    Engine::Ref<Grids::GridPainter> m_GridPainter;
    Engine::Ref<BuilderModeContext> m_BuilderModeContext;
    RaceConfigurationManager* m_RaceConfigurationManager = nullptr;  // services of the scene, not owned
    Engine::Ref<GridTrayController> m_GridTrayController;
    GridObjectManager* m_GridObjectManager = nullptr;
    GridHandler* m_GridHandler = nullptr;
    std::vector<Engine::Ref<GridDraggableItemContainer>> m_GridDraggableItemContainerList;  // the tray's cells
    Engine::Ref<Engine::Camera> m_BuilderCamera;
    Engine::Ref<Engine::Camera> m_GuiCamera;
    eGridTrayType m_NextDecorationTrayTypeToHint = eGridTrayType::DECORATIONS;
    std::vector<GridDraggableItemContainer*> m_VisibleContainers;  // scratch of one pick
    std::vector<Tile*> m_VisibleTiles;                             // scratch of one pick
    float m_InactivityDuration = INACTIVITY_DURATION;
    Engine::Vector3 m_DragHintTargetPosition;  // all NaN while not set
    bool m_DisableTapHints = false;
    bool m_CallbacksAttached = false;
};

}  // namespace Tamsel::Racing
