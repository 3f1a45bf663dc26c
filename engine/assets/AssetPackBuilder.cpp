/*
 * Works in passes held together by one list of entries kept in path order. The first pass walks
 * the folder into a sorted map, the second reads the bytes and picks types, and the third attaches
 * sub-assets, which needs the complete list. Serialising comes last: the index is written with
 * zero offsets, patched once its length is known, and followed by the entry bytes in the same
 * order. A failure at any stage gives up the whole pack instead of leaving out a file.
 */
#include "engine/assets/AssetPackBuilder.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetLoaders.h"
#include "engine/FileUtil.h"
#include "engine/Format.h"
#include "engine/assets/AssetPackFormat.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct BuildEntry {
    std::string name;
    std::string typeName;
    std::string bytes;
    std::vector<SubAssetInfo> subAssets;
};

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Walks depth first and visits values only, so a material's name used as an object key is not
// collected.
void CollectStrings(const nlohmann::json& json, std::vector<std::string>& out) {
    if (json.is_string()) {
        out.push_back(json.get<std::string>());
    } else if (json.is_structured()) {
        for (const auto& item : json) CollectStrings(item, out);
    }
}

// The materials of the pack a data asset names, as references to those entries.
void AddMaterialReferences(BuildEntry& entry, const std::vector<BuildEntry>& entries) {
    const nlohmann::json json = nlohmann::json::parse(entry.bytes, nullptr, false);
    if (json.is_discarded()) return;
    std::vector<std::string> texts;
    CollectStrings(json, texts);
    std::set<std::string> added;
    for (const std::string& text : texts) {
        // Only the lower-cased stem counts: the text "mats/Wood.mat" becomes "wood" and matches a
        // material stored as "Materials/wood.json".
        const std::string key = AssetPackFormat::LowerAscii(AssetPackFormat::FileStem(text));
        for (const BuildEntry& other : entries) {
            if (other.typeName != "Material" ||
                AssetPackFormat::LowerAscii(AssetPackFormat::FileStem(other.name)) != key)
                continue;
            // The set keeps a material named several times to one reference. The data stays empty
            // because the material's bytes live in its own entry.
            if (added.insert(other.name).second) entry.subAssets.push_back(SubAssetInfo{other.name, "Material", {}});
            // The first match wins, so of "a/wood.json" and "b/wood.json" the earlier path is
            // referenced.
            break;
        }
    }
}

// On failure it has already filled `error`, so callers return at once without setting a reason of
// their own. The length cap of 1024 also keeps the 16-bit cast lossless.
bool AppendText(std::string& out, std::string_view text, std::string* error) {
    if (text.empty() || text.size() > AssetPackFormat::kMaxNameLength) {
        if (error) *error = Tamsel::Format("the name '{0}' is empty or too long for a pack", text);
        return false;
    }
    AssetPackFormat::AppendU16(out, static_cast<std::uint16_t>(text.size()));
    out += text;
    return true;
}

}  // namespace

std::string AssetPackBuilder::TypeNameFor(std::string_view fileName, std::string_view bytes) {
    const std::string name = AssetPackFormat::LowerAscii(fileName);
    for (std::string_view picture : {".png", ".jpg", ".jpeg", ".tga", ".gif"})
        if (EndsWith(name, picture)) return "Texture2D";
    if (EndsWith(name, ".mp4")) return "VideoClip";
    for (std::string_view audio : {".wav", ".ogg", ".flac", ".mp3"})
        if (EndsWith(name, audio)) return "AudioClip";
    if (!EndsWith(name, ".json")) return "TextAsset";
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    // A failed parse yields a discarded value, which is no object, so broken JSON and top-level
    // arrays both end up as plain text.
    if (!json.is_object()) return "TextAsset";
    if (auto it = json.find("assetType"); it != json.end() && it->is_string() && !it->get<std::string>().empty())
        return it->get<std::string>();
    // A bare "type" is trusted only beside "fields" or as the sole member: {"type":"Atlas"} gives
    // "Atlas", while {"type":"x","shader":"y"} falls through to "Material".
    if (auto it = json.find("type"); it != json.end() && it->is_string() && !it->get<std::string>().empty() &&
                                     (json.contains("fields") || json.size() == 1))
        return it->get<std::string>();
    if (json.contains("shader")) return "Material";
    for (const char* key : {"components", "children", "transform", "template"})
        if (json.contains(key)) return "GameObject";
    return "TextAsset";
}

