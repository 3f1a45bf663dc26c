// The device's image files: a texture written to a folder as a PNG, and a PNG read back into a texture.
// Stand-in: the platform image manager of the device services (its native gallery and share side).
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {
class Texture2D;
}

namespace Tamsel::Device {

class ImageManager {
public:
    ImageManager() = delete;

    /// Writes the texture's PNG encoding as `fileName` in `folder`, creating
    /// the folder when needed; the file is written whole or not at all, and
    /// only over a regular file. False (logged) when it cannot be written.
    static bool SaveTextureToDisk(const std::filesystem::path& folder, std::string_view fileName,
                                  const Engine::Texture2D* texture);
    /// The image of that file as an RGB24 texture; none when the file is
    /// missing or holds no image.
    static std::shared_ptr<Engine::Texture2D> LoadTextureFromDisk(const std::filesystem::path& folder,
                                                                  std::string_view fileName);
};

}  // namespace Tamsel::Device
