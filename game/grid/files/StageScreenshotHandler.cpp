/*
 * Takes a stage's thumbnails with a camera, stores them as PNG files, and loads or deletes them by
 * stage id. PrepareForScreenshot notes the custom folder and name, picks the camera and calls
 * TakeScreenShot, which renders the full picture, scales a half-size copy from it when asked, and
 * writes both. The custom folder and name last for one request, and each request ends in Notify,
 * whether it succeeded or not. LoadScreenshot checks a file's size and its PNG head before
 * decoding it, and turns to the bundled resources for a shared track that has no file.
 */
#include "game/grid/files/StageScreenshotHandler.h"

#include <optional>
#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/saving/NativeMemoryWarning.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/StageData.h"

namespace Tamsel::Racing::Grids {

namespace fs = std::filesystem;
using Debugging::Detamsel;
using Utilities::eFileSaveResult;

namespace {

/// The largest thumbnail file read back: a picture of FULL_SIZE squared
/// stored without compression, with room for its chunks.
constexpr std::uintmax_t kFullSide = static_cast<std::uintmax_t>(StageScreenshotHandler::FULL_SIZE);
// Four bytes a pixel, plus four a row, which more than covers the filter byte PNG puts before each
// row, plus 64 KiB. For a side of 100 that would be 4 * 100 * 101 + 65,536 = 105,936 bytes.
constexpr std::uintmax_t kStageScreenshotMaxFileBytes = 4u * kFullSide * (kFullSide + 1u) + 64u * 1024u;

/// The picture's size as its PNG head says; none when it has no PNG head.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(std::string_view bytes) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // The length test comes first because the reads below reach byte 23. In a PNG the signature
    // fills bytes 0 to 7, the first chunk's type stands at 12, its width at 16 and its height at
    // 20.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    auto word = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        // PNG numbers are big-endian: the bytes 0, 0, 1, 0 give 256. The cast to unsigned char
        // keeps a byte above 127 from being sign-extended over the higher bits.
        for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return std::make_pair(word(16), word(20));
}

// Encodes the whole picture before the disk is touched, so a texture that gives no PNG leaves an
// existing thumbnail as it was.
eFileSaveResult WriteScreenshot(const fs::path& path, const Engine::Texture2D& texture) {
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    if (png.empty()) return eFileSaveResult::INVALID_CONTENT;
    std::string error;
    int errorNumber = 0;
    if (Engine::FileUtil::WriteAllAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                                         &error, &errorNumber))
        return eFileSaveResult::OK;
    Detamsel::LogErrorFormat(StageScreenshotHandler::LOG_TAG, "Could not write the thumbnail {0}: {1}", path.string(),
                             error);
    // A full disk is told apart from other failures, so the caller can report it as such.
    return errorNumber == ENOSPC ? eFileSaveResult::NO_SPACE : eFileSaveResult::IO_ERROR;
}

// Both tests are needed, as the stem is used as a stage id and as part of a file name.
bool IsScreenshotStem(std::string_view stem) {
    return GridSaveLoadHandler::IsValidStageId(stem) && Utilities::FileSaveLoadHandler::IsValidFileName(stem);
}

}  // namespace

fs::path StageScreenshotHandler::DefaultFolder() {
    return Engine::Application::persistentDataPath() / std::string(FOLDER_NAME);
}

std::vector<fs::path> StageScreenshotHandler::RemoveStaleTemporaries() {
    // The predicate accepts only targets ending in EXTENSION, the ending both thumbnails are
    // written with.
    return Engine::FileUtil::RemoveStaleTemporaries(
        DefaultFolder(), [](std::string_view target) { return target.ends_with(EXTENSION); });
}

void StageScreenshotHandler::SetBuilderCamera(Engine::Camera* camera) { m_BuilderCamera = camera; }

// The stage record is not used: without a custom name, the files are named after the id of the
// current Grid.
void StageScreenshotHandler::PrepareForScreenshot(const StageData* /*stageData*/, const fs::path& customFilePath,
                                                  std::string_view customFileName, bool takeHalfRezTexture) {
    m_CustomFilePath = customFilePath;
    m_CustomFileName = std::string(customFileName);
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
    // The builder camera is preferred; the main camera serves when none is set or it no longer
    // exists.
    Engine::Camera* camera = m_BuilderCamera.get() != nullptr ? m_BuilderCamera.get() : Engine::Camera::main();
    if (camera == nullptr) {
        Detamsel::LogError(LOG_TAG, "No builder camera to take the thumbnails with; none are written.");
        // This path does not reach TakeScreenShot, so it clears the custom names and notifies by
        // itself. Otherwise the next request would inherit the names and the listeners would wait
        // for an answer.
        m_CustomFilePath.clear();
        m_CustomFileName.clear();
        Notify(eFileSaveResult::INVALID_CONTENT);
        return;
    }
    const float fieldOfView = camera->fieldOfView;
    TakeScreenShot(camera, takeHalfRezTexture);
    camera->fieldOfView = fieldOfView;
}

