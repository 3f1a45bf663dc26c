// The puzzle editor's files. Save writes the open map as a built-in puzzle
// map (the track table with the puzzle data of its pieces, the tile locks,
// the tray limits of the missing pieces, the grid bounds, and the solver's
// result under "SOLVED_PUZZLE"), named by the data panel (CHAPTER03_07), into
// the editors' folder; the solver leaves its trial pieces on the grid, so the
// editor reopens the saved file afterwards. Load reopens the editor on a
// file: the editors' copy when there is one, else the built-in map, else a
// new level. Release builds write nothing and reopen nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/JsonValue.h"
#include "tools/level_editor/LevelEditorSaveHandler.h"

namespace Tamsel::Racing::LevelEditor {

class PuzzleEditorSaveHandler : public LevelEditorSaveHandler {
public:
    static constexpr std::string_view LOG_TAG = "PuzzleEditor";

    /// Writes the map; false (logged, the save-error panel shown) when the
    /// name is not valid, the map cannot be made or the file is not written.
    /// A forced save takes the file being edited when the panel is not valid.
    bool Save(bool forceSave) override;
    /// Reopens the editor on the map (an empty id: a new level).
    void Load(std::string_view fileId) override;
    void Delete(std::string_view fileId) override;

    /// The track table of the open map with its tray limits set from the
    /// missing pieces and its solution, or null when there is no map.
    static Json::JsonObjectPtr BuildPuzzleTable();
    /// The text Load opens for the map: the editors' copy, else the built-in map.
    static std::optional<std::string> FindMapText(std::string_view fileId);
    /// The name Save gives the map, or nothing.
    static std::optional<std::string> TargetName(bool forceSave);
    /// Opens the editor on a map through the flow (an empty id: a new level).
    static void OpenEditor(std::string_view fileId);

    /// The name of the last map written.
    const std::string& LastSavedName() const { return m_LastSavedName; }

private:
    std::string m_LastSavedName;
};

}  // namespace Tamsel::Racing::LevelEditor
