/*
 * Renders a camera into a texture and keeps pictures as files: saved as PNG, loaded, deleted,
 * moved and cleared of leftovers. The methods are static and share nothing but constants. Those
 * that work on a single file take a folder and a plain file name, refuse names that lead
 * elsewhere, and signal failure through their return value. A picture can go from RenderToTexture
 * to SaveTextureToDisk and come back later through LoadTextureFromDisk.
 */
#include "framework/device/images/ImageManager.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/FileUtil.h"
#include "engine/Memory.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Device {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kLogTag = "ImageManager";
constexpr std::string_view kTexturesFolder = "Textures/";
constexpr std::string_view kTargetName = "ImageManager";
// Samples per pixel for both temporaries that RenderToTexture takes; a named render texture keeps
// its own setting.
constexpr int kAntiAliasing = 8;
constexpr std::string_view kPngExtension = ".png";
constexpr std::string_view kLegacyTemporarySuffix = ".png.tmp";
/// Refuses names that would leave the folder.
bool IsPlainFileName(std::string_view name) {
    // The names "shot.png" and "a..b" pass, while ".." and "../shot.png" do not. A zero character
    // is refused because system calls end the path there, which would name a different file.
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}
}  // namespace

bool ImageManager::SaveTextureToDisk(const fs::path& folder, std::string_view fileName,
                                     const Engine::Texture2D* texture) {
    if (texture == nullptr) {
        Debugging::Detamsel::LogError(kLogTag, "No texture to write.");
        return false;
    }
    if (!IsPlainFileName(fileName)) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "\"{0}\" is no file name; no image is written.", fileName);
        return false;
    }
    const fs::path target = folder / fs::path(std::string(fileName));
    std::string why;
    // Checked before the encoding, so a target that may not be replaced costs no work.
    if (!Engine::FileUtil::IsReplaceableTarget(target, &why)) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "{0} is not a regular file; it is left as it is ({1}).",
                                            target.string(), why);
        return false;
    }
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    if (png.empty()) {
        Debugging::Detamsel::LogError(kLogTag, "The texture could not be encoded.");
        return false;
    }
    // A temporary of a name of its own beside the target, flushed, then
    // renamed over it: a link planted at any name is replaced, never followed.
    std::string error;
    // The size is passed along because PNG data contains zero bytes, which would end a plain C
    // string early.
    if (!Engine::FileUtil::WriteAllAtomic(
            target, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error)) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "Could not write to file : {0} ({1})", target.string(), error);
        return false;
    }
    return true;
}

std::vector<fs::path> ImageManager::RemoveStaleTemporaries(const fs::path& folder) {
    // The callback sees the name a temporary was meant to become, so those of files other than
    // pictures in the same folder are left alone.
    std::vector<fs::path> removed = Engine::FileUtil::RemoveStaleTemporaries(
        folder, [](std::string_view target) { return target.ends_with(kPngExtension); });
    // The fixed temporary names of earlier versions: no writer uses them any more.
    std::error_code error;
    // A missing or unreadable folder sets error and ends the loop at once, without an exception.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.ends_with(kLegacyTemporarySuffix)) continue;
        std::error_code statusError;
        // symlink_status looks at the entry itself, so a link is skipped even when it points to a
        // regular file.
        if (!fs::is_regular_file(fs::symlink_status(it->path(), statusError))) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) {
            Debugging::Detamsel::LogWarningFormat(kLogTag, "Removed {0}, an unfinished picture.", it->path().string());
            removed.push_back(it->path());
        }
    }
    return removed;
}

std::shared_ptr<Engine::Texture2D> ImageManager::LoadTextureFromDisk(const fs::path& folder,
                                                                     std::string_view fileName) {
    // A refused name and a missing file give null without a log entry; an unreadable file or one
    // without a picture is logged.
    if (!IsPlainFileName(fileName)) return nullptr;
    const fs::path path = folder / fs::path(std::string(fileName));
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return nullptr;
    const std::optional<std::string> bytes = Engine::FileUtil::ReadAll(path);
    if (!bytes) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "Could not read the file : {0}", path.string());
        return nullptr;
    }
    auto texture = std::make_shared<Engine::Texture2D>(2, 2, Engine::TextureFormat::RGB24, false);
    if (!texture->LoadImage(*bytes)) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "{0} holds no picture.", path.string());
        return nullptr;
    }
    return texture;
}

bool ImageManager::DeleteFileFromDisk(const fs::path& folder, std::string_view fileName) {
    if (!IsPlainFileName(fileName)) return false;
    const fs::path path = folder / fs::path(std::string(fileName));
    std::error_code error;
    if (!fs::exists(path, error)) return true;
    // fs::remove would delete an empty directory too, hence the regular-file test in front of it.
    if (!fs::is_regular_file(path, error) || !fs::remove(path, error) || error) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "Could not delete the file : {0}", path.string());
        return false;
    }
    return true;
}

