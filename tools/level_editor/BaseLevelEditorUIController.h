// The level editors' canvas: the file picker, the save, reset, back, delete,
// undo and test-level buttons, the ON/OFF pairs of the edit modes (exactly
// one of each pair shows), the confirm-load, reset and delete panels, the
// data panel and the save-error panel, and the keyboard and mouse shortcuts:
// on release, U, C and B press the visible button of the user-interface,
// top-down camera and grid-bounds pairs, D deletes the selected piece and R
// undoes; while the right mouse button is held the builder camera's target
// follows the pointer on the grid's plane (the world origin when the ray
// misses the plane).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "tools/level_editor/ComboBoxItem.h"

namespace Engine {
class Button;
class GameObject;
struct Ray;
}  // namespace Engine

namespace Tamsel::Racing::LevelEditor {

class BaseEditorCurrentDataPanel;
class BaseLevelEditorToolView;
class ComboBox;
class LevelEditorConfirmLoadPanel;
class LevelEditorDeletePanel;
class LevelEditorResetPanel;

class BaseLevelEditorUIController : public Engine::Behaviour {
public:
    void Update() override;
    virtual void Initialize();
    virtual void CleanUp();
    /// The view's current record into the data panel and the picker, the
    /// delete button shown only with a current record, the picker's list.
    virtual void OnChallengeDatasUpdated();
    virtual void ShowSaveErrorPanel();
    virtual void SetupComboBox();
    virtual void OnComboBoxItemSelected(ComboBoxRecord record);
    virtual void OnSaveButtonFired();
    virtual void OnResetButtonFired();
    virtual void OnBackButtonFired();
    virtual void OnDeleteButtonFired();
    virtual void OnUndoButtonFired();
    virtual void TestLevel() {}
    /// Runs TestLevel when the data panel is valid and the file was saved.
    void OnTestLevelButtonFired();

    /// Presses the visible button of an ON/OFF pair (ON when its node is active in the hierarchy).
    static void PressVisible(Engine::Button* on, Engine::Button* off);
    /// Where a ray meets a plane of normal `normal` through `point`: the hit,
    /// or the world origin when the ray is parallel or the plane lies behind it.
    static Engine::Vector3 CameraTargetOnPlane(const Engine::Ray& ray, Engine::Vector3 normal, Engine::Vector3 point);

    BaseEditorCurrentDataPanel* CurrentDataPanel() const { return m_CurrentLevelDataPanel.get(); }
    LevelEditorConfirmLoadPanel* ConfirmLoadPanel() const { return m_LevelEditorConfirmLoadPanel.get(); }
    LevelEditorDeletePanel* DeletePanel() const { return m_DeletePanel.get(); }
    LevelEditorResetPanel* ResetPanel() const { return m_ResetPanel.get(); }
    ComboBox* LevelLoadComboBox() const { return m_LevelLoadComboBox.get(); }
    Engine::Button* DeleteButton() const { return m_DeleteButton.get(); }
    Engine::GameObject* SaveErrorPanel() const { return m_SaveErrorPanel.get(); }
    /// The editor's panels that the user-interface pair hides.
    Engine::GameObject* EditorPanels() const { return m_EditorPanels.get(); }

    static void DescribeFields(Engine::FieldTable<BaseLevelEditorUIController>& f);

protected:
    /// One ON/OFF pair: pressing ON switches the mode on, OFF off; the two swap visibility.
    struct ModePair {
        Engine::Button* on = nullptr;
        Engine::Button* off = nullptr;
        std::function<void(bool)> setMode;
    };
    /// The pairs this controller binds; subclasses add theirs.
    virtual std::vector<ModePair> ModePairs();
    /// Subclasses' keys, after the shared ones (only when none of those acted).
    virtual bool HandleExtraKeys() { return false; }
    static BaseLevelEditorToolView* EditorView();

private:
    void BindButtons(bool bind);
    void BindModePairs(bool bind);
    bool HandleSharedKeys();
    void DeleteSelectedGridObject();
    void MoveCameraTargetToPointer();
    void SetEditorPanelsHidden(bool hidden);

    Engine::Ref<ComboBox> m_LevelLoadComboBox;
    Engine::Ref<Engine::Button> m_SaveButton;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Button> m_BackButton;
    Engine::Ref<Engine::Button> m_DeleteButton;
    Engine::Ref<Engine::Button> m_UndoButton;
    Engine::Ref<Engine::Button> m_TestLevelButton;
    Engine::Ref<Engine::Button> m_UIButtonON;
    Engine::Ref<Engine::Button> m_UIButtonOFF;
    Engine::Ref<Engine::Button> m_TopDownCameraButtonON;
    Engine::Ref<Engine::Button> m_TopDownCameraButtonOFF;
    Engine::Ref<Engine::Button> m_GridBoundsButtonON;
    Engine::Ref<Engine::Button> m_GridBoundsButtonOFF;
    Engine::Ref<LevelEditorConfirmLoadPanel> m_LevelEditorConfirmLoadPanel;
    Engine::Ref<LevelEditorResetPanel> m_ResetPanel;
    Engine::Ref<LevelEditorDeletePanel> m_DeletePanel;
    Engine::Ref<BaseEditorCurrentDataPanel> m_CurrentLevelDataPanel;
    Engine::Ref<Engine::GameObject> m_SaveErrorPanel;
    Engine::Ref<Engine::GameObject> m_EditorPanels;

    std::vector<ModePair> m_BoundPairs;
    std::vector<std::function<void()>> m_PairUnbinds;
    bool m_Bound = false;
};

}  // namespace Tamsel::Racing::LevelEditor
