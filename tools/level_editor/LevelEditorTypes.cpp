#include "tools/level_editor/LevelEditorTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "tools/level_editor/ComboBox.h"
#include "tools/level_editor/ComboBoxItem.h"
#include "tools/level_editor/DropdownTouchBlocker.h"
#include "tools/level_editor/GUIEventListener.h"

namespace Tamsel::Racing::LevelEditor {

void RegisterLevelEditorTypes() {
    if (!Engine::FirstRegistration(&RegisterLevelEditorTypes)) return;
    Tamsel::Flow::RegisterFlowUiTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<ComboBox, Engine::Behaviour>("Tamsel.Racing.LevelEditor.ComboBox");
    TypeRegistry::Register<ComboBoxItem, Engine::Behaviour>("Tamsel.Racing.LevelEditor.ComboBoxItem");
    TypeRegistry::Register<GUIEventListener, Engine::Behaviour>("Tamsel.Racing.LevelEditor.GUIEventListener");
    TypeRegistry::Register<DropdownTouchBlocker, Input::TouchBlocker>("Tamsel.Racing.LevelEditor.DropdownTouchBlocker");
}

}  // namespace Tamsel::Racing::LevelEditor