// Needs both folders on one filesystem, since a rename does not cross mounts; such a move fails,
// is logged and leaves the source in place.
bool ImageManager::RenameFileFromDisk(const fs::path& oldFolder, std::string_view oldFileName,
                                      const fs::path& newFolder, std::string_view newFileName) {
    if (!IsPlainFileName(oldFileName) || !IsPlainFileName(newFileName)) return false;
    const fs::path from = oldFolder / fs::path(std::string(oldFileName));
    const fs::path to = newFolder / fs::path(std::string(newFileName));
    std::error_code error;
    if (!fs::is_regular_file(from, error)) return false;
    if (fs::exists(to, error)) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "Could not move {0}: {1} already exists.", from.string(),
                                            to.string());
        return false;
    }
    // The result is not tested: without the folder the rename below fails and logs the reason.
    fs::create_directories(newFolder, error);
    // The kernel refuses to replace a file that appeared since the check above.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // Saved first, as building the strings for the log may change errno.
        const int failure = errno;
        Debugging::Detamsel::LogErrorFormat(
            kLogTag, "Could not move {0} to {1}: {2}", from.string(), to.string(),
            failure == EEXIST ? to.string() + " already exists." : std::strerror(failure));
        return false;
    }
    return true;
}

std::shared_ptr<Engine::Texture2D> ImageManager::RenderToTexture(
    Engine::Camera* camera, int width, int height, Engine::TextureFormat textureFormat,
    Engine::RenderTextureFormat renderTextureFormat, std::shared_ptr<Engine::Texture2D> destination, bool apply,
    bool respectAspect, std::string_view renderTexturePath, int depthBuffer, bool clearColourBuffer,
    bool garbageCollect, int resolution) {
    // destination may itself be null, so a caller who passed none gets null back here, without a
    // log entry.
    if (camera == nullptr || width <= 0 || height <= 0) return destination;
    // Zero or a negative factor counts as 1, which keeps the temporary's size positive.
    resolution = std::max(1, resolution);
    std::shared_ptr<Engine::RenderTexture> target;
    const bool temporary = renderTexturePath.empty();
    if (!temporary) {
        const std::string path = std::string(kTexturesFolder) + std::string(renderTexturePath);
        target = Engine::RenderAssets::LoadRenderTexture(path);
        if (!target) {
            Debugging::Detamsel::LogErrorFormat(kLogTag, "{0} is no render texture; nothing is rendered.", path);
            return destination;
        }
    } else {
        // For a 256 x 128 picture at resolution 2 this is 512 x 256, and the blit below brings it
        // back to 256 x 128. A named render texture keeps its own size whatever the resolution.
        target = Engine::RenderTexture::GetTemporary(width * resolution, height * resolution, depthBuffer,
                                                     renderTextureFormat, Engine::RenderTextureReadWrite::Default,
                                                     kAntiAliasing);
    }
    target->setName(std::string(kTargetName));
    Engine::RenderTexture::setActive(target.get());
    if (clearColourBuffer) Engine::GL::Clear(true, true, s_clearColor);
    // The camera's own aspect comes back once the picture is taken.
    const bool hadCustomAspect = camera->hasCustomAspect();
    const float previousAspect = camera->aspect();
    // Divided as floats: integers would make 1920 / 1080 an aspect of 1 instead of about 1.78.
    if (respectAspect) camera->setAspect(static_cast<float>(width) / static_cast<float>(height));
    const auto previousTarget = camera->targetTexture;
    camera->targetTexture = target;
    camera->Render();
    // A caller's texture is reused as it is; textureFormat matters for a new one alone.
    if (!destination) destination = std::make_shared<Engine::Texture2D>(width, height, textureFormat, false);
    std::shared_ptr<Engine::RenderTexture> small;
    if (resolution != 1) {
        // The supersampled picture scaled down to the size read back.
        small = Engine::RenderTexture::GetTemporary(width, height, depthBuffer, renderTextureFormat,
                                                    Engine::RenderTextureReadWrite::Default, kAntiAliasing);
        Engine::Graphics::Blit(target.get(), small.get());
        // The read below takes the active target, so the scaled picture must replace the large one
        // there.
        Engine::RenderTexture::setActive(small.get());
    }
    destination->ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0,
                            false);
    if (apply) destination->Apply();
    Engine::RenderTexture::setActive(nullptr);
    if (respectAspect) {
        // Setting previousAspect on a camera without a custom aspect would give it one, so that
        // camera is reset instead.
        if (hadCustomAspect)
            camera->setAspect(previousAspect);
        else
            camera->ResetAspect();
    }
    if (temporary) {
        // The temporary is released next, so the camera must stop pointing at it first.
        camera->targetTexture = previousTarget;
        Engine::RenderTexture::ReleaseTemporary(target);
    }
    if (small) Engine::RenderTexture::ReleaseTemporary(small);
    Engine::Memory::UnloadUnusedAssets();
    if (garbageCollect) Engine::Memory::CollectGarbage();
    return destination;
}

}  // namespace Tamsel::Device
