// An asset pack: one file holding named assets (templates, data assets,
// materials, sprite atlases, clip and video descriptors, PNG images, audio
// files, text) in the layout of AssetPackFormat.h, opened whole and loaded
// from by name. A pack holds data only: entry names are looked up, never
// used as file paths, and nothing is extracted to disk.
//
//   AssetPack* pack = AssetPack::LoadFromFile(Application::streamingAssetsPath() / "Bundles/LinuxPlayer/ui.engine3d");
//   auto material = pack->LoadAsset<Material>("HudIcons_1x");
//   ...
//   pack->Unload(true);   // with every object loaded from it
//
// A pack's name is its file name without extension; one pack of a name is
// open at a time. A name matches an entry by its whole path (with or
// without extension) or by its file name without folders and extension,
// ignoring ASCII case; the first entry in path order wins. Every read of a
// file is bounds-checked, since packs in the persistent folder may come from
// a download: a damaged pack is refused with an error naming the file, and
// an entry that fails to load is missing while the others still load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/AssetLoaders.h"
#include "engine/AsyncOperation.h"
#include "engine/Object.h"

namespace Engine {

class AssetPack;

/// An asynchronous open of a pack file; done in a later frame.
class AssetPackCreateRequest final : public AsyncOperation {
public:
    /// The opened pack once done; null before and when it could not be opened.
    AssetPack* assetPack() const { return m_Pack.get(); }

private:
    friend class AssetPack;
    Ref<AssetPack> m_Pack;
};

/// An asynchronous load from a pack; done in a later frame.
class AssetPackRequest final : public AsyncOperation {
public:
    /// The asset once done; null before and when it could not be loaded.
    Object* asset() const;
    /// The asset and its sub-assets, the asset first.
    std::vector<Object*> allAssets() const;
    template <typename T>
    AssetResult<T> GetAsset() const {
        return m_Done ? AssetLoaders::As<T>(m_Result) : AssetResult<T>{};
    }

private:
    friend class AssetPack;
    AssetLoadResult m_Result;  // what the load made (set when done)
    std::string m_TypeName;    // the type asked for
    bool m_Done = false;
};

class AssetPack final : public Object {
public:
    /// The extension of pack files.
    static constexpr std::string_view kFileExtension = "engine3d";

    // ---- opening ---------------------------------------------------------------
    /// Opens a pack file; null (logged) when it is missing, damaged or a pack
    /// of its name is already open.
    static AssetPack* LoadFromFile(const std::filesystem::path& file);
    /// Opens it in a later frame.
    static std::shared_ptr<AssetPackCreateRequest> LoadFromFileAsync(const std::filesystem::path& file);
    /// The open packs, in the order they were opened.
    static std::vector<AssetPack*> GetAllLoadedAssetPacks();
    /// The open pack of a name (exact), or null.
    static AssetPack* GetLoaded(std::string_view name);
    /// Closes every open pack.
    static void UnloadAllAssetPacks(bool unloadAllObjects);

    // ---- contents ----------------------------------------------------------------
    const std::filesystem::path& filePath() const { return m_File; }
    bool Contains(std::string_view name) const;
    /// Every entry's whole path, in path order.
    std::vector<std::string> GetAllAssetNames() const;
    /// The type name an entry is stored as (empty when none matches).
    std::string GetAssetTypeName(std::string_view name) const;
    /// An entry's stored bytes (an audio file as it was added).
    std::optional<std::string> ReadBytes(std::string_view name) const;

