/*
 * Takes one picture per anchor and treats the set as all or nothing. A bad anchor or a failed save
 * marks the result as failed, yet the loop goes on to the remaining anchors, and the files already
 * written are deleted at the end. ApplySettings and RestoreSettings bracket the loop and pass the
 * earlier quality level between them in m_CurrentQualityLevel.
 */
#include "game/customization/CarCapture.h"

#include <algorithm>
#include <utility>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture2D.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/images/ImageManager.h"

namespace {
constexpr std::string_view kLogTag = "CarCapture";
}  // namespace

// The name "car" with the suffix "side" gives "car_side.png", and with no suffix "car.png".
// Anchors that share a suffix get the same name.
std::string CarCapture::AnchorFileName(std::string_view filename, const sCameraAnchor& anchor) {
    std::string name(filename);
    if (!anchor.Filename.empty()) name.append("_").append(anchor.Filename);
    name.append(EXTENSION);
    return name;
}

void CarCapture::ApplySettings() {
    // Stored before the switch, and also when the capture level is not found, so RestoreSettings
    // has a level to set. A second call without a restore between would store the capture level
    // instead.
    m_CurrentQualityLevel = Engine::QualitySettings::GetQualityLevel();
    const std::vector<std::string> names = Engine::QualitySettings::names();
    const auto found = std::find(names.begin(), names.end(), CAPTURE_QUALITY_LEVEL);
    // A level's number is its place in the list: found second, it is level 1. When the name is
    // missing, the current level stays.
    if (found != names.end()) Engine::QualitySettings::SetQualityLevel(static_cast<int>(found - names.begin()), true);
}

void CarCapture::RestoreSettings() { Engine::QualitySettings::SetQualityLevel(m_CurrentQualityLevel, true); }

CarCapture::CaptureResult CarCapture::Capture(const std::filesystem::path& savePath, std::string_view filename) {
    CaptureResult result;
    // Starts true if there is an anchor and can only turn false from here on.
    result.Succeeded = !m_Anchors.empty();
    if (m_Anchors.empty())
        Tamsel::Debugging::Detamsel::LogError(kLogTag, "The capture has no anchors; no snapshot is taken.");
    ApplySettings();
    for (const sCameraAnchor& anchor : m_Anchors) {
        const std::string name = AnchorFileName(filename, anchor);
        Engine::Camera* camera = anchor.Camera.get();
        const int width = anchor.TextureSize.x;
        const int height = anchor.TextureSize.y;
        // An anchor built from a camera alone has a size of 0 by 0 and stops here. The loop
        // continues instead of returning, so the quality level is still restored.
        if (camera == nullptr || width <= 0 || height <= 0 || anchor.CaptureResolution <= 0) {
            Tamsel::Debugging::Detamsel::LogErrorFormat(
                kLogTag, "The anchor of {0} has no camera or no size; it is not taken.", name);
            result.Succeeded = false;
            continue;
        }
        // At 512 by 512 with a resolution of 2, the camera renders 1024 by 1024 and a 512 by 512
        // picture is read back.
        const auto texture =
            RenderToTexture(camera, width, height, anchor.CaptureResolution, Engine::TextureFormat::ARGB32,
                            Engine::RenderTextureFormat::ARGB32, nullptr, true, true, {}, 24, false);
        if (!Tamsel::Device::ImageManager::SaveTextureToDisk(savePath, name, texture.get())) {
            result.Succeeded = false;
            continue;
        }
        // Listed only once saved, so a failed capture deletes just the files written by this call.
        result.Files.push_back(savePath / name);
    }
    RestoreSettings();
    if (!result.Succeeded) {
        // A capture that failed keeps none of its pictures.
        for (const std::filesystem::path& file : result.Files)
            Tamsel::Device::ImageManager::DeleteFileFromDisk(file.parent_path(), file.filename().string());
        result.Files.clear();
    }
    return result;
}

std::shared_ptr<Engine::Texture2D> CarCapture::RenderToTexture(
    Engine::Camera* camera, int width, int height, int captureResolution, Engine::TextureFormat textureFormat,
    Engine::RenderTextureFormat renderTextureFormat, std::shared_ptr<Engine::Texture2D> destination, bool apply,
    bool respectAspect, std::string_view renderTexturePath, int depthBuffer, bool clearColourBuffer) {
    // The argument order differs here: the capture resolution moves to the end, behind a fixed
    // true.
    return Tamsel::Device::ImageManager::RenderToTexture(
        camera, width, height, textureFormat, renderTextureFormat, std::move(destination), apply, respectAspect,
        renderTexturePath, depthBuffer, clearColourBuffer, true, captureResolution);
}

void CarCapture::sCameraAnchor::DescribeFields(Engine::FieldTable<sCameraAnchor>& f) {
    f.Field("Camera", &sCameraAnchor::Camera);
    f.Field("TextureSize", &sCameraAnchor::TextureSize);
    f.Field("CaptureResolution", &sCameraAnchor::CaptureResolution);
    f.Field("Filename", &sCameraAnchor::Filename);
}

void CarCapture::DescribeFields(Engine::FieldTable<CarCapture>& f) {
    f.Field("m_Anchors", &CarCapture::m_Anchors);
    f.Field("m_CurrentQualityLevel", &CarCapture::m_CurrentQualityLevel);
}
