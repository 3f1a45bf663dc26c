#include "engine/Resources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AssetRequestQueue.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/JsonBounds.h"
#include "engine/ResourceListing.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
// The environment's folder; else an installed layout's folder
// (<prefix>/bin/rallux reads <prefix>/share/rallux/resources); else the
// first "resources" folder beside the executable or above it (a build tree
// inside the source tree); else "resources" in the working folder.
fs::path DefaultRoot() {
    if (const char* env = std::getenv("RALLUX_RESOURCES_DIR"); env && *env) return fs::path(env);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed = exe.parent_path().parent_path() / "share" / "rallux" / "resources";
        if (fs::is_directory(installed, ec)) return installed;
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "resources", ec)) return dir / "resources";
            if (dir == dir.root_path()) break;
        }
    }
    return fs::path("resources");
}

fs::path& RootPath() {
    static fs::path s_Root = DefaultRoot();
    return s_Root;
}

int ExtensionRank(std::string_view extension) {
    static constexpr std::array<std::string_view, 4> kOrder = {".json", ".txt", ".xml", ".bytes"};
    for (std::size_t i = 0; i < kOrder.size(); ++i)
        if (extension == kOrder[i]) return static_cast<int>(i);
    return static_cast<int>(kOrder.size());
}
int ExtensionRank(const fs::path& file) { return ExtensionRank(std::string_view(file.extension().native())); }

// Typed loads by path and type name.
std::map<std::string, AssetLoadResult, std::less<>>& TypedLoads() {
    static std::map<std::string, AssetLoadResult, std::less<>> s_Loads;
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.Resources", [] { Resources::UnloadAllTyped(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Loads;
}

bool IsSafe(std::string_view path) {
    if (!FileUtil::IsSafeRelativePath(path)) {
        Debug::LogError(Tamsel::Format("Resources: the path '{0}' is not a resource path and was refused.", path));
        return false;
    }
    return true;
}

// A link planted in the folder may lead anywhere: what it really names must
// lie inside the resources folder.
bool ResourceLeadsInside(const fs::path& file, std::string_view path) {
    // The resources folder resolved once for all the checks against it (it
    // is found again when the root changes, and until it exists).
    thread_local std::string s_ResolvedFor;
    thread_local std::optional<fs::path> s_Resolved;
    const fs::path& root = RootPath();
    if (!s_Resolved || s_ResolvedFor != root.native()) {
        std::error_code ec;
        s_Resolved = fs::is_directory(root, ec) ? FileUtil::ResolvedFolder(root) : std::nullopt;
        s_ResolvedFor = root.native();
    }
    if (s_Resolved ? FileUtil::IsReallyInsideResolved(file, *s_Resolved) : FileUtil::IsReallyInside(file, root))
        return true;
    Debug::LogError(Tamsel::Format("Resources: '{0}' ({1}) leads outside the resources folder and was refused.", path,
                                   file.string()));
    return false;
}
// The last part of a path's text (after its last slash).
std::string_view ResourceFileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
// Whether `file` is a better choice than `best` for a path naming both.
bool BetterChoice(const fs::path& file, const std::optional<fs::path>& best) {
    return !best || ExtensionRank(file) < ExtensionRank(*best) ||
           (ExtensionRank(file) == ExtensionRank(*best) && file.filename() < best->filename());
}

// The listings of folders kept while a ResourceListing is alive: the file
// each name (without extension) stands for, by folder.
struct FolderListings {
    int scopes = 0;
    std::unordered_map<std::string, std::unordered_map<std::string, fs::path>> folders;
    // The same listings by a resource path's folder part ("" for the top),
    // so that a path found again builds no file-system path on its way.
    std::unordered_map<std::string, const std::unordered_map<std::string, fs::path>*> byResourceFolder;

    void Clear() {
        byResourceFolder.clear();
        folders.clear();
    }
};

FolderListings& Listings() {
    static FolderListings s_Listings;
    return s_Listings;
}

// The file a folder's entry names, if it is a regular file (a link to one
// counts, `link` says which): its extension, as fs::path tells a name's
// extension, is not empty.
struct ListedEntry {
    std::string_view name;
    std::string_view stem;
    std::string_view extension;
    bool link = false;
};