    // ---- loading -------------------------------------------------------------------
    /// The named asset as the type (or its first sub-asset of the type); null
    /// (logged when the entry fails to load) when there is none.
    Object* LoadAsset(std::string_view name, std::string_view typeName = "Object");
    template <typename T>
    AssetResult<T> LoadAsset(std::string_view name) {
        return AssetLoaders::As<T>(LoadAssetResult(name, AssetLoaders::NameOf<T>()));
    }
    /// The asset with its sub-assets (a texture with its sprites, an atlas
    /// with its materials), the asset first; empty when there is none.
    std::vector<Object*> LoadAssetWithSubAssets(std::string_view name, std::string_view typeName = "Object");
    template <typename T>
    std::vector<AssetResult<T>> LoadAssetWithSubAssets(std::string_view name) {
        return Typed<T>(LoadAssetResult(name, AssetLoaders::NameOf<T>()));
    }
    /// What loading the named asset made, for callers that keep shared
    /// ownership (the asset catalog).
    AssetLoadResult LoadAssetResult(std::string_view name, std::string_view typeName);
    /// The same loads done in a later frame.
    std::shared_ptr<AssetPackRequest> LoadAssetAsync(std::string_view name, std::string_view typeName = "Object");
    template <typename T>
    std::shared_ptr<AssetPackRequest> LoadAssetAsync(std::string_view name) {
        return LoadAssetAsync(name, AssetLoaders::NameOf<T>());
    }
    std::shared_ptr<AssetPackRequest> LoadAssetWithSubAssetsAsync(std::string_view name,
                                                                  std::string_view typeName = "Object") {
        return LoadAssetAsync(name, typeName);
    }
    /// Every asset of the type (main assets and sub-assets), in path order.
    std::vector<Object*> LoadAllAssets(std::string_view typeName = "Object");
    template <typename T>
    std::vector<AssetResult<T>> LoadAllAssets() {
        std::vector<AssetResult<T>> out;
        for (std::size_t i = 0; i < m_Entries.size(); ++i)
            for (auto& item : Typed<T>(LoadEntry(i))) out.push_back(item);
        return out;
    }

    /// Closes the pack: with `unloadAllLoadedObjects` every object loaded
    /// from it is destroyed (handles to them read null); without, they stay
    /// as they are. The pack itself is destroyed either way.
    void Unload(bool unloadAllLoadedObjects);
    /// Closed with Unload: Resources::UnloadAsset refuses a pack.
    bool HoldsAssets() const override { return true; }

    /// One entry of the index.
    struct Entry {
        std::string name;      // its whole path inside the pack
        std::string typeName;  // the type it is stored as
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
        std::vector<SubAssetInfo> subAssets;
    };
    const std::vector<Entry>& entries() const { return m_Entries; }

    AssetPack(std::filesystem::path file, std::vector<Entry> entries, std::uint64_t fileSize);
    ~AssetPack() override;

protected:
    void DestroyNow() override;

private:
    template <typename T>
    static std::vector<AssetResult<T>> Typed(const AssetLoadResult& result) {
        std::vector<AssetResult<T>> out;
        if (auto main = AssetLoaders::As<T>(AssetLoadResult{result.asset, {}})) out.push_back(main);
        for (const auto& sub : result.subAssets)
            if (auto typed = AssetLoaders::As<T>(AssetLoadResult{sub, {}})) out.push_back(typed);
        return out;
    }

    /// The entries a name matches, in index order.
    std::vector<std::size_t> Find(std::string_view name) const;
    /// Loads an entry once (a failed entry stays missing).
    const AssetLoadResult& LoadEntry(std::size_t index);
    /// The object of a result that is of the type.
    static Object* Pick(const AssetLoadResult& result, std::string_view typeName);
    /// Whether a result holds an object of the type.
    static bool Holds(const AssetLoadResult& result, std::string_view typeName);
    void ReleaseLoaded(bool destroy);

    struct Loaded {
        AssetLoadResult result;
        bool attempted = false;
        bool loading = false;  // being loaded (a reference back to it is left out)
    };

    std::filesystem::path m_File;                                        // the pack file
    std::uint64_t m_FileSize = 0;                                        // its length when opened
    std::vector<Entry> m_Entries;                                        // in path order
    std::unordered_map<std::string, std::vector<std::size_t>> m_ByName;  // lower-case name -> entries
    std::vector<Loaded> m_Loaded;                                        // by entry
    mutable std::ifstream m_Stream;                                      // the open file the entries are read from
};

}  // namespace Engine
