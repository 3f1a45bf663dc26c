// The device's image files: a camera rendered into a texture, a texture
// written to a folder as a PNG, a PNG read back into a texture, and image
// files deleted and moved. The phone's photo library is NativeImageManager's.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderEnums.h"

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

namespace Tamsel::Device {

class ImageManager {
public:
    ImageManager() = delete;

    /// The clear colour of renders: transparent black.
    static inline const Engine::Color s_clearColor{0.0f, 0.0f, 0.0f, 0.0f};

    /// Renders the camera once into a target and reads a width x height
    /// picture back into `destination` (a new texture without mip maps when
    /// none), uploaded with `apply`. The target is the render texture
    /// resource "Textures/<renderTexturePath>" (which stays the camera's
    /// target), else a temporary one of (width x resolution) by (height x
    /// resolution), scaled down before the read. With `respectAspect` the
    /// camera renders at the aspect width / height, and its own aspect is
    /// put back afterwards; with `clearColourBuffer` the
    /// target is cleared to s_clearColor first. Unused assets are unloaded
    /// afterwards, and with `garbageCollect` garbage is collected. No camera,
    /// or a resource that is no render texture (logged): `destination` back.
    static std::shared_ptr<Engine::Texture2D> RenderToTexture(
        Engine::Camera* camera, int width, int height, Engine::TextureFormat textureFormat,
        Engine::RenderTextureFormat renderTextureFormat, std::shared_ptr<Engine::Texture2D> destination, bool apply,
        bool respectAspect, std::string_view renderTexturePath, int depthBuffer, bool clearColourBuffer,
        bool garbageCollect, int resolution = 1);

    /// Writes the texture's PNG encoding as `fileName` in `folder`, creating
    /// the folder when needed, through the engine's atomic writer: whole or
    /// not at all, only over a regular file or a link (which is replaced,
    /// never written through). False (logged) when it cannot be written.
    static bool SaveTextureToDisk(const std::filesystem::path& folder, std::string_view fileName,
                                  const Engine::Texture2D* texture);
    /// Removes from `folder` what a process killed mid-save left of its
    /// pictures: the writer's temporaries of ".png" files and the fixed
    /// "<name>.png.tmp" of earlier versions (regular files only, each
    /// logged). The paths removed.
    static std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder);
    /// The image of that file as an RGB24 texture; none when the file is
    /// missing, cannot be read or holds no image (both logged).
    static std::shared_ptr<Engine::Texture2D> LoadTextureFromDisk(const std::filesystem::path& folder,
                                                                  std::string_view fileName);
    /// Deletes the file when it is there (a regular file only); true when none is left.
    static bool DeleteFileFromDisk(const std::filesystem::path& folder, std::string_view fileName);
    /// Moves an existing file to the new place; a file already there makes
    /// the move fail (logged, both files kept), also one that appears while
    /// the move is made. Names that would leave their folder are refused.
    /// False when nothing moved.
    static bool RenameFileFromDisk(const std::filesystem::path& oldFolder, std::string_view oldFileName,
                                   const std::filesystem::path& newFolder, std::string_view newFileName);
};

}  // namespace Tamsel::Device
