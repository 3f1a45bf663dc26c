/*
 * Carries a level editor view from loading to closing, with one flag marking the span in between.
 * Loading ends in InitializeView, which raises the flag as its last step; CloseView and OnDestroy
 * both lead to CleanUpOnce, which acts only while the flag is up and lowers it. The view's own
 * references are tested before use, so a missing canvas, controller or mode drops its own step and
 * the rest still runs.
 */
#include "tools/level_editor/BaseLevelEditorToolView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/TrayData.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "tools/level_editor/BaseLevelEditorUIController.h"
#include "tools/level_editor/GridBoundsEditMode.h"
#include "tools/level_editor/LevelEditorSaveHandler.h"
#include "tools/level_editor/LevelEditorScene.h"
#include "tools/level_editor/TopDownCameraMode.h"

namespace Tamsel::Racing::LevelEditor {

BaseLevelEditorToolView::~BaseLevelEditorToolView() = default;

void BaseLevelEditorToolView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    Flow::View::OnViewLoaded(parameters);
    transform()->setPosition(Engine::Vector3::zero);
    InitializeView();
}

// An override has to reach this version: the flag set at its end is what lets CleanUpOnce run the
// closing steps.
void BaseLevelEditorToolView::InitializeView() {
    // Made before the UI controller starts, so its save and test buttons find the handler as soon
    // as they are bound. The base factory returns null, so users of SaveHandler() test it.
    m_SaveHandler = CreateSaveHandler();

    if (Engine::Canvas* canvas = m_Canvas.get()) {
        const DynamicCameraHandler* handler = BuilderCameraHandler();
        // The scene's render mode stays: an overlay canvas draws over the builder whatever the camera culls.
        if (Engine::Camera* camera = handler != nullptr ? handler->MainCamera() : nullptr) canvas->worldCamera = camera;
        canvas->planeDistance = CANVAS_PLANE_DISTANCE;
    }

    for (std::string_view name : BUILDER_PANELS_TO_HIDE)
        if (Engine::GameObject* panel = Engine::GameObject::Find(name)) panel->SetActive(false);

    // The controller's Initialize asks this view for its current record and file list, so a
    // subclass must have both ready by now.
    if (auto* controller = m_UIController.get()) controller->Initialize();
    if (auto* mode = m_GridBoundsEditMode.get()) mode->Initialize();
    if (auto* mode = m_TopDownCameraMode.get()) mode->Initialize();

    OfferEveryPiece();
    m_Initialized = true;
}

void BaseLevelEditorToolView::OfferEveryPiece() {
    GridTrayController* tray = BuilderTrayController();
    if (tray != nullptr)
        for (const GridTray::eGridTrayType type : Engine::EnumValues<GridTray::eGridTrayType>())
            if (TrayData* data = tray->GetTrayData(type)) data->m_IgnoreItemAvailability = true;

    // Needs no tray, so it stands before the early return below.
    if (GridObjectManager* objects = RacingServices::Get<GridObjectManager>())
        objects->ClearItemMaxInstancesOverrides();

    if (tray == nullptr) return;
    if (GridScrollItemController* list =
            tray->GetGridTray() != nullptr ? tray->GetGridTray()->ScrollItemController() : nullptr) {
        // The old entries are dropped and loaded again only after the flags and limits above have
        // changed, so the rebuilt list is made under the new settings.
        list->ForceClearPreloadedItems();
        list->PreloadAllTrayItems();
    }
    tray->RefreshTray();
}

void BaseLevelEditorToolView::CloseView(const Flow::ParameterDictionary& parameters) {
    Flow::View::CloseView(parameters);
    CleanUpOnce();
}

// Covers a view destroyed without being closed; after a normal close the flag is already down and
// the cleanup is skipped.
void BaseLevelEditorToolView::OnDestroy() {
    CleanUpOnce();
    Flow::View::OnDestroy();
}

void BaseLevelEditorToolView::CleanUpView() {}

void BaseLevelEditorToolView::CleanUpOnce() {
    if (!m_Initialized) return;
    // Lowered before any step runs, so a step that closes or destroys the view in turn comes back
    // here and returns at once.
    m_Initialized = false;
    CleanUpView();
    if (auto* controller = m_UIController.get()) controller->CleanUp();
    if (auto* mode = m_GridBoundsEditMode.get()) mode->CleanUp();
    if (auto* mode = m_TopDownCameraMode.get()) mode->CleanUp();
}

// The strings are written out separately from the members, so renaming a member alone leaves the
// registered name as it was.
void BaseLevelEditorToolView::DescribeFields(Engine::FieldTable<BaseLevelEditorToolView>& f) {
    f.Field("m_UIController", &BaseLevelEditorToolView::m_UIController);
    f.Field("m_GridBoundsEditMode", &BaseLevelEditorToolView::m_GridBoundsEditMode);
    f.Field("m_TopDownCameraMode", &BaseLevelEditorToolView::m_TopDownCameraMode);
    f.Field("m_Canvas", &BaseLevelEditorToolView::m_Canvas);
}

}  // namespace Tamsel::Racing::LevelEditor
