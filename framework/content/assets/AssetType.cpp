/*
 * Builds asset types from registry entries or loader names and gives each the pick function that
 * fits its origin, which Pick then calls through a pointer. Picking returns null for an asset that
 * is not alive.
 */
#include "framework/content/assets/AssetType.h"

#include "engine/content/TypeRegistry.h"

namespace Tamsel::Assets {

AssetType AssetType::FromTypeInfo(const Engine::TypeInfo& info) {
    AssetType type;
    type.m_Type = info.type();
    // Kept as a plain pointer, so the type info must outlive this value and its copies.
    type.m_Info = &info;
    type.m_IsComponent = info.IsComponent();
    // A component is read through its template and found there by PickRegistered; a type that is
    // neither kind keeps an empty loader name.
    if (info.IsComponent())
        type.m_LoaderName = "GameObject";
    else if (info.IsDataAsset())
        type.m_LoaderName = info.name();
    type.m_Pick = &PickRegistered;
    return type;
}

AssetType AssetType::FromLoaderName(std::string_view loaderName) {
    AssetType type;
    type.m_LoaderName = std::string(loaderName);
    type.m_Pick = &PickByLoader;
    return type;
}

std::string AssetType::Name() const {
    if (m_Info) return m_Info->name();
    // FromLoaderName("Texture2D") leaves the C++ type at the base object, so the loader name tells
    // more.
    if (m_Type == std::type_index(typeid(Engine::Object)) && !m_LoaderName.empty()) return m_LoaderName;
    return Engine::TypeRegistry::DisplayName(m_Type);
}

Engine::Object* AssetType::Pick(Engine::Object* asset) const { return m_Pick(asset, *this); }

Engine::Object* AssetType::PickRegistered(Engine::Object* asset, const AssetType& type) {
    if (!Engine::IsAlive(asset)) return nullptr;
    const Engine::TypeInfo& wanted = *type.m_Info;
    auto isA = [&wanted](const Engine::Object& object) {
        const Engine::TypeInfo* actual = Engine::TypeRegistry::Of(object);
        return actual != nullptr && actual->IsA(wanted);
    };
    // The base type accepts any live asset, even one with no registered type.
    if (wanted.type() == std::type_index(typeid(Engine::Object)) || isA(*asset)) return asset;
    if (auto* root = dynamic_cast<Engine::GameObject*>(asset); root && type.m_IsComponent) {
        // The first live match in component order wins.
        for (const auto& component : root->components())
            if (!component->IsDestroyed() && isA(*component)) return component.get();
    }
    return nullptr;
}

Engine::Object* AssetType::PickByLoader(Engine::Object* asset, const AssetType& type) {
    if (!Engine::IsAlive(asset)) return nullptr;
    return Engine::AssetLoaders::IsA(*asset, type.m_LoaderName) ? asset : nullptr;
}

}  // namespace Tamsel::Assets
