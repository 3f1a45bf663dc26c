/*
 * Turns stored bytes or a resource path into engine objects, choosing the loader by type name.
 * Load looks the name up in one shared table, which is filled with the built-in loaders on first
 * use and changed by RegisterType and Unregister; data-asset types absent from it are found
 * through TypeRegistry. A loader takes an AssetData and returns a main asset with optional
 * sub-assets, or an empty result on failure. ReadSpriteSheet prepares input for this: it writes
 * sprite descriptions in the JSON form that MakeSprite reads when a texture is loaded.
 */
#include "engine/assets/AssetLoaders.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// One row of the loader table. The name is the key for lookups, the type index serves the reverse
// lookup in NameOf, and isA tests a live object, so type questions are answered without loading
// anything.
struct LoaderType {
    std::string name;
    std::type_index type;
    std::function<bool(const Object&)> isA;
    AssetLoaders::Loader loader;
};

std::string LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// ---- the engine's own loaders ---------------------------------------------------

AssetLoadResult LoadTemplateAsset(const AssetData& data) {
    if (!data.resourcePath.empty()) {
        // The content cache owns built-in templates: handed out without ownership.
        GameObject* root = Content::LoadTemplate(data.resourcePath);
        // The aliasing constructor with an empty owner yields a pointer that tests non-null but
        // counts no references, so dropping the result does not delete root, and holding it does
        // not keep root alive.
        return AssetLoadResult{root ? std::shared_ptr<Object>(std::shared_ptr<Object>(), root) : nullptr, {}};
    }
    const nlohmann::json* json = data.Json();
    if (json == nullptr) return {};
    std::unique_ptr<GameObject> root = Content::BuildTemplate(*json, data.name);
    return AssetLoadResult{std::shared_ptr<GameObject>(std::move(root)), {}};
}

AssetLoadResult LoadDataAsset(const AssetData& data) {
    const TypeInfo* expected = data.typeName == "DataAsset" ? nullptr : TypeRegistry::Find(data.typeName);
    if (!data.resourcePath.empty())
        return AssetLoadResult{std::static_pointer_cast<Object>(Content::LoadAsset(data.resourcePath, expected)), {}};
    const nlohmann::json* json = data.Json();
    if (json == nullptr) return {};
    return AssetLoadResult{std::static_pointer_cast<Object>(Content::BuildAsset(*json, data.name, expected)), {}};
}

AssetLoadResult LoadMaterialAsset(const AssetData& data) {
    if (!data.resourcePath.empty()) return AssetLoadResult{RenderAssets::LoadMaterial(data.resourcePath), {}};
    const nlohmann::json* json = data.Json();
    if (json == nullptr) return {};
    // The cast to Texture turns a reference to some other kind of object into null, the same
    // answer as when data offers no way to look references up.
    auto resolve = [&data](std::string_view path) -> std::shared_ptr<Texture> {
        return data.reference ? std::dynamic_pointer_cast<Texture>(data.reference(path, "Texture2D")) : nullptr;
    };
    auto material = RenderAssets::BuildMaterial(*json, data.name, resolve);
    if (material && !json->contains("name")) material->setName(LastPart(data.name));
    return AssetLoadResult{material, {}};
}

std::shared_ptr<Sprite> MakeSprite(const std::shared_ptr<Texture2D>& texture, const SubAssetInfo& info,
                                   std::string_view owner) {
    // Parsing without exceptions gives a discarded value on bad JSON. It is not an object, so rect
    // stays null and the size check below reports the sprite and leaves it out.
    nlohmann::json json = nlohmann::json::parse(info.data, nullptr, false);
    // Reads one list element and falls back when the list is missing, too short or holds something
    // else there: a pivot of [0.25] becomes (0.25, 0.5).
    auto number = [](const nlohmann::json& list, std::size_t i, float fallback) {
        return list.is_array() && i < list.size() && list[i].is_number() ? list[i].get<float>() : fallback;
    };
    const nlohmann::json rect = json.is_object() ? json.value("rect", nlohmann::json()) : nlohmann::json();
    const nlohmann::json pivot = json.is_object() ? json.value("pivot", nlohmann::json()) : nlohmann::json();
    const float ppu = json.is_object() && json.contains("pixelsPerUnit") && json["pixelsPerUnit"].is_number()
                          ? json["pixelsPerUnit"].get<float>()
                          : 100.0f;
    if (!rect.is_array() || rect.size() != 4) {
        Debug::LogErrorFormat("{0}: the sprite '{1}' has no rect of 4 numbers; it is left out.", owner, info.name);
        return nullptr;
    }
    auto sprite =
        Sprite::Create(texture, Rect(number(rect, 0, 0), number(rect, 1, 0), number(rect, 2, 0), number(rect, 3, 0)),
                       Vector2(number(pivot, 0, 0.5f), number(pivot, 1, 0.5f)), ppu);
    if (sprite) sprite->setName(info.name);
    return sprite;
}