eFileSaveResult StageScreenshotHandler::TakeScreenShot(Engine::Camera* camera, bool takeHalfRezTexture) {
    // Stays INVALID_CONTENT when the camera is null, as no picture is made and the writing block
    // is skipped.
    eFileSaveResult result = eFileSaveResult::INVALID_CONTENT;
    std::shared_ptr<Engine::Texture2D> full;
    std::shared_ptr<Engine::Texture2D> half;
    if (camera != nullptr) {
        auto target = Engine::RenderTexture::GetTemporary(FULL_SIZE, FULL_SIZE, 24);
        // The camera's target is put back right after the one render, so its later frames go where
        // they went before.
        const auto previousTarget = camera->targetTexture;
        camera->targetTexture = target;
        camera->Render();
        camera->targetTexture = previousTarget;
        Engine::RenderTexture* previousActive = Engine::RenderTexture::active();
        // ReadPixels copies from the active render texture, so the target must be active during
        // the read. The previous one is restored before the target is released, so that no
        // released texture stays active.
        Engine::RenderTexture::setActive(target.get());
        full = std::make_shared<Engine::Texture2D>(FULL_SIZE, FULL_SIZE, Engine::TextureFormat::RGB24, false);
        full->ReadPixels(Engine::Rect(0.0f, 0.0f, FULL_SIZE, FULL_SIZE), 0, 0, false);
        full->Apply();
        Engine::RenderTexture::setActive(previousActive);
        Engine::RenderTexture::ReleaseTemporary(target);
        if (takeHalfRezTexture) half = Resize(*full, HALF_SIZE, HALF_SIZE);
    }
    if (full) {
        // A custom folder or name replaces its default independently of the other. With neither a
        // custom name nor a Grid, the base name is empty.
        const fs::path folder = m_CustomFilePath.empty() ? DefaultFolder() : m_CustomFilePath;
        const Grid* grid = RacingServices::Get<Grid>();
        const std::string base =
            !m_CustomFileName.empty() ? m_CustomFileName : (grid != nullptr ? grid->Attributes().ID() : std::string());
        // A name taken from the Grid must be a valid stage id, because LoadScreenshot looks for it
        // by that id. A custom name need only be a valid file name.
        if (!IsScreenshotStem(base) && m_CustomFileName.empty()) {
            Detamsel::LogErrorFormat(LOG_TAG, "\"{0}\" is no stage id; no thumbnail is written.", base.substr(0, 64));
            result = eFileSaveResult::INVALID_NAME;
        } else if (!Utilities::FileSaveLoadHandler::IsValidFileName(base)) {
            result = eFileSaveResult::INVALID_NAME;
        } else if (!NativeMemoryWarning::HasSufficientDiskSpace(folder.parent_path())) {
            result = eFileSaveResult::NO_SPACE;
        } else {
            std::error_code error;
            // The result is not checked here: if the folder cannot be made, the write that follows
            // fails and its result is reported.
            fs::create_directories(folder, error);
            result = eFileSaveResult::OK;
            const fs::path halfPath = folder / (base + std::string(EXTENSION));
            if (half) result = WriteScreenshot(halfPath, *half);
            // The full picture is tried only after the half-size one succeeded or was not asked
            // for. If the full one then fails with NO_SPACE, the half-size file is removed and
            // NO_SPACE is still what the caller gets.
            if (result == eFileSaveResult::OK) {
                result = WriteScreenshot(folder / (base + std::string(HIGH_SUFFIX) + std::string(EXTENSION)), *full);
                // A save that failed keeps neither picture.
                if (result != eFileSaveResult::OK && half) fs::remove(halfPath, error);
            }
        }
    }
    // Cleared before Notify, so that a listener which starts another request does not have its new
    // folder and name wiped on return.
    m_CustomFilePath.clear();
    m_CustomFileName.clear();
    Notify(result);
    return result;
}

void StageScreenshotHandler::Notify(eFileSaveResult result) {
    // Listeners are dropped with the call: each request is answered once.
    m_OnAllScreenshotsTaken.Invoke(result);
    m_OnAllScreenshotsTaken.Clear();
}

std::shared_ptr<Engine::Texture2D> StageScreenshotHandler::Resize(Engine::Texture2D& source, int newWidth,
                                                                  int newHeight) {
    // Point filtering picks single source pixels instead of blending neighbours. The setting is
    // made on the caller's texture and is not put back.
    source.setFilterMode(Engine::FilterMode::Point);
    auto target = Engine::RenderTexture::GetTemporary(newWidth, newHeight, 0);
    target->setFilterMode(Engine::FilterMode::Point);
    Engine::Graphics::Blit(&source, target.get());
    Engine::RenderTexture* previousActive = Engine::RenderTexture::active();
    // As in TakeScreenShot, the target must be active for ReadPixels, and the previous one comes
    // back before the release.
    Engine::RenderTexture::setActive(target.get());
    auto resized = std::make_shared<Engine::Texture2D>(newWidth, newHeight, Engine::TextureFormat::RGBA32, false);
    resized->ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(newWidth), static_cast<float>(newHeight)), 0, 0,
                        false);
    resized->Apply();
    Engine::RenderTexture::setActive(previousActive);
    Engine::RenderTexture::ReleaseTemporary(target);
    return resized;
}

