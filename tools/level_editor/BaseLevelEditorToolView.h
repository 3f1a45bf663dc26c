// The base of the level editors: a flow view opened over the live builder
// scene. When it has loaded it moves to the world origin, makes its save
// handler, draws its canvas through the builder camera at plane distance 50,
// hides the builder's race, back and undo panels, starts its UI controller
// and its grid-bounds and top-down camera modes, has every tray offer every
// piece whatever the player has unlocked, and clears the map's tray limits.
// When it closes it cleans its controller and modes up.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "tools/level_editor/ComboBoxItem.h"
#include "tools/level_editor/LevelEditorSaveHandler.h"

namespace Engine {
class Canvas;
}

namespace Tamsel::Racing::LevelEditor {

class BaseLevelEditorUIController;
class GridBoundsEditMode;
class TopDownCameraMode;

class BaseLevelEditorToolView : public Flow::View {
public:
    static constexpr float CANVAS_PLANE_DISTANCE = 50.0f;
    /// The builder's panels the editors hide.
    static constexpr std::string_view BUILDER_PANELS_TO_HIDE[] = {"RacePanel", "BackPanel", "UndoPanel"};

    ~BaseLevelEditorToolView() override;

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void CloseView(const Flow::ParameterDictionary& parameters) override;
    void OnDestroy() override;

    /// The record of the file being edited; none in the base.
    virtual ComboBoxRecord GetCurrentBaseFileData() const { return nullptr; }
    /// All files of the editor's kind; none in the base.
    virtual std::vector<ComboBoxRecord> GetChallengeDatas() const { return {}; }
    virtual void InitializeView();
    virtual std::unique_ptr<LevelEditorSaveHandler> CreateSaveHandler() { return nullptr; }

    LevelEditorSaveHandler* SaveHandler() const { return m_SaveHandler.get(); }
    BaseLevelEditorUIController* UIController() const { return m_UIController.get(); }
    GridBoundsEditMode* GridBoundsMode() const { return m_GridBoundsEditMode.get(); }
    TopDownCameraMode* TopDownCamera() const { return m_TopDownCameraMode.get(); }
    bool IsInitialized() const { return m_Initialized; }

    static void DescribeFields(Engine::FieldTable<BaseLevelEditorToolView>& f);

protected:
    /// The closing step of subclasses, run once, before the base's.
    virtual void CleanUpView();

private:
    void OfferEveryPiece();
    void CleanUpOnce();

    Engine::Ref<BaseLevelEditorUIController> m_UIController;
    Engine::Ref<GridBoundsEditMode> m_GridBoundsEditMode;
    Engine::Ref<TopDownCameraMode> m_TopDownCameraMode;
    Engine::Ref<Engine::Canvas> m_Canvas;
    std::unique_ptr<LevelEditorSaveHandler> m_SaveHandler;
    bool m_Initialized = false;
};

}  // namespace Tamsel::Racing::LevelEditor
