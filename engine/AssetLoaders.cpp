/*
 * Keeps the loaders by type name and uses them to turn an asset's bytes into objects and to answer
 * questions about types. A lookup tries the registered list first and then the single type family,
 * whose names all share one loader. Load turns an unknown type or a standard exception into a
 * logged error and an empty result, so one bad asset does not stop its caller. The registry and
 * the family are process-wide statics used without a lock. JSON text is parsed on first request
 * and cached in its AssetData.
 */
#include "engine/AssetLoaders.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/JsonBounds.h"

namespace Engine {

namespace {

// The name is the key and stays unique, because RegisterType replaces an entry of the same name.
// Several names may share one type.
struct LoaderType {
    std::string name;
    std::type_index type;
    std::function<bool(const Object&)> isA;
    AssetLoaders::Loader loader;
};

std::vector<LoaderType>& LoaderTypes() {
    static std::vector<LoaderType> s_Types;
    return s_Types;
}

// The types a registry above keeps by name (the content model's data assets).
AssetLoaders::TypeFamily& Family() {
    // Starts with empty callbacks, so each one is tested before it is called.
    static AssetLoaders::TypeFamily s_Family;
    return s_Family;
}

// The pointer leads into the vector, and registering or unregistering a type can invalidate it.
// Load runs a loader through such a pointer, so a loader must not change the registry while it
// works.
const LoaderType* FindLoaderType(std::string_view typeName) {
    for (const auto& type : LoaderTypes())
        if (type.name == typeName) return &type;
    return nullptr;
}

// A type name no loader has that the family knows.
bool InFamily(std::string_view typeName) { return Family().has && Family().has(typeName); }

}  // namespace

// "ui/icons/Star" gives "Star"; a path without a slash is returned whole, and one that ends in a
// slash gives an empty name. An extension is kept.
std::string AssetLoaders::NameFromPath(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

const nlohmann::json* AssetData::Json() const {
    if (!m_Parsed) {
        // Set before the attempt, so a document that fails is reported once and later calls return
        // null without parsing or logging again.
        m_Parsed = true;
        const JsonBounds bounds;
        if (auto quick = bounds.ReadWithin(bytes)) {
            m_Json = std::make_shared<nlohmann::json>(std::move(*quick));
            return m_Json.get();
        }
        // Checked before the library's parser sees the text, so a document outside the bounds is
        // never handed to it.
        if (const auto refusal = bounds.Check(bytes)) {
            Debug::LogErrorFormat("{0}: the document is refused unread: {1}.", name, *refusal);
            return nullptr;
        }
        try {
            // A text the quicker reader stops at: the library reads it or says why.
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
            // Replaced in place, so the entry keeps its position, which decides the answer of
            // NameOf when types are shared.
            existing = LoaderType{std::move(typeName), type, std::move(isA), std::move(loader)};
            return;
        }
    }
    types.push_back(LoaderType{std::move(typeName), type, std::move(isA), std::move(loader)});
}

void AssetLoaders::Unregister(std::string_view typeName) {
    std::erase_if(LoaderTypes(), [&](const LoaderType& t) { return t.name == typeName; });
}

void AssetLoaders::SetTypeFamily(TypeFamily family) { Family() = std::move(family); }

bool AssetLoaders::CanLoad(std::string_view typeName) {
    return FindLoaderType(typeName) != nullptr || InFamily(typeName);
}

// With several names for one type, the earliest entry wins. A type that neither the list nor the
// family knows gives an empty string.
std::string AssetLoaders::NameOf(std::type_index type) {
    for (const auto& t : LoaderTypes())
        if (t.type == type) return t.name;
    return Family().nameOf ? Family().nameOf(type) : std::string();
}

// Every object is an "Object" without any lookup. For a registered name the entry's own answer is
// final: a false is not passed on to the family.
bool AssetLoaders::IsA(const Object& object, std::string_view typeName) {
    if (typeName == "Object") return true;
    if (const LoaderType* type = FindLoaderType(typeName)) return type->isA(object);
    return InFamily(typeName) && Family().isA && Family().isA(object, typeName);
}

AssetLoadResult AssetLoaders::Load(const AssetData& data) {
    const LoaderType* type = FindLoaderType(data.typeName);
    const Loader* loader = type ? &type->loader : nullptr;
    // A family name has no entry of its own, so the loader registered under the family's
    // loaderTypeName is used. It still receives the specific name in data.typeName and can tell
    // the types apart.
    if (loader == nullptr && InFamily(data.typeName))
        if (const LoaderType* family = FindLoaderType(Family().loaderTypeName)) loader = &family->loader;
    if (loader == nullptr) {
        Debug::LogErrorFormat("{0}: no loader is registered for the type '{1}'.", data.name, data.typeName);
        return {};
    }
    try {
        return (*loader)(data);  // a loader that makes nothing has logged why
    } catch (const std::exception& e) {
        Debug::LogErrorFormat("{0}: the {1} could not be read: {2}", data.name, data.typeName, e.what());
        return {};
    }
}

// Turns {"sprites": [{"name": "a", "x": 1}, {"x": 2}]} into one record named "a" with the data
// {"x":1}; the second entry is logged and skipped. Order is kept, and repeated names are not
// merged.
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
        // The name is erased from a copy because the iterator found above points into the original
        // sprite and is read again below.
        nlohmann::json data = sprite;
        data.erase("name");
        out.push_back(SubAssetInfo{name->get<std::string>(), "Sprite", data.dump()});
    }
    return out;
}

}  // namespace Engine
