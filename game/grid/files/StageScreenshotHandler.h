// The scene service of the builder scenes that takes a track's thumbnails
// (initialization priority 22): the builder camera is drawn by the engine's
// rasteriser into a 1024 x 1024 target, read back as an RGB picture and, when
// asked, copied with nearest-point filtering to 512 x 512 RGBA. They are
// written as <id>_HIGH.png and <id>.png under "GridScreenshots" of the
// persistent data folder. OnAllScreenshotsTaken fires once after every
// request, with whether both files were written, so the builder's save flow
// never waits for nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "game/framework/saving/FileSaveResult.h"
#include "game/framework/services/IRacingService.h"

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

namespace Tamsel::Racing::Grids {

class StageData;

class StageScreenshotHandler : public IRacingService {
public:
    static constexpr std::string_view FOLDER_NAME = "GridScreenshots";
    static constexpr std::string_view HIGH_SUFFIX = "_HIGH";
    static constexpr std::string_view EXTENSION = ".png";
    static constexpr int FULL_SIZE = 1024;
    static constexpr int HALF_SIZE = 512;
    static constexpr std::string_view LOG_TAG = "StageScreenshotHandler";

    using ScreenshotsTakenEvent = Tamsel::Event<Utilities::eFileSaveResult>;

    StageScreenshotHandler() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::StageScreenshotHandler;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::StageScreenshotHandler; }
    void Initialize() override {}
    /// Drops the listeners of OnAllScreenshotsTaken.
    void CleanUp() override { m_OnAllScreenshotsTaken.Clear(); }

    /// At start-up: removes the unfinished writes a process killed midway
    /// left in the thumbnails' folder. The paths removed.
    static std::vector<std::filesystem::path> RemoveStaleTemporaries();

    /// The camera that frames the builder's thumbnails (else the main camera).
    void SetBuilderCamera(Engine::Camera* camera);
    /// Takes the thumbnails of the current stage (named after the stage's id
    /// unless a name is given) and writes them; without a camera nothing is
    /// written and the listeners still hear.
    void PrepareForScreenshot(const StageData* stageData, const std::filesystem::path& customFilePath,
                              std::string_view customFileName, bool takeHalfRezTexture);
    /// Renders the thumbnails with the camera, writes them, notifies.
    Utilities::eFileSaveResult TakeScreenShot(Engine::Camera* camera, bool takeHalfRezTexture);
    /// A copy of the texture at that size, nearest-point filtered (RGBA).
    static std::shared_ptr<Engine::Texture2D> Resize(Engine::Texture2D& source, int newWidth, int newHeight);

    /// Fired once after each shot, listeners dropped before the call.
    ScreenshotsTakenEvent& OnAllScreenshotsTaken() { return m_OnAllScreenshotsTaken; }

    /// The thumbnail of the record (the full size when `highrez`), or null.
    static std::shared_ptr<Engine::Texture2D> LoadScreenshot(const StageData& stageData, bool highrez);
    /// Deletes <id>.png and <id>_HIGH.png where they exist; a name that is no
    /// stage id deletes nothing, and nothing outside the folder is touched.
    static void DeleteScreenshot(std::string_view stageId, std::string_view customFileName);
    /// <persistent data>/GridScreenshots.
    static std::filesystem::path DefaultFolder();

private:
    void Notify(Utilities::eFileSaveResult result);

    Engine::Ref<Engine::Camera> m_BuilderCamera;
    std::filesystem::path m_CustomFilePath;
    std::string m_CustomFileName;
    ScreenshotsTakenEvent m_OnAllScreenshotsTaken;
};

}  // namespace Tamsel::Racing::Grids

namespace Tamsel::Racing {
using Grids::StageScreenshotHandler;
}  // namespace Tamsel::Racing