// A texture with the sprites described for it; without any, one sprite over
// the whole texture, named after it.
AssetLoadResult LoadTextureAsset(const AssetData& data) {
    std::shared_ptr<Texture2D> texture;
    if (!data.resourcePath.empty()) {
        texture = RenderAssets::LoadTexture(data.resourcePath);
    } else {
        texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
        if (!texture->LoadImage(data.bytes)) {
            Debug::LogErrorFormat("{0}: the texture is not a readable PNG.", data.name);
            return {};
        }
        texture->setName(LastPart(data.name));
    }
    if (!texture) return {};
    AssetLoadResult result{texture, {}};
    for (const SubAssetInfo& info : data.subAssets)
        if (info.typeName == "Sprite")
            if (auto sprite = MakeSprite(texture, info, data.name)) result.subAssets.push_back(sprite);
    // The test looks at the descriptions, not at the sprites made, so a sheet whose sprites were
    // all refused gets no replacement. A 64 by 32 texture with no descriptions gets the rect (0,
    // 0, 64, 32) and a centred pivot.
    if (data.subAssets.empty()) {
        auto whole = Sprite::Create(
            texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            Vector2(0.5f, 0.5f));
        if (whole) {
            whole->setName(texture->name());
            result.subAssets.push_back(whole);
        }
    }
    return result;
}

AssetLoadResult LoadTextAsset(const AssetData& data) {
    return AssetLoadResult{std::make_shared<TextAsset>(LastPart(data.name), std::string(data.bytes)), {}};
}

std::vector<LoaderType>& LoaderTypes() {
    static std::vector<LoaderType> s_Types = [] {
        std::vector<LoaderType> types;
        // The null pointer argument is there to let T be deduced, as a lambda's template argument
        // is awkward to name in a call. The dynamic_cast makes isA accept derived classes too.
        auto add = [&types]<typename T>(std::string name, AssetLoaders::Loader loader, T*) {
            types.push_back(LoaderType{std::move(name), std::type_index(typeid(T)),
                                       [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
                                       std::move(loader)});
        };
        add("GameObject", &LoadTemplateAsset, static_cast<GameObject*>(nullptr));
        add("DataAsset", &LoadDataAsset, static_cast<DataAsset*>(nullptr));
        add("Material", &LoadMaterialAsset, static_cast<Material*>(nullptr));
        add("Texture2D", &LoadTextureAsset, static_cast<Texture2D*>(nullptr));
        // Sprites come out of the texture loader, so the main asset of a "Sprite" load is the
        // texture and the sprites are its sub-assets.
        add("Sprite", &LoadTextureAsset, static_cast<Sprite*>(nullptr));
        add("TextAsset", &LoadTextAsset, static_cast<TextAsset*>(nullptr));
        return types;
    }();
    return s_Types;
}

// The pointer leads into the table's vector, so it must not be kept across RegisterType or
// Unregister, which may move or remove rows.
const LoaderType* FindLoaderType(std::string_view typeName) {
    for (const auto& type : LoaderTypes())
        if (type.name == typeName) return &type;
    return nullptr;
}

// A data-asset type known by its registered name.
const TypeInfo* DataAssetType(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    return info && info->IsDataAsset() ? info : nullptr;
}

}  // namespace

const nlohmann::json* AssetData::Json() const {
    if (!m_Parsed) {
        // Set before parsing, so a broken document is logged once and later calls return null
        // without trying again.
        m_Parsed = true;
        try {
            m_Json = std::make_shared<nlohmann::json>(nlohmann::json::parse(bytes));
        } catch (const nlohmann::json::parse_error& e) {
            Debug::LogErrorFormat("{0}: the document is not valid JSON: {1}", name, e.what());
        }
    }
    return m_Json.get();
}

