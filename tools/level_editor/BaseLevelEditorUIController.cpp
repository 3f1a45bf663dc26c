/*
 * Connects the editor's buttons, panels, file picker and shortcuts to the view, its save handler
 * and the builder's services. Initialize binds everything and then fills the data panel and picker
 * from the view; CleanUp undoes the bindings. Most buttons have a virtual handler, while the
 * ON/OFF pairs are bound from a table of closures that subclasses can extend. Update turns key
 * releases into the same actions the buttons run, and moves the camera target separately. The view
 * and services are looked up at the time of use and may be absent, in which case the action does
 * nothing.
 */
#include "tools/level_editor/BaseLevelEditorUIController.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/GridHint.h"
#include "game/builder/GridScrollItemController.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/UndoRedoManager.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "tools/level_editor/BaseEditorCurrentDataPanel.h"
#include "tools/level_editor/BaseLevelEditorToolView.h"
#include "tools/level_editor/ComboBox.h"
#include "tools/level_editor/GridBoundsEditMode.h"
#include "tools/level_editor/LevelEditorSaveHandler.h"
#include "tools/level_editor/LevelEditorScene.h"
#include "tools/level_editor/LevelEditorThreeButtonPanel.h"
#include "tools/level_editor/TopDownCameraMode.h"

namespace Tamsel::Racing::LevelEditor {

using Actions = GameConstants::FlowManagerConstants::Actions;
RALLUX_CONTENT_NAMES(FlowAction, Actions::CLOSE);

namespace {

constexpr int kRightMouseButton = 1;

}  // namespace

// Searched for on each call and not cached. The result can be null, so callers test it.
BaseLevelEditorToolView* BaseLevelEditorUIController::EditorView() {
    return Engine::FindObjectOfType<BaseLevelEditorToolView>(true);
}

// The order matters at the end: OnChallengeDatasUpdated writes into the picker and the data panel,
// so both are initialized before it runs.
void BaseLevelEditorUIController::Initialize() {
    SetupComboBox();
    if (auto* panel = m_LevelEditorConfirmLoadPanel.get()) panel->Initialize();
    if (auto* panel = m_ResetPanel.get()) panel->Initialize();
    if (auto* panel = m_DeletePanel.get()) panel->Initialize();
    BindButtons(true);
    BindModePairs(true);
    if (Engine::GameObject* error = m_SaveErrorPanel.get()) error->SetActive(false);
    if (auto* panel = m_CurrentLevelDataPanel.get()) panel->Initialize();
    OnChallengeDatasUpdated();
}

void BaseLevelEditorUIController::CleanUp() {
    if (ComboBox* box = m_LevelLoadComboBox.get()) {
        // Taken off before the picker is cleaned up, so no selection reaches the confirm panel
        // from here on.
        box->RemoveOnItemSelected({this, &BaseLevelEditorUIController::OnComboBoxItemSelected});
        box->CleanUp();
    }
    if (auto* panel = m_CurrentLevelDataPanel.get()) panel->CleanUp();
    if (auto* panel = m_LevelEditorConfirmLoadPanel.get()) panel->CleanUp();
    if (auto* panel = m_ResetPanel.get()) panel->CleanUp();
    if (auto* panel = m_DeletePanel.get()) panel->CleanUp();
    BindButtons(false);
    BindModePairs(false);
}

// Calls that repeat the current state return at once. Binding twice therefore leaves one handler
// per button, and one unbind is enough to remove it.
void BaseLevelEditorUIController::BindButtons(bool bind) {
    if (bind == m_Bound) return;
    m_Bound = bind;
    // A handler is identified by its object and method, so the one built afresh for unbinding
    // matches the one added earlier. Buttons that are not set are skipped.
    const auto hook = [bind](Engine::Button* button, Tamsel::Event<>::Handler handler) {
        if (button == nullptr) return;
        if (bind)
            button->onClick.Add(std::move(handler));
        else
            button->onClick.Remove(handler);
    };
    hook(m_SaveButton.get(), {this, &BaseLevelEditorUIController::OnSaveButtonFired});
    hook(m_ResetButton.get(), {this, &BaseLevelEditorUIController::OnResetButtonFired});
    hook(m_BackButton.get(), {this, &BaseLevelEditorUIController::OnBackButtonFired});
    hook(m_DeleteButton.get(), {this, &BaseLevelEditorUIController::OnDeleteButtonFired});
    hook(m_UndoButton.get(), {this, &BaseLevelEditorUIController::OnUndoButtonFired});
    hook(m_TestLevelButton.get(), {this, &BaseLevelEditorUIController::OnTestLevelButtonFired});
}

// The raw pointers and the captured view are taken when the pairs are bound, so the view must
// outlive the bindings. The mode itself is fetched from the view at each press and may be null.
std::vector<BaseLevelEditorUIController::ModePair> BaseLevelEditorUIController::ModePairs() {
    BaseLevelEditorToolView* view = EditorView();
    // The first pair runs opposite to its name: pressing ON passes true to SetEditorPanelsHidden,
    // so the panels disappear, and OFF brings them back.
    return {
        {m_UIButtonON.get(), m_UIButtonOFF.get(), [this](bool on) { SetEditorPanelsHidden(on); }},
        {m_TopDownCameraButtonON.get(), m_TopDownCameraButtonOFF.get(),
         [view](bool on) {
             TopDownCameraMode* mode = view != nullptr ? view->TopDownCamera() : nullptr;
             if (mode == nullptr) return;
             if (on)
                 mode->EnableMode();
             else
                 mode->DisableMode();
         }},
        {m_GridBoundsButtonON.get(), m_GridBoundsButtonOFF.get(),
         [view](bool on) {
             GridBoundsEditMode* mode = view != nullptr ? view->GridBoundsMode() : nullptr;
             if (mode == nullptr) return;
             if (on)
                 mode->EnableMode();
             else
                 mode->DisableMode();
         }},
    };
}

// Old bindings are always removed first, whichever way the call goes. Binding again thus replaces
// the handlers instead of doubling them, without the flag BindButtons uses.
void BaseLevelEditorUIController::BindModePairs(bool bind) {
    for (const auto& unbind : m_PairUnbinds) unbind();
    m_PairUnbinds.clear();
    m_BoundPairs.clear();
    if (!bind) return;
    m_BoundPairs = ModePairs();
    std::uintptr_t index = 0;
    for (const ModePair& pair : m_BoundPairs) {
        Engine::Button* on = pair.on;
        Engine::Button* off = pair.off;
        // A pair needs both buttons, since each press hides one and shows the other. An incomplete
        // pair is left as it is and takes no index.
        if (on == nullptr || off == nullptr) continue;
        // Shows the pair as switched off without calling setMode, so the mode itself is expected
        // to be off at this point.
        off->gameObject()->SetActive(false);
        on->gameObject()->SetActive(true);
        const auto setMode = pair.setMode;
        // Closures cannot be compared with each other, so a number tells this object's handlers
        // apart when one is removed. ON gets the even number and OFF the next odd one: the first
        // bound pair has 0 and 1, the second 2 and 3, the third 4 and 5.
        const Tamsel::Event<>::Handler pressOn(
            this,
            [on, off, setMode] {
                // The buttons swap before the mode changes, so code run by setMode already sees
                // the new button showing.
                on->gameObject()->SetActive(false);
                off->gameObject()->SetActive(true);
                if (setMode) setMode(true);
            },
            2 * index);
        const Tamsel::Event<>::Handler pressOff(
            this,
            [on, off, setMode] {
                off->gameObject()->SetActive(false);
                on->gameObject()->SetActive(true);
                if (setMode) setMode(false);
            },
            2 * index + 1);
        on->onClick.Add(pressOn);
        off->onClick.Add(pressOff);
        // The unbind closure holds references and tests them, because a button may be gone by the
        // time it runs. The handlers are captured by value, so their numbers still match at
        // removal.
        const Engine::Ref<Engine::Button> onRef = on;
        const Engine::Ref<Engine::Button> offRef = off;
        m_PairUnbinds.push_back([onRef, offRef, pressOn, pressOff] {
            if (Engine::Button* b = onRef.get()) b->onClick.Remove(pressOn);
            if (Engine::Button* b = offRef.get()) b->onClick.Remove(pressOff);
        });
        ++index;
    }
}

void BaseLevelEditorUIController::SetEditorPanelsHidden(bool hidden) {
    if (Engine::GameObject* panels = m_EditorPanels.get()) panels->SetActive(!hidden);
}

// Call this again after the set of files or the current record changes. Without a view it acts as
// if there were no record and no files: the data panel is cleared, the delete button hidden and
// the picker given an empty list.
void BaseLevelEditorUIController::OnChallengeDatasUpdated() {
    BaseLevelEditorToolView* view = EditorView();
    const ComboBoxRecord current = view != nullptr ? view->GetCurrentBaseFileData() : nullptr;
    if (auto* panel = m_CurrentLevelDataPanel.get()) panel->UpdateCurrentChallengeData(current.get());
    if (Engine::Button* button = m_DeleteButton.get()) button->gameObject()->SetActive(current != nullptr);
    if (ComboBox* box = m_LevelLoadComboBox.get()) {
        // A new list is handed over each time; the picker shares ownership of it and lets the
        // previous one go.
        box->UpdateData(std::make_shared<ComboBox::ItemDataList>(view != nullptr ? view->GetChallengeDatas()
                                                                                 : ComboBox::ItemDataList{}));
        // Comes after UpdateData because a text change makes the picker filter its records; in the
        // other order it would filter the old list. Without a current record the text stays as it
        // was.
        if (current && box->InputField() != nullptr) box->InputField()->setText(current->FullName);
    }
}

void BaseLevelEditorUIController::ShowSaveErrorPanel() {
    if (Engine::GameObject* error = m_SaveErrorPanel.get()) error->SetActive(true);
}

void BaseLevelEditorUIController::SetupComboBox() {
    ComboBox* box = m_LevelLoadComboBox.get();
    if (box == nullptr) return;
    box->Initialize();
    // Removing first keeps a single subscription when the setup runs more than once; otherwise one
    // selection would open the confirm panel several times.
    box->RemoveOnItemSelected({this, &BaseLevelEditorUIController::OnComboBoxItemSelected});
    box->AddOnItemSelected({this, &BaseLevelEditorUIController::OnComboBoxItemSelected});
}

// Picking a file loads nothing by itself. The record goes to the confirm panel, which takes it
// from there.
void BaseLevelEditorUIController::OnComboBoxItemSelected(ComboBoxRecord record) {
    if (auto* panel = m_LevelEditorConfirmLoadPanel.get()) panel->Show(record);
}

// The result of the save is not used here, unlike in OnTestLevelButtonFired, which depends on it.
void BaseLevelEditorUIController::OnSaveButtonFired() {
    const BaseLevelEditorToolView* view = EditorView();
    if (LevelEditorSaveHandler* handler = view != nullptr ? view->SaveHandler() : nullptr) handler->Save(false);
}

void BaseLevelEditorUIController::OnResetButtonFired() {
    if (auto* panel = m_ResetPanel.get()) panel->Show();
}

void BaseLevelEditorUIController::OnBackButtonFired() {
    // The editor closes, then the builder (through its stage, so it cleans up as it leaves).
    LeaveSceneFor(Actions::CLOSE, {});
}

void BaseLevelEditorUIController::OnDeleteButtonFired() {
    if (auto* panel = m_DeletePanel.get()) panel->Show();
}

void BaseLevelEditorUIController::OnUndoButtonFired() {
    if (UndoRedoManager* undo = RacingServices::Get<UndoRedoManager>()) undo->Undo();
}

void BaseLevelEditorUIController::OnTestLevelButtonFired() {
    const BaseLevelEditorToolView* view = EditorView();
    const BaseEditorCurrentDataPanel* panel = m_CurrentLevelDataPanel.get();
    LevelEditorSaveHandler* handler = view != nullptr ? view->SaveHandler() : nullptr;
    // Checked before saving, so a panel without two valid numbers neither writes a file nor starts
    // a test.
    if (panel == nullptr || !panel->IsPanelDataValid() || handler == nullptr) return;
    if (handler->Save(false)) TestLevel();
}

// ON showing means the mode is off, so each call toggles it. After U has hidden the panels, ON is
// inactive and the next U invokes OFF, which shows them again. OFF is the fallback and its own
// visibility is not tested, so it is also invoked when a hidden parent makes ON inactive.
void BaseLevelEditorUIController::PressVisible(Engine::Button* on, Engine::Button* off) {
    if (on != nullptr && on->gameObject()->activeInHierarchy())
        on->onClick.Invoke();
    else if (off != nullptr)
        off->onClick.Invoke();
}

// For example, a ray from (3, 10, 2) pointing straight down meets a plane with normal (0, 1, 0)
// through the origin at enter = 10, which gives (3, 0, 2).
Engine::Vector3 BaseLevelEditorUIController::CameraTargetOnPlane(const Engine::Ray& ray, Engine::Vector3 normal,
                                                                 Engine::Vector3 point) {
    const Engine::Plane plane(normal, point);
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return Engine::Vector3::zero;
    return ray.GetPoint(enter);
}

// The camera follows the right mouse button whether or not a key acted in the same frame, and
// moves its target every frame while the button is held.
void BaseLevelEditorUIController::Update() {
    if (!HandleSharedKeys()) HandleExtraKeys();
    if (Engine::Input::GetMouseButton(kRightMouseButton)) MoveCameraTargetToPointer();
}

// At most one shortcut acts per frame, the first in this order: if C and D are released together,
// only C counts. The result says that a key was released, not that it had an effect, so D with
// nothing selected still returns true and keeps the subclass keys from running.
bool BaseLevelEditorUIController::HandleSharedKeys() {
    using Engine::KeyCode;
    if (Engine::Input::GetKeyUp(KeyCode::U)) {
        PressVisible(m_UIButtonON.get(), m_UIButtonOFF.get());
    } else if (Engine::Input::GetKeyUp(KeyCode::C)) {
        PressVisible(m_TopDownCameraButtonON.get(), m_TopDownCameraButtonOFF.get());
    } else if (Engine::Input::GetKeyUp(KeyCode::B)) {
        PressVisible(m_GridBoundsButtonON.get(), m_GridBoundsButtonOFF.get());
    } else if (Engine::Input::GetKeyUp(KeyCode::D)) {
        DeleteSelectedGridObject();
    } else if (Engine::Input::GetKeyUp(KeyCode::R)) {
        // Goes through the virtual handler, so a subclass that overrides undo changes the button
        // and the key together.
        OnUndoButtonFired();
    } else {
        return false;
    }
    return true;
}

// With nothing selected, the hint and the tray are left alone. Otherwise the hint stops and the
// drag state is cleared whatever the attempt to destroy the piece returns, so neither goes on
// referring to a piece that may be gone.
void BaseLevelEditorUIController::DeleteSelectedGridObject() {
    GridObjectManager* objects = RacingServices::Get<GridObjectManager>();
    GridObject* selected = objects != nullptr ? objects->SelectedGridObject() : nullptr;
    if (selected == nullptr) return;
    Grids::GridObjectPlacement::TryDestroyGridObject(selected, false);
    if (GridHint* hint = RacingServices::Get<GridHint>()) hint->StopHint();
    if (GridScrollItemController* list = BuilderTrayList()) list->SetIsGridObjectDragged(false);
}

void BaseLevelEditorUIController::MoveCameraTargetToPointer() {
    DynamicCameraHandler* handler = BuilderCameraHandler();
    const Engine::Camera* camera = handler != nullptr ? handler->MainCamera() : nullptr;
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    if (camera == nullptr || grid == nullptr) return;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::mousePosition());
    const Engine::Plane& plane = grid->GridPlane();
    // The plane holds the points where normal · p + distance = 0, so with a unit normal the point
    // nearest the origin is normal times -distance. With normal (0, 1, 0) and distance -2 this
    // gives (0, 2, 0), and 2 - 2 = 0 confirms it lies on the plane.
    const Engine::Vector3 pointOnPlane = plane.normal * -plane.distance;
    // Switched on before the new target is set, so that damping already applies to this move. It
    // is not switched off again when the mouse button is released.
    handler->SetDampingEnabled(true);
    handler->SetCameraTargetPosition(CameraTargetOnPlane(ray, plane.normal, pointOnPlane), false);
}

