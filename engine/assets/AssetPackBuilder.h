// Builds an asset pack from a folder of resources: every file below it
// becomes an entry named by its path inside the folder, stored as the type
// its extension and content say (see TypeNameFor). A texture's sprite sheet
// ("Icons.sprites.json" beside "Icons.png") becomes the sprites of that
// texture; a data asset (an atlas) carries the materials of the pack that it
// names. Entries are sorted by path and nothing of the build's time or place
// is stored, so two builds of one folder are byte-identical.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class AssetPackBuilder {
public:
    /// The pack's bytes; nothing (and the reason in `error`) when the folder
    /// cannot be read or holds what a pack cannot (too many or too large files).
    static std::optional<std::string> Build(const std::filesystem::path& folder, std::string* error = nullptr);
    /// Builds and writes the pack whole (a temporary file, then a rename).
    static bool BuildToFile(const std::filesystem::path& folder, const std::filesystem::path& out,
                            std::string* error = nullptr);
    /// The type name a file is stored as: "Texture2D" (.png), "AudioClip"
    /// (.wav, .ogg, .flac, .mp3), for a JSON document the "assetType" it
    /// names, else its data-asset "type", else "Material" (it names a
    /// "shader"), else "GameObject" (a template), else "TextAsset"; any other
    /// file is a "TextAsset".
    static std::string TypeNameFor(std::string_view fileName, std::string_view bytes);
};

}  // namespace Engine
