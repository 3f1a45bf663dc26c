// What a level editor does with its file: Save writes the map being edited
// (true when it was written; a forced save writes whatever the checks say),
// Load reopens the editor on a file (an empty id starts a new level), Delete
// removes a file. In release builds an editor's handler writes nothing.
#pragma once

#include <string_view>

namespace Tamsel::Racing::LevelEditor {

class LevelEditorSaveHandler {
public:
    virtual ~LevelEditorSaveHandler() = default;
    virtual bool Save(bool forceSave) = 0;
    virtual void Load(std::string_view fileId) = 0;
    virtual void Delete(std::string_view fileId) = 0;
};

}  // namespace Tamsel::Racing::LevelEditor