std::optional<ListedEntry> ListedFile(const fs::path& folder, const dirent& entry) {
    ListedEntry listed;
    listed.name = entry.d_name;
    if (listed.name == "." || listed.name == "..") return std::nullopt;
    const std::size_t dot = listed.name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;  // a leading dot starts a stem
    listed.stem = listed.name.substr(0, dot);
    listed.extension = listed.name.substr(dot);
    unsigned char type = entry.d_type;
    if (type == DT_UNKNOWN || type == DT_LNK) {
        struct stat info {};
        const std::string path = (folder / listed.name).string();
        if (type == DT_UNKNOWN && ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) type = DT_LNK;
        listed.link = type == DT_LNK;
        if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
        return listed;
    }
    if (type != DT_REG) return std::nullopt;
    return listed;
}

// Read by the directory's own entries: a file's path is built once it is
// chosen, not for every entry and its parts.
const std::unordered_map<std::string, fs::path>& ListedFolder(const fs::path& folder) {
    auto& folders = Listings().folders;
    if (auto it = folders.find(folder.string()); it != folders.end()) return it->second;
    struct Choice {
        std::string name;
        int rank = 0;
    };
    std::unordered_map<std::string, Choice> best;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        // A file that is not a link lies where its folder lies; a link is followed.
        const std::string relativeFolder = folder.lexically_relative(RootPath()).generic_string();
        const bool folderInside = ResourceLeadsInside(folder, relativeFolder);
        DIR* directory = folderInside ? ::opendir(folder.c_str()) : nullptr;
        while (directory != nullptr) {
            const dirent* entry = ::readdir(directory);
            if (entry == nullptr) break;
            const std::optional<ListedEntry> file = ListedFile(folder, *entry);
            if (!file) continue;
            const int rank = ExtensionRank(file->extension);
            const auto [slot, added] = best.try_emplace(std::string(file->stem));
            Choice& chosen = slot->second;
            // The better of two files for a name: by extension, then by name.
            if (!added && (rank > chosen.rank || (rank == chosen.rank && file->name >= chosen.name))) continue;
            if (file->link &&
                !ResourceLeadsInside(folder / file->name, (fs::path(relativeFolder) / file->stem).generic_string())) {
                if (added) best.erase(slot);
                continue;
            }
            chosen.name = std::string(file->name);
            chosen.rank = rank;
        }
        if (directory != nullptr) ::closedir(directory);
    }
    auto& listed = folders[folder.string()];
    listed.reserve(best.size());
    for (const auto& [stem, choice] : best) listed.emplace(stem, folder / choice.name);
    return listed;
}

}  // namespace

ResourceListing::ResourceListing() { ++Listings().scopes; }

ResourceListing::~ResourceListing() {
    if (--Listings().scopes == 0) Listings().Clear();
}

const fs::path& Resources::Root() { return RootPath(); }
void Resources::SetRoot(fs::path root) {
    RootPath() = std::move(root);
    Listings().Clear();
}

std::optional<fs::path> Resources::Resolve(std::string_view path) {
    if (!IsSafe(path)) return std::nullopt;
    if (Listings().scopes > 0) {
        // A safe path is its folder's parts and its name, one slash between each.
        const std::size_t slash = path.rfind('/');
        const std::string resourceFolder(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
        auto& byResourceFolder = Listings().byResourceFolder;
        auto known = byResourceFolder.find(resourceFolder);
        if (known == byResourceFolder.end()) {
            const fs::path folder = (RootPath() / fs::path(std::string(path))).parent_path();
            known = byResourceFolder.emplace(resourceFolder, &ListedFolder(folder)).first;
        }
        const auto& listed = *known->second;
        const std::string stem(slash == std::string_view::npos ? path : path.substr(slash + 1));
        if (auto it = listed.find(stem); it != listed.end()) return it->second;
        return std::nullopt;
    }
    const fs::path wanted = RootPath() / fs::path(std::string(path));
    const fs::path folder = wanted.parent_path();
    const std::string stem = wanted.filename().string();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    std::optional<fs::path> best;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const fs::path& file = entry.path();
        // A file named for the path is its stem, a dot and an extension: the
        // other names of the folder are passed over before any further look.
        const std::string_view name = ResourceFileNameOf(file.native());
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0 || name[stem.size()] != '.') continue;
        if (!entry.is_regular_file(ec)) continue;
        if (file.stem().string() != stem || file.extension().empty()) continue;
        if (!ResourceLeadsInside(file, path)) continue;
        if (BetterChoice(file, best)) best = file;
    }
    return best;
}

