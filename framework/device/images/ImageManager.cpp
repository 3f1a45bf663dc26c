#include "framework/device/images/ImageManager.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/render/Texture2D.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Device {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kLogTag = "ImageManager";
/// Refuses names that would leave the folder.
bool IsPlainFileName(std::string_view name) {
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
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path target = folder / fs::path(std::string(fileName));
    if (fs::exists(target, error) && !fs::is_regular_file(target, error)) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "{0} is not a regular file; it is left as it is.",
                                            target.string());
        return false;
    }
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    if (png.empty()) {
        Debugging::Detamsel::LogError(kLogTag, "The texture could not be encoded.");
        return false;
    }
    fs::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, error);
            Debugging::Detamsel::LogErrorFormat(kLogTag, "Could not write to file : {0}", target.string());
            return false;
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        Debugging::Detamsel::LogErrorFormat(kLogTag, "Could not write to file : {0}", target.string());
        return false;
    }
    return true;
}

std::shared_ptr<Engine::Texture2D> ImageManager::LoadTextureFromDisk(const fs::path& folder,
                                                                     std::string_view fileName) {
    const fs::path path = folder / fs::path(std::string(fileName));
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_shared<Engine::Texture2D>(2, 2, Engine::TextureFormat::RGB24, false);
    if (!texture->LoadImage(std::span<const std::uint8_t>(bytes.data(), bytes.size()))) return nullptr;
    return texture;
}

}  // namespace Tamsel::Device
