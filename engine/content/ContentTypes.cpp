/*
 * Registers the object bases and tells the asset loaders how to obtain templates and data assets.
 * A load with a resource path goes to Content's load calls; without one, the supplied JSON is
 * built on the spot, and with neither the result is empty. The type family callbacks consult the
 * registry, so registered data-asset types are served by the DataAsset loader under their own
 * names.
 */
#include "engine/content/ContentTypes.h"

#include <memory>
#include <string>

#include "engine/AssetLoaders.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

namespace {

void DescribeTransform(FieldTable<Transform>& f) {
    f.Property("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    f.Property("localRotation", &Transform::localRotation, &Transform::setLocalRotation);
    f.Property("localScale", &Transform::localScale, &Transform::setLocalScale);
}

void DescribeBehaviour(FieldTable<Behaviour>& f) { f.Property("enabled", &Behaviour::enabled, &Behaviour::setEnabled); }

AssetLoadResult LoadTemplateAsset(const AssetData& data) {
    if (!data.resourcePath.empty()) {
        // The content cache owns built-in templates: handed out without ownership.
        GameObject* root = Content::LoadTemplate(data.resourcePath);
        // The aliasing constructor pairs an empty owner with the raw pointer, so dropping the last
        // copy deletes nothing and the pointer is good only while the cache keeps the root. A
        // missing template gives a null asset.
        return AssetLoadResult{root ? std::shared_ptr<Object>(std::shared_ptr<Object>(), root) : nullptr, {}};
    }
    const nlohmann::json* json = data.Json();
    if (json == nullptr) return {};
    std::unique_ptr<GameObject> root = Content::BuildTemplate(*json, data.name);
    // A tree built from JSON belongs to this call alone, so the result takes ownership and the
    // last shared pointer frees it.
    return AssetLoadResult{std::shared_ptr<GameObject>(std::move(root)), {}};
}

AssetLoadResult LoadDataAsset(const AssetData& data) {
    // The family name itself asks for no particular type, hence null; a narrower registered name
    // is passed on as the type to expect.
    const TypeInfo* expected = data.typeName == "DataAsset" ? nullptr : TypeRegistry::Find(data.typeName);
    if (!data.resourcePath.empty())
        return AssetLoadResult{std::static_pointer_cast<Object>(Content::LoadAsset(data.resourcePath, expected)), {}};
    const nlohmann::json* json = data.Json();
    if (json == nullptr) return {};
    return AssetLoadResult{std::static_pointer_cast<Object>(Content::BuildAsset(*json, data.name, expected)), {}};
}

// A data-asset type known by its registered name.
const TypeInfo* DataAssetType(std::string_view typeName) {
    // A registered name that is no data asset, such as "Transform", gives null just like an
    // unknown one.
    const TypeInfo* info = TypeRegistry::Find(typeName);
    return info && info->IsDataAsset() ? info : nullptr;
}

}  // namespace

void RegisterContentTypes() {
    // Keyed by this function's own address: the first call registers, later ones return at once.
    if (!Engine::FirstRegistration(&RegisterContentTypes)) return;  // reached from every library above
    TypeRegistry::Register<Object, void>("Object", eTypeFlags::NoFactory);
    TypeRegistry::Register<Component, Object>("Component", eTypeFlags::NoFactory);
    TypeRegistry::Register<Behaviour, Component>("Behaviour", &DescribeBehaviour, eTypeFlags::NoFactory);
    // Every object has exactly one transform, set by the object's "transform" key.
    TypeRegistry::Register<Transform, Component>("Transform", &DescribeTransform, eTypeFlags::NoFactory);
    TypeRegistry::Register<DataAsset, Object>("DataAsset", eTypeFlags::NoFactory);

    AssetLoaders::Register<GameObject>("GameObject", &LoadTemplateAsset);
    AssetLoaders::Register<DataAsset>("DataAsset", &LoadDataAsset);
    AssetLoaders::SetTypeFamily({
        "DataAsset",
        [](std::string_view typeName) { return DataAssetType(typeName) != nullptr; },
        [](std::type_index type) {
            const TypeInfo* info = TypeRegistry::Find(type);
            // An empty name means the type is outside the family.
            return info && info->IsDataAsset() ? info->name() : std::string();
        },
        [](const Object& object, std::string_view typeName) {
            const TypeInfo* wanted = DataAssetType(typeName);
            const TypeInfo* actual = TypeRegistry::Of(object);
            // A derived asset satisfies a request for its base, but a base asset fails a request
            // for the derived type.
            return wanted != nullptr && actual != nullptr && actual->IsA(*wanted);
        },
    });
}

}  // namespace Engine