std::optional<std::string> AssetPackBuilder::Build(const fs::path& folder, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return fail(Tamsel::Format("'{0}' is not a folder", folder.string()));
    std::map<std::string, fs::path> files;  // by name inside the pack, sorted
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = fs::relative(it->path(), folder, ec).generic_string();
        if (ec) break;
        // The first test catches a dot at the top level, the second in deeper folders:
        // "ui/.cache/a.png" is skipped and "ui/a.b.png" is kept.
        if (name.empty() || name.front() == '.' || name.find("/.") != std::string::npos) continue;  // hidden files
        files.emplace(name, it->path());
    }
    if (ec) return fail(Tamsel::Format("'{0}' cannot be read: {1}", folder.string(), ec.message()));
    if (files.size() > AssetPackFormat::kMaxEntries) return fail("the folder holds more files than a pack may");

    std::vector<BuildEntry> entries;
    std::set<std::string> lowerNames;
    std::map<std::string, std::string> sheets;  // texture name -> its sprite sheet's text
    const std::string sheetSuffix = std::string(AssetLoaders::kSpriteSheetSuffix) + ".json";
    for (const auto& [name, path] : files) {
        auto bytes = FileUtil::ReadAll(path);
        if (!bytes) return fail(Tamsel::Format("'{0}' cannot be read", path.string()));
        if (bytes->size() > AssetPackFormat::kMaxEntrySize) return fail(Tamsel::Format("'{0}' is too large", name));
        // A sheet is folded into its texture only when that exact texture name exists; otherwise
        // it is stored as an ordinary JSON entry. Looking in `files` rather than `entries` makes
        // the outcome independent of the reading order.
        if (EndsWith(name, sheetSuffix)) {
            const std::string texture = name.substr(0, name.size() - sheetSuffix.size()) + ".png";
            if (files.contains(texture)) {
                sheets[texture] = std::move(*bytes);
                continue;
            }
        }
        // Names are looked up ignoring ASCII case, so "Icons.png" and "icons.png" could not be
        // told apart in one pack.
        if (!lowerNames.insert(AssetPackFormat::LowerAscii(name)).second)
            return fail(Tamsel::Format("two files are named '{0}' apart from letter case", name));
        // Braced initialisers are evaluated left to right, so the type is worked out from the
        // bytes before they are moved away.
        entries.push_back(BuildEntry{name, TypeNameFor(name, *bytes), std::move(*bytes), {}});
    }
    // Needs every entry's type settled, since a data asset may name a material that sorts after
    // it. Only `subAssets` changes here, so the references into the vector stay valid.
    for (BuildEntry& entry : entries) {
        if (auto sheet = sheets.find(entry.name); sheet != sheets.end()) {
            const nlohmann::json json = nlohmann::json::parse(sheet->second, nullptr, false);
            if (json.is_discarded()) return fail(Tamsel::Format("the sprite sheet of '{0}' is not JSON", entry.name));
            entry.subAssets = AssetLoaders::ReadSpriteSheet(json, entry.name);
        } else if (entry.typeName != "GameObject" && entry.typeName != "Material" && entry.typeName != "TextAsset" &&
                   entry.typeName != "Texture2D" && entry.typeName != "AudioClip" && EndsWith(entry.name, ".json")) {
            AddMaterialReferences(entry, entries);
        }
        // This cap also keeps the 16-bit count written below from being cut short.
        if (entry.subAssets.size() > AssetPackFormat::kMaxSubAssets)
            return fail(Tamsel::Format("'{0}' has too many sub-assets", entry.name));
    }

    // The index, with the offsets filled in once its size is known.
    std::string index;
    AssetPackFormat::AppendU32(index, static_cast<std::uint32_t>(entries.size()));
    std::vector<std::size_t> offsetAt;
    for (const BuildEntry& entry : entries) {
        if (!AppendText(index, entry.name, error) || !AppendText(index, entry.typeName, error)) return std::nullopt;
        // Remembers where this entry's offset field starts; the zero written next holds its eight
        // bytes.
        offsetAt.push_back(index.size());
        AssetPackFormat::AppendU64(index, 0);
        AssetPackFormat::AppendU64(index, entry.bytes.size());
        AssetPackFormat::AppendU16(index, static_cast<std::uint16_t>(entry.subAssets.size()));
        for (const SubAssetInfo& sub : entry.subAssets) {
            if (!AppendText(index, sub.name, error) || !AppendText(index, sub.typeName, error)) return std::nullopt;
            if (sub.data.size() > AssetPackFormat::kMaxSubAssetData)
                return fail(Tamsel::Format("a sub-asset of '{0}' is too large", entry.name));
            AssetPackFormat::AppendU32(index, static_cast<std::uint32_t>(sub.data.size()));
            index += sub.data;
        }
    }
    // Offsets count from the start of the file. A lone "a.txt" of type "TextAsset" with 3 bytes
    // gives an index of 4+7+11+8+8+2 = 40 bytes, so its data starts at 34+40 = 74.
    std::uint64_t offset = AssetPackFormat::kHeaderSize + index.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string number;
        AssetPackFormat::AppendU64(number, offset);
        // Replaces eight bytes with eight, so the index keeps its length and the remaining
        // positions stay right.
        index.replace(offsetAt[i], number.size(), number);
        offset += entries[i].bytes.size();
    }
    // After the loop `offset` has passed the last entry and equals the whole file's length, 77 in
    // the example above; CheckFile compares this number with the size on disk.
    std::string pack = AssetPackFormat::WriteHeader(AssetPackFormat::kFormatNumber, offset);
    pack.reserve(static_cast<std::size_t>(offset));
    pack += index;
    // Must follow the same order as the offset loop, with nothing in between, or the offsets would
    // point into the wrong entry.
    for (const BuildEntry& entry : entries) pack += entry.bytes;
    return pack;
}

bool AssetPackBuilder::BuildToFile(const fs::path& folder, const fs::path& out, std::string* error) {
    // The pack is complete in memory before `out` is touched, so a failed build leaves an existing
    // file as it was.
    auto pack = Build(folder, error);
    if (!pack) return false;
    return FileUtil::WriteAllAtomic(out, *pack, error);
}

}  // namespace Engine