void AssetLoaders::RegisterType(std::string typeName, std::type_index type, std::function<bool(const Object&)> isA,
                                Loader loader) {
    auto& types = LoaderTypes();
    for (auto& existing : types) {
        if (existing.name == typeName) {
            // Replacing in place keeps one row per name and lets a caller override a built-in
            // loader without changing the row order that NameOf searches in.
            existing = LoaderType{std::move(typeName), type, std::move(isA), std::move(loader)};
            return;
        }
    }
    types.push_back(LoaderType{std::move(typeName), type, std::move(isA), std::move(loader)});
}

void AssetLoaders::Unregister(std::string_view typeName) {
    std::erase_if(LoaderTypes(), [&](const LoaderType& t) { return t.name == typeName; });
}

bool AssetLoaders::CanLoad(std::string_view typeName) {
    return FindLoaderType(typeName) != nullptr || DataAssetType(typeName) != nullptr;
}

std::string AssetLoaders::NameOf(std::type_index type) {
    // Matches the exact type, not a base: a class derived from Material needs its own row or a
    // data-asset registration, else the name is empty.
    for (const auto& t : LoaderTypes())
        if (t.type == type) return t.name;
    if (const TypeInfo* info = TypeRegistry::Find(type); info && info->IsDataAsset()) return info->name();
    return {};
}

bool AssetLoaders::IsA(const Object& object, std::string_view typeName) {
    if (typeName == "Object") return true;
    if (const LoaderType* type = FindLoaderType(typeName)) return type->isA(object);
    if (const TypeInfo* wanted = DataAssetType(typeName)) {
        const TypeInfo* actual = TypeRegistry::Of(object);
        return actual != nullptr && actual->IsA(*wanted);
    }
    return false;
}

AssetLoadResult AssetLoaders::Load(const AssetData& data) {
    const LoaderType* type = FindLoaderType(data.typeName);
    const Loader* loader = type ? &type->loader : nullptr;
    // A registered data-asset type without a row of its own shares the "DataAsset" loader. The
    // type name is passed on unchanged, and LoadDataAsset finds the expected type from it.
    if (loader == nullptr && DataAssetType(data.typeName) != nullptr) loader = &FindLoaderType("DataAsset")->loader;
    if (loader == nullptr) {
        Debug::LogErrorFormat("{0}: no loader is registered for the type '{1}'.", data.name, data.typeName);
        return {};
    }
    // Standard exceptions become an empty result here, which matters to AssetPack::LoadEntry: it
    // clears its loading mark after this call returns.
    try {
        return (*loader)(data);  // a loader that makes nothing has logged why
    } catch (const std::exception& e) {
        Debug::LogErrorFormat("{0}: the {1} could not be read: {2}", data.name, data.typeName, e.what());
        return {};
    }
}

std::vector<SubAssetInfo> AssetLoaders::ReadSpriteSheet(const nlohmann::json& sheet, std::string_view documentName) {
    std::vector<SubAssetInfo> out;
    const auto sprites = sheet.is_object() ? sheet.find("sprites") : sheet.end();
    if (!sheet.is_object() || sprites == sheet.end() || !sprites->is_array()) {
        Debug::LogError(std::string(documentName) + ": a sprite sheet is {\"sprites\": [...]}.");
        return out;
    }
    for (const auto& sprite : *sprites) {
        const auto name = sprite.is_object() ? sprite.find("name") : sprite.end();
        if (!sprite.is_object() || name == sprite.end() || !name->is_string() || name->get<std::string>().empty()) {
            Debug::LogErrorFormat("{0}: a sprite without a name is left out.", documentName);
            continue;
        }
        // The name moves into SubAssetInfo and the rest stays as text:
        // {"name":"a","rect":[0,0,8,8]} becomes "a" with {"rect":[0,0,8,8]}. A sprite with nothing
        // but a name still gives "{}", which is not empty; a pack uses empty data to mark a
        // reference to another entry.
        nlohmann::json data = sprite;
        data.erase("name");
        out.push_back(SubAssetInfo{name->get<std::string>(), "Sprite", data.dump()});
    }
    return out;
}

}  // namespace Engine
