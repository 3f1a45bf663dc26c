/*
 * Builds the device's save folder path at start, creates the folder and hands the path out from
 * one shared static.
 */
#include "game/grid/GridSaveLoadHandler.h"

#include <system_error>

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/saving/FileSaveLoadHandler.h"

namespace Tamsel::Racing {

using Utilities::FileSaveLoadHandler;

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path s_Folder = [] {
        // Registered on first use; the hook empties the path on an application reset, so
        // Initialize has to run again before the path is usable.
        Engine::Application::AddResetHook("Tamsel.Racing.GridSaveLoadHandler", [] { Folder().clear(); });
        return std::filesystem::path();
    }();
    return s_Folder;
}

}  // namespace

void GridSaveLoadHandler::Initialize() {
    Folder() = Engine::Application::persistentDataPath() / std::string(FileSaveLoadHandler::SAVE_FILES_FOLDER);
    std::error_code error;
    // This overload reports failure through the code instead of throwing, and an existing folder
    // is no error.
    std::filesystem::create_directories(Folder(), error);
    if (error)
        Debugging::Detamsel::LogErrorFormat("GridSaveLoadHandler", "The save folder {0} cannot be created: {1}",
                                            Folder().string(), error.message());
}

const std::filesystem::path& GridSaveLoadHandler::DeviceSaveFolder() { return Folder(); }

}  // namespace Tamsel::Racing
