/*
 * Registers the level editors' behaviours and views with the engine's type registry, pairing each
 * class with its direct base and a dotted name. One function does all of it, behind a guard that
 * lets the work happen once however many callers ask for it. The flow UI types are registered
 * first, and within the list a base defined by the editors comes before the types derived from it.
 */
#include "tools/level_editor/LevelEditorTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "tools/level_editor/AutoRunSolver.h"
#include "tools/level_editor/BaseEditorCurrentDataPanel.h"
#include "tools/level_editor/BaseLevelEditorToolView.h"
#include "tools/level_editor/BaseLevelEditorUIController.h"
#include "tools/level_editor/ComboBox.h"
#include "tools/level_editor/ComboBoxItem.h"
#include "tools/level_editor/DropdownTouchBlocker.h"
#include "tools/level_editor/EditorSelectionMode.h"
#include "tools/level_editor/GUIEventListener.h"
#include "tools/level_editor/GridBoundsEditMode.h"
#include "tools/level_editor/LevelDesignEditorToolView.h"
#include "tools/level_editor/LevelEditorThreeButtonPanel.h"
#include "tools/level_editor/PuzzleSelectionMode.h"
#include "tools/level_editor/TopDownCameraMode.h"
#include "tools/level_editor/TutorialSelectionMode.h"
#include "tools/level_editor/TutorialVOsPanel.h"

namespace Tamsel::Racing::LevelEditor {

void RegisterLevelEditorTypes() {
    // The function's own address serves as the key, so this guard is separate from that of any
    // other registration function.
    if (!Engine::FirstRegistration(&RegisterLevelEditorTypes)) return;
    // Has to stay ahead of the list: Flow::View is named below as the base of the editor and
    // solver views.
    Tamsel::Flow::RegisterFlowUiTypes();
    using Engine::TypeRegistry;
    // The string is the C++ qualified name with dots for "::". It is typed by hand and the
    // compiler does not compare it with the class, so renaming a class or moving its namespace
    // leaves the old text here.
    TypeRegistry::Register<ComboBox, Engine::Behaviour>("Tamsel.Racing.LevelEditor.ComboBox");
    TypeRegistry::Register<ComboBoxItem, Engine::Behaviour>("Tamsel.Racing.LevelEditor.ComboBoxItem");
    TypeRegistry::Register<GUIEventListener, Engine::Behaviour>("Tamsel.Racing.LevelEditor.GUIEventListener");
    // One of the entries whose base is neither a plain behaviour nor an editor type: the base
    // named must be the class it really derives from, here the input system's touch blocker.
    TypeRegistry::Register<DropdownTouchBlocker, Input::TouchBlocker>("Tamsel.Racing.LevelEditor.DropdownTouchBlocker");

    TypeRegistry::Register<BaseLevelEditorToolView, Flow::View>("Tamsel.Racing.LevelEditor.BaseLevelEditorToolView");
    TypeRegistry::Register<BaseLevelEditorUIController, Engine::Behaviour>(
        "Tamsel.Racing.LevelEditor.BaseLevelEditorUIController");
    TypeRegistry::Register<BaseEditorCurrentDataPanel, Engine::Behaviour>(
        "Tamsel.Racing.LevelEditor.BaseEditorCurrentDataPanel");
    TypeRegistry::Register<LevelEditorCurrentPuzzleDataPanel, BaseEditorCurrentDataPanel>(
        "Tamsel.Racing.LevelEditor.LevelEditorCurrentPuzzleDataPanel");
    // The shared panel is registered as a type of its own, followed by the three that extend it. A
    // further confirmation panel belongs after this entry, with LevelEditorThreeButtonPanel as its
    // base.
    TypeRegistry::Register<LevelEditorThreeButtonPanel, Engine::Behaviour>(
        "Tamsel.Racing.LevelEditor.LevelEditorThreeButtonPanel");
    TypeRegistry::Register<LevelEditorConfirmLoadPanel, LevelEditorThreeButtonPanel>(
        "Tamsel.Racing.LevelEditor.LevelEditorConfirmLoadPanel");
    TypeRegistry::Register<LevelEditorDeletePanel, LevelEditorThreeButtonPanel>(
        "Tamsel.Racing.LevelEditor.LevelEditorDeletePanel");
    TypeRegistry::Register<LevelEditorResetPanel, LevelEditorThreeButtonPanel>(
        "Tamsel.Racing.LevelEditor.LevelEditorResetPanel");

    // EditorSelectionMode precedes the puzzle and tutorial modes because they name it as their
    // base; the bounds and camera modes are plain behaviours and do not depend on it.
    TypeRegistry::Register<EditorSelectionMode, Engine::Behaviour>("Tamsel.Racing.LevelEditor.EditorSelectionMode");
    TypeRegistry::Register<GridBoundsEditMode, Engine::Behaviour>("Tamsel.Racing.LevelEditor.GridBoundsEditMode");
    TypeRegistry::Register<TopDownCameraMode, Engine::Behaviour>("Tamsel.Racing.LevelEditor.TopDownCameraMode");
    TypeRegistry::Register<PuzzleSelectionMode, EditorSelectionMode>("Tamsel.Racing.LevelEditor.PuzzleSelectionMode");
    TypeRegistry::Register<TutorialSelectionMode, EditorSelectionMode>(
        "Tamsel.Racing.LevelEditor.TutorialSelectionMode");
    TypeRegistry::Register<TutorialVOsPanel, Engine::Behaviour>("Tamsel.Racing.LevelEditor.TutorialVOsPanel");
    // The concrete puzzle editor and its canvas controller name the editor bases registered above,
    // not Flow::View or Engine::Behaviour, so the registry receives the whole chain one step at a
    // time.
    TypeRegistry::Register<LevelDesignEditorToolView, BaseLevelEditorToolView>(
        "Tamsel.Racing.LevelEditor.LevelDesignEditorToolView");
    TypeRegistry::Register<LevelEditorUIController, BaseLevelEditorUIController>(
        "Tamsel.Racing.LevelEditor.LevelEditorUIController");
    TypeRegistry::Register<AutoRunSolver, Engine::Behaviour>("Tamsel.Racing.LevelEditor.AutoRunSolver");
    // The solver has two entries with different bases: the solver itself is a behaviour, while its
    // view is a flow view.
    TypeRegistry::Register<AutoRunSolverView, Flow::View>("Tamsel.Racing.LevelEditor.AutoRunSolverView");
}

}  // namespace Tamsel::Racing::LevelEditor
