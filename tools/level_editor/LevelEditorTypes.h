// Registers the level editors' component types (the searchable combo box and
// its parts) by the names scenes and templates use.
#pragma once

namespace Tamsel::Racing::LevelEditor {

void RegisterLevelEditorTypes();

}  // namespace Tamsel::Racing::LevelEditor