// References may stay unset: the methods above test each one before use, so an editor can leave
// out a button or panel and lose only that function.
void BaseLevelEditorUIController::DescribeFields(Engine::FieldTable<BaseLevelEditorUIController>& f) {
    using C = BaseLevelEditorUIController;
    f.Field("m_LevelLoadComboBox", &C::m_LevelLoadComboBox);
    f.Field("m_SaveButton", &C::m_SaveButton);
    f.Field("m_ResetButton", &C::m_ResetButton);
    f.Field("m_BackButton", &C::m_BackButton);
    f.Field("m_DeleteButton", &C::m_DeleteButton);
    f.Field("m_UndoButton", &C::m_UndoButton);
    f.Field("m_TestLevelButton", &C::m_TestLevelButton);
    f.Field("m_UIButtonON", &C::m_UIButtonON);
    f.Field("m_UIButtonOFF", &C::m_UIButtonOFF);
    f.Field("m_TopDownCameraButtonON", &C::m_TopDownCameraButtonON);
    f.Field("m_TopDownCameraButtonOFF", &C::m_TopDownCameraButtonOFF);
    f.Field("m_GridBoundsButtonON", &C::m_GridBoundsButtonON);
    f.Field("m_GridBoundsButtonOFF", &C::m_GridBoundsButtonOFF);
    f.Field("m_LevelEditorConfirmLoadPanel", &C::m_LevelEditorConfirmLoadPanel);
    f.Field("m_ResetPanel", &C::m_ResetPanel);
    f.Field("m_DeletePanel", &C::m_DeletePanel);
    f.Field("m_CurrentLevelDataPanel", &C::m_CurrentLevelDataPanel);
    f.Field("m_SaveErrorPanel", &C::m_SaveErrorPanel);
    f.Field("m_EditorPanels", &C::m_EditorPanels);
}

}  // namespace Tamsel::Racing::LevelEditor