bool Resources::Exists(std::string_view path) { return Resolve(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    return FileUtil::ReadAll(*file);
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::uintmax_t maxBytes,
                                               std::uintmax_t& refusedSize) {
    refusedSize = 0;
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::error_code ec;
    if (const std::uintmax_t size = fs::file_size(*file, ec); !ec && size > maxBytes) {
        refusedSize = size;
        return std::nullopt;
    }
    return FileUtil::ReadAll(*file);
}

std::optional<std::string> Resources::LoadBytes(std::string_view path) { return LoadText(path); }

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    const JsonBounds bounds;
    std::uintmax_t refusedSize = 0;
    auto text = LoadText(path, bounds.maxBytes, refusedSize);
    if (refusedSize > 0) {
        Debug::LogError(
            Tamsel::Format("Resources: '{0}' is refused unread: {1}.", path, *bounds.CheckSize(refusedSize)));
        return std::nullopt;
    }
    if (!text) return std::nullopt;
    if (auto quick = bounds.ReadWithin(*text)) return quick;
    if (const auto refusal = bounds.Check(*text)) {
        Debug::LogError(Tamsel::Format("Resources: '{0}' is refused unread: {1}.", path, *refusal));
        return std::nullopt;
    }
    try {
        // A text the quicker reader stops at: the library reads it or says why.
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        Debug::LogError(Tamsel::Format("Resources: '{0}' is not valid JSON: {1}", path, e.what()));
        return std::nullopt;
    }
}

std::vector<std::string> Resources::LoadAllPaths(std::string_view folder) {
    std::vector<std::string> out;
    fs::path dir = RootPath();
    if (!folder.empty()) {
        if (!IsSafe(folder)) return out;
        dir /= fs::path(std::string(folder));
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    if (!ResourceLeadsInside(dir, folder)) return out;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        if (it->is_symlink(ec) && !ResourceLeadsInside(it->path(), it->path().filename().string())) continue;
        // Named by where it stands, not by where a link in it leads.
        fs::path relative = it->path().lexically_relative(RootPath());
        relative.replace_extension();
        out.push_back(relative.generic_string());
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

AssetLoadResult Resources::LoadWithSubAssets(std::string_view path, std::string_view typeName) {
    std::string key = std::string(path) + '\n' + std::string(typeName);
    auto& loads = TypedLoads();
    if (auto it = loads.find(key); it != loads.end()) {
        if (it->second.asset && !it->second.asset->IsDestroyed()) return it->second;
        loads.erase(it);
    }
    if (!IsSafe(path)) return {};
    if (typeName.empty() || !AssetLoaders::CanLoad(typeName)) {
        Debug::LogError(
            Tamsel::Format("Resources: no loader is registered for the type '{0}' (loading '{1}').", typeName, path));
        return {};
    }
    auto bytes = LoadBytes(path);
    if (!bytes) {
        Debug::LogError(Tamsel::Format("Resources: there is no resource '{0}'.", path));
        return {};
    }
    AssetData data;
    data.name = std::string(path);
    data.typeName = std::string(typeName);
    data.bytes = *bytes;
    data.resourcePath = std::string(path);
    data.reference = [](std::string_view other, std::string_view otherType) {
        return LoadWithSubAssets(other, otherType).asset;
    };
    if (typeName == "Texture2D" || typeName == "Sprite") {
        const std::string sheet = std::string(path) + std::string(AssetLoaders::kSpriteSheetSuffix);
        if (Exists(sheet))
            if (auto json = LoadJson(sheet)) data.subAssets = AssetLoaders::ReadSpriteSheet(*json, sheet);
    }
    AssetLoadResult result = AssetLoaders::Load(data);
    if (result.asset) loads[key] = result;
    return result;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, std::string_view typeName) {
    auto request = std::make_shared<ResourceRequest>();
    AssetRequestQueue::Enqueue(request, [raw = request.get(), path = std::string(path), type = std::string(typeName)] {
        raw->m_Result = LoadWithSubAssets(path, type);
        raw->m_Done = true;
    });
    return request;
}

bool Resources::UnloadAsset(Object* asset) {
    if (!IsAlive(asset)) return false;
    if (dynamic_cast<GameObject*>(asset) || dynamic_cast<Component*>(asset) || asset->HoldsAssets()) {
        Debug::LogError(Tamsel::Format(
            "Resources: UnloadAsset unloads single assets; '{0}' is a scene object, a component or an asset pack.",
            asset->name()));
        return false;
    }
    auto& loads = TypedLoads();
    std::erase_if(loads, [asset](const auto& entry) {
        const AssetLoadResult& r = entry.second;
        return r.asset.get() == asset ||
               std::any_of(r.subAssets.begin(), r.subAssets.end(), [asset](const auto& s) { return s.get() == asset; });
    });
    Object::DestroyImmediate(asset);
    return true;
}

void Resources::UnloadAllTyped() { TypedLoads().clear(); }

}  // namespace Engine
