// Typed loading by type name: each asset type registers one loader, a
// function from an asset's stored bytes (or its JSON document) to the
// object. The built-in resources' typed loads and the asset packs both go
// through it, so a type registered once loads from either place.
//
//   AssetLoaders::Register<AudioClip>("AudioClip", [](const AssetData& data) {
//       return AssetLoadResult{DecodeClip(data.name, data.bytes)};
//   });
//
// Each engine library registers its own with its types: the content model
// "GameObject" (templates) and "DataAsset" (and every registered data-asset
// type by its own name, through the type family below), the renderer
// "Material", "Texture2D" and "Sprite" (the sprites of a texture), the assets
// "TextAsset", the audio "AudioClip". Registered loaders are code, not state:
// an engine reset keeps them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Engine {

/// A sub-asset an entry carries: embedded (a sprite of a texture, its data
/// a JSON document) or a reference to another entry of the same pack (the
/// materials of an atlas; no data).
struct SubAssetInfo {
    std::string name;
    std::string typeName;
    std::string data;

    friend bool operator==(const SubAssetInfo&, const SubAssetInfo&) = default;
};

/// What a loader reads: one stored asset.
struct AssetData {
    std::string name;        // the entry's name or the resource path (names the object, and messages)
    std::string typeName;    // the type it is stored as
    std::string_view bytes;  // the stored bytes
    /// The built-in resource path when read from the built-in resources
    /// (the loader may share the engine's per-path caches), else empty.
    std::string resourcePath;
    std::vector<SubAssetInfo> subAssets;
    /// Another asset that the document names (a material's texture), looked
    /// up where this one lives first; null when it is nowhere.
    std::function<std::shared_ptr<Object>(std::string_view path, std::string_view typeName)> reference;

    /// The bytes parsed as JSON, once; null (with a logged error naming the
    /// asset) when they are not JSON.
    const nlohmann::json* Json() const;

private:
    mutable std::shared_ptr<nlohmann::json> m_Json;
    mutable bool m_Parsed = false;
};

/// What a loader makes: the asset and its sub-assets (the sprites of a
/// texture). A template is held by its shared pointer when the caller owns
/// it; one the engine's content cache owns comes without ownership.
struct AssetLoadResult {
    std::shared_ptr<Object> asset;
    std::vector<std::shared_ptr<Object>> subAssets;
};

/// What a typed load hands out: scene objects and components by pointer
/// (their owner keeps them), other assets shared.
template <typename T>
inline constexpr bool kOwnedAssetResult =
    std::is_same_v<T, Object> || std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>;
template <typename T>
using AssetResult = std::conditional_t<kOwnedAssetResult<T>, T*, std::shared_ptr<T>>;

class AssetLoaders {
public:
    using Loader = std::function<AssetLoadResult(const AssetData&)>;

    /// Registers (or replaces) the loader of a type name for objects of type T.
    template <typename T>
    static void Register(std::string typeName, Loader loader) {
        static_assert(std::is_base_of_v<Object, T>, "assets are engine objects");
        RegisterType(
            std::move(typeName), std::type_index(typeid(T)),
            [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }, std::move(loader));
    }
    static void RegisterType(std::string typeName, std::type_index type, std::function<bool(const Object&)> isA,
                             Loader loader);
    /// Forgets a registration (tests that registered a type of their own).
    static void Unregister(std::string_view typeName);

    /// Type names that a registry above this one keeps (the content model's
    /// data-asset types): a name of the family that no loader has loads with
    /// the loader registered as `loaderTypeName`.
    struct TypeFamily {
        std::string loaderTypeName;
        std::function<bool(std::string_view typeName)> has;
        /// The family's name of a C++ type; empty when it has none.
        std::function<std::string(std::type_index type)> nameOf;
        /// Whether the object is of the named type of the family or one derived from it.
        std::function<bool(const Object& object, std::string_view typeName)> isA;
    };
    static void SetTypeFamily(TypeFamily family);

    /// The name an asset read from a path gets: the path's last part.
    static std::string NameFromPath(std::string_view path);

    /// Whether a type name can be loaded (registered, or of the type family).
    static bool CanLoad(std::string_view typeName);
    /// The type name registered for a C++ type, or its name in the type
    /// family; empty when none.
    static std::string NameOf(std::type_index type);
    template <typename T>
    static std::string NameOf() {
        if constexpr (std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>)
            return "GameObject";
        else
            return NameOf(std::type_index(typeid(T)));
    }
    /// Whether the object is of the named type or one derived from it
    /// ("Object" names every object).
    static bool IsA(const Object& object, std::string_view typeName);

    /// The sprites of a texture are described beside it, in the document
    /// "<texture>.sprites" (a pack's builder reads the same document):
    ///     {"sprites": [{"name": "Star", "rect": [0, 0, 16, 16], "pivot": [0.5, 0.5], "pixelsPerUnit": 100}]}
    /// (rect in pixels from the bottom-left corner; pivot normalised to the
    /// rect, default its centre; pixelsPerUnit default 100).
    static constexpr std::string_view kSpriteSheetSuffix = ".sprites";
    /// The sprites of such a document as sub-assets; bad entries are logged
    /// under `documentName` and left out.
    static std::vector<SubAssetInfo> ReadSpriteSheet(const nlohmann::json& sheet, std::string_view documentName);

    /// Loads with the loader of `data.typeName`; an empty result (and a
    /// logged error naming the asset) when no loader knows the type or the
    /// loader failed.
    static AssetLoadResult Load(const AssetData& data);

    /// The object of a result as a T: itself, a sub-asset that is a T, or,
    /// for a component type, that component of a template's root.
    template <typename T>
    static AssetResult<T> As(const AssetLoadResult& result) {
        if constexpr (kOwnedAssetResult<T>) {
            Object* object = result.asset.get();
            if constexpr (std::is_base_of_v<Component, T>) {
                if (auto* root = dynamic_cast<GameObject*>(object); IsAlive(root)) return root->GetComponent<T>();
            }
            return IsAlive(object) ? dynamic_cast<T*>(object) : nullptr;
        } else {
            if (auto direct = std::dynamic_pointer_cast<T>(result.asset); direct && !direct->IsDestroyed())
                return direct;
            for (const auto& sub : result.subAssets)
                if (auto typed = std::dynamic_pointer_cast<T>(sub); typed && !typed->IsDestroyed()) return typed;
            return nullptr;
        }
    }
};

}  // namespace Engine
