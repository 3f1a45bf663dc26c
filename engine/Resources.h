// The built-in resources: files under the resources folder, loaded by path
// without extension ("XML/Flow" is "XML/Flow.xml"). Paths are relative and
// never leave the folder: a path with ".." or a root is refused, and so is a
// file or folder that a link inside the folder leads outside it (the
// listings leave such links out).
//
// Typed loads read a resource as an asset of a type through its registered
// loader (AssetLoaders.h): templates, data assets, materials, textures,
// sprites, text assets and whatever else registers. One path and type give
// one asset, shared by every caller until it is unloaded:
//
//   auto material = Resources::Load<Material>("UI/Atlases/Materials/HudIcons_1x");
//   auto request = Resources::LoadAsync<Texture2D>("UI/Atlases/Textures/HudIcons_1x");
//   ... in a later frame: request->isDone(), request->GetAsset<Texture2D>() ...
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AssetLoaders.h"
#include "engine/AsyncOperation.h"

namespace Engine {

/// An asynchronous typed load of a built-in resource; done in a later frame.
class ResourceRequest final : public AsyncOperation {
public:
    /// The asset once done; null before, and when it could not be loaded.
    Object* asset() const { return m_Done ? m_Result.asset.get() : nullptr; }
    template <typename T>
    AssetResult<T> GetAsset() const {
        return m_Done ? AssetLoaders::As<T>(m_Result) : AssetResult<T>{};
    }

private:
    friend class Resources;
    AssetLoadResult m_Result;  // what the load made (set when done)
    bool m_Done = false;
};

class Resources {
public:
    /// The folder resources are read from.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    /// The file a resource path names, if there is one. With several files of
    /// the same name the first of .json, .txt, .xml, .bytes, then any other
    /// extension in name order wins.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static bool Exists(std::string_view path);

    static std::optional<std::string> LoadText(std::string_view path);
    /// As LoadText, but a file longer than `maxBytes` is left unread:
    /// nothing, with its size in `refusedSize` (0 for every other outcome).
    static std::optional<std::string> LoadText(std::string_view path, std::uintmax_t maxBytes,
                                               std::uintmax_t& refusedSize);
    /// The same bytes as LoadText; named for binary resources.
    static std::optional<std::string> LoadBytes(std::string_view path);
    /// A JSON resource parsed; nothing (and a logged error) when it is malformed.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);

    /// The resource paths (without extension) of every file under a folder,
    /// sub-folders included, sorted by path.
    static std::vector<std::string> LoadAllPaths(std::string_view folder);

    /// The resource as an asset of the named type (and its sub-assets: the
    /// sprites of a texture); an empty result (logged) when it is missing,
    /// unreadable or of no loadable type.
    static AssetLoadResult LoadWithSubAssets(std::string_view path, std::string_view typeName);
    /// The asset alone.
    static Object* Load(std::string_view path, std::string_view typeName) {
        return LoadWithSubAssets(path, typeName).asset.get();
    }
    /// The resource as a T (a component type: that component of a template's root).
    template <typename T>
    static AssetResult<T> Load(std::string_view path) {
        return AssetLoaders::As<T>(LoadWithSubAssets(path, AssetLoaders::NameOf<T>()));
    }
    /// The same load done in a later frame.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, std::string_view typeName);
    template <typename T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, AssetLoaders::NameOf<T>());
    }
    /// Unloads one asset: it is destroyed (its pixels or samples let go,
    /// handles to it read null) and the next load reads it again. Scene
    /// objects, components and asset packs are refused (logged): false.
    static bool UnloadAsset(Object* asset);
    /// Forgets every typed load (holders keep theirs).
    static void UnloadAllTyped();
};

}  // namespace Engine