// Looks for the thumbnail file first, then for the bundled picture of a shared track. A file that
// exists but is refused gives null at once, without trying the bundled one.
std::shared_ptr<Engine::Texture2D> StageScreenshotHandler::LoadScreenshot(const StageData& stageData, bool highrez) {
    const std::string suffix = highrez ? std::string(HIGH_SUFFIX) : std::string();
    if (IsScreenshotStem(stageData.StageId)) {
        const fs::path folder =
            Utilities::FileSaveLoadHandler::IsPreSavedMapsEnabled()
                ? Engine::Application::streamingAssetsPath() / "MarketingMaps" / std::string(FOLDER_NAME)
                : DefaultFolder();
        const fs::path path = folder / (stageData.StageId + suffix + std::string(EXTENSION));
        std::error_code error;
        if (fs::is_regular_file(path, error)) {
            // On an error file_size returns the largest possible value, so a file whose size
            // cannot be read is refused as well.
            if (fs::file_size(path, error) > kStageScreenshotMaxFileBytes || error) {
                Detamsel::LogErrorFormat(LOG_TAG, "The thumbnail {0} is too large to read.", path.string());
                return nullptr;
            }
            const std::optional<std::string> bytes = Engine::FileUtil::ReadAll(path);
            // No larger than the thumbnails the game writes, before a pixel is decoded.
            const auto side = static_cast<std::uint32_t>(highrez ? FULL_SIZE : HALF_SIZE);
            // A failed read leaves both bytes and size empty; it passes the two tests below and
            // ends at the "cannot be read" message.
            const auto size = bytes ? PngSize(*bytes) : std::nullopt;
            // The game writes PNG files only: a picture of another kind would be decoded at whatever
            // size it claims, a few compressed bytes for a picture of many megapixels.
            if (bytes && !size) {
                Detamsel::LogErrorFormat(LOG_TAG, "The thumbnail {0} is no PNG picture; it is not read.",
                                         path.string());
                return nullptr;
            }
            // The limit follows the kind asked for: a picture of FULL_SIZE stored under the
            // half-size name is refused. Smaller pictures are accepted.
            if (size && (size->first > side || size->second > side)) {
                Detamsel::LogErrorFormat(LOG_TAG, "The thumbnail {0} is {1}x{2}, larger than {3}x{3}; it is not read.",
                                         path.string(), size->first, size->second, side);
                return nullptr;
            }
            auto texture = std::make_shared<Engine::Texture2D>(2, 2, Engine::TextureFormat::RGBA32, false);
            if (bytes && texture->LoadImage(*bytes)) return texture;
            Detamsel::LogErrorFormat(LOG_TAG, "The thumbnail {0} cannot be read.", path.string());
            return nullptr;
        }
        // With no file on disk, only a shared track goes on to the bundled pictures. A missing
        // thumbnail is not logged.
        if (!stageData.IsWorldwideMap) return nullptr;
    }
    if (!stageData.IsWorldwideMap) return nullptr;
    // Bundled pictures are looked up by the shared track's file name, not its stage id, and
    // without EXTENSION.
    const std::string name = stageData.SharedTrackFileName() + suffix;
    if (!Utilities::FileSaveLoadHandler::IsValidFileName(name)) return nullptr;
    return Engine::Resources::Load<Engine::Texture2D>(
        std::string(Utilities::FileSaveLoadHandler::InternalWorldwideMapGridScreenshotSaveFilePathForLoading) + "/" +
        name);
}

void StageScreenshotHandler::DeleteScreenshot(std::string_view stageId, std::string_view customFileName) {
    // The roster's authoring folder belongs to the tools: the game only deletes its own thumbnails.
    const std::string base(customFileName.empty() ? stageId : customFileName);
    // A custom name must pass as a stage id here too, which is stricter than in TakeScreenShot. It
    // is checked before a path is built from it.
    if (!IsScreenshotStem(base)) {
        Detamsel::LogErrorFormat(LOG_TAG, "\"{0}\" is no stage id; no thumbnail is deleted.", base.substr(0, 64));
        return;
    }
    if (Utilities::FileSaveLoadHandler::IsPreSavedMapsEnabled()) return;
    const fs::path folder = DefaultFolder();
    // Removes the half-size and the full picture; a failure on the first is logged and the second
    // is still tried.
    for (const std::string& name :
         {base + std::string(EXTENSION), base + std::string(HIGH_SUFFIX) + std::string(EXTENSION)}) {
        std::error_code error;
        const fs::path path = folder / name;
        // symlink_status looks at the entry itself, so a symbolic link is not taken for a regular
        // file and is left in place.
        if (fs::is_regular_file(fs::symlink_status(path, error))) fs::remove(path, error);
        if (error) Detamsel::LogErrorFormat(LOG_TAG, "Could not delete {0}: {1}", path.string(), error.message());
    }
}

}  // namespace Tamsel::Racing::Grids
