// The type an asset is asked for, as the handles and sources carry it: the
// C++ type of a typed handle, or a type named in data (a dependency list)
// and resolved through the engine's registries. It says which of the
// engine's loaders reads the asset ("GameObject" for templates and for
// component types, a data asset's registered name, "Texture2D", ...; none
// for the base object type, which takes whatever the resource is) and picks
// the object of the type out of what was loaded.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/AssetLoaders.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Engine {
class TypeInfo;
}

namespace Tamsel::Assets {

class AssetType {
public:
    /// The base object type: any asset.
    AssetType() = default;

    /// The C++ type T.
    template <typename T>
    static AssetType Of() {
        static_assert(std::is_base_of_v<Engine::Object, T>, "assets are engine objects");
        AssetType type;
        type.m_Type = std::type_index(typeid(T));
        type.m_Pick = &PickTyped<T>;
        if constexpr (!std::is_same_v<T, Engine::Object>) type.m_LoaderName = Engine::AssetLoaders::NameOf<T>();
        type.m_IsComponent = std::is_base_of_v<Engine::Component, T>;
        return type;
    }
    /// A registered component or data-asset type of the content model.
    static AssetType FromTypeInfo(const Engine::TypeInfo& info);
    /// A type one of the engine's asset loaders reads ("GameObject", "Texture2D", ...).
    static AssetType FromLoaderName(std::string_view loaderName);

    /// The full name of the type (for messages).
    std::string Name() const;
    /// The loader that reads the asset; empty for the base object type.
    const std::string& LoaderName() const { return m_LoaderName; }
    bool IsComponent() const { return m_IsComponent; }
    /// The C++ type (the base object type for a type named in data that has none of its own).
    std::type_index CppType() const { return m_Type; }

    /// The object of this type in what was loaded: the asset itself when it
    /// is one, the template's component of the type when the type is a
    /// component type, else null.
    Engine::Object* Pick(Engine::Object* asset) const;

    friend bool operator==(const AssetType& a, const AssetType& b) {
        return a.m_Type == b.m_Type && a.m_Info == b.m_Info && a.m_LoaderName == b.m_LoaderName;
    }

private:
    template <typename T>
    static Engine::Object* PickTyped(Engine::Object* asset, const AssetType&) {
        if (!Engine::IsAlive(asset)) return nullptr;
        if (auto* typed = dynamic_cast<T*>(asset)) return typed;
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            if (auto* root = dynamic_cast<Engine::GameObject*>(asset)) return root->GetComponent<T>();
        }
        return nullptr;
    }
    static Engine::Object* PickRegistered(Engine::Object* asset, const AssetType& type);
    static Engine::Object* PickByLoader(Engine::Object* asset, const AssetType& type);

    std::type_index m_Type = std::type_index(typeid(Engine::Object));
    const Engine::TypeInfo* m_Info = nullptr;  // a type named in data, from the content model's registry
    std::string m_LoaderName;                  // the engine loader's type name
    bool m_IsComponent = false;
    Engine::Object* (*m_Pick)(Engine::Object*, const AssetType&) = &PickTyped<Engine::Object>;
};

}  // namespace Tamsel::Assets
