/*
 * Makes the menu's two classes known to the type registry under their content names, each with its
 * base type.
 */
#include "tools/debug/DebugMenuTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "tools/debug/DebugMenuButtons.h"
#include "tools/debug/DebugMenuSceneView.h"
#include "tools/level_editor/LevelEditorTypes.h"

namespace Tamsel::Racing {

void RegisterDebugMenuTypes() {
    // Later calls return here, so several callers may ask for these types without registering them
    // twice.
    if (!Engine::FirstRegistration(&RegisterDebugMenuTypes)) return;
    LevelEditor::RegisterLevelEditorTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<DebugMenuButtons, DebugButtonGrid>("Tamsel.Racing.DebugMenuButtons");
    TypeRegistry::Register<DebugMenuSceneView, Flow::View>("Tamsel.Racing.DebugMenuSceneView");
}

}  // namespace Tamsel::Racing
