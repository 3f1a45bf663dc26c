// The registry of the types that documents name: components and data assets,
// each registered once by its type name with its base type, a factory and
// its field table (FieldTable.h). Documents find a type by the name it was
// registered under or by the last part of a namespaced name
// ("Tamsel.Rallux.GameModes.RaceMode.Pickups.PickupComponent" and
// "PickupComponent" are the same type when no other type ends that way).
//
// Registration is explicit: each library has one function that registers
// all of its types, after calling those of the libraries it stands on (the
// content model's bases are Engine::RegisterContentTypes in ContentTypes.h;
// every engine library's together are Engine::RegisterEngineTypes in
// engine/runtime/EngineTypes.h, called by Application::Initialize), and the
// app calls these functions at start-up, before any document is read.
// Registering from static initialisers is avoided on purpose: the linker
// leaves out an object file of a static library that nothing references, and
// a component that only content documents name would silently be unknown.
//
//     void RegisterRacingTypes() {
//         using Engine::TypeRegistry;
//         TypeRegistry::Register<PickupComponent, Engine::Behaviour>(
//             "Tamsel.Rallux.GameModes.RaceMode.Pickups.PickupComponent");
//         TypeRegistry::Register<RaceSettings, Engine::DataAsset>("RaceSettings");
//     }
//
// A type's fields are its base's (which must be registered as well) followed
// by its own. Registering a type again is harmless; doing so under another
// name adds that name. Registrations last for the whole run (an engine reset
// keeps them); tests take a snapshot before they register and restore it
// after, which forgets every type and name registered in between.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTable.h"
#include "engine/content/SerializationContext.h"

namespace Engine {

/// Registration options.
enum class eTypeFlags : unsigned {
    None = 0,
    NoFactory = 1,  // documents cannot create it (abstract bases, the transform)
};

/// One serialized field of a registered type, over the engine object.
struct ObjectField {
    std::string name;
    std::function<bool(Object&, const nlohmann::json&, ReadContext&)> read;
    std::function<nlohmann::json(const Object&, WriteContext&)> write;
    std::function<void(const Object&, Object&, CopyContext&)> copy;
};

/// What the registry knows of one type.
class TypeInfo {
public:
    /// What a registration hands over.
    struct Definition {
        std::string name;
        std::type_index type = typeid(void);
        std::type_index baseType = typeid(void);  // void for the root type
        bool isComponent = false;
        bool isDataAsset = false;
        std::function<std::unique_ptr<Object>()> create;     // null without a factory
        std::function<std::unique_ptr<Object>()> prototype;  // a fresh instance for the defaults
        std::function<std::vector<ObjectField>()> ownFields;
        void (*beforeSave)(Object&) = nullptr;
        void (*afterLoad)(Object&) = nullptr;
    };

    explicit TypeInfo(Definition definition);

    /// The name it was first registered under (what documents are written with).
    const std::string& name() const { return m_Definition.name; }
    /// The last part of the name.
    std::string_view shortName() const;
    std::type_index type() const { return m_Definition.type; }
    /// The registered base, or null for the root type or an unregistered base.
    const TypeInfo* base() const;
    /// True for this type and every type derived from it.
    bool IsA(const TypeInfo& other) const;
    bool IsComponent() const { return m_Definition.isComponent; }
    bool IsDataAsset() const { return m_Definition.isDataAsset; }
    bool CanCreate() const { return static_cast<bool>(m_Definition.create); }
    /// A new instance (null without a factory).
    std::unique_ptr<Object> Create() const;

    /// Every field, the base's first.
    const std::vector<const ObjectField*>& fields() const;
    const ObjectField* FindField(std::string_view name) const;

    /// Reads the fields a JSON object sets; keys naming no field are
    /// reported. Then the after-load hook.
    void ReadFields(Object& object, const nlohmann::json& fields, ReadContext& context) const;
    /// The before-save hook, then the fields as a JSON object (those that
    /// hold their default left out when the context says so).
    nlohmann::json WriteFields(const Object& object, WriteContext& context) const;
    /// The before-save hook on `from`, every field copied, then the
    /// after-load hook on `to`.
    void CopyFields(const Object& from, Object& to, CopyContext& context) const;
    void BeforeSave(const Object& object) const;
    void AfterLoad(Object& object) const;
    /// The fields of a new instance (empty when none can be made).
    const nlohmann::json& DefaultFields() const;
    /// Puts every field back to its default, without hooks (an unloaded
    /// asset lets go of what it holds, so assets that hold each other go).
    void ClearFields(Object& object) const;

private:
    Definition m_Definition;
    mutable const TypeInfo* m_Base = nullptr;
    mutable bool m_BaseResolved = false;
    mutable bool m_FieldsBuilt = false;
    mutable bool m_OwnFieldsBuilt = false;
    mutable std::vector<ObjectField> m_OwnFields;  // built once: their addresses are kept
    mutable std::vector<const ObjectField*> m_Fields;
    mutable bool m_DefaultsBuilt = false;
    mutable std::shared_ptr<const nlohmann::json> m_Defaults;

    friend class TypeRegistry;
    void Invalidate() const;
};

class TypeRegistry {
public:
    /// Registers T (derived from Base; Base = void only for the root) under
    /// `name`, with the fields of T::DescribeFields.
    template <typename T, typename Base>
    static const TypeInfo& Register(std::string name, eTypeFlags flags = eTypeFlags::None) {
        return Add(MakeDefinition<T, Base>(std::move(name), flags, &FieldTable<T>::Get));
    }
    /// The same with the fields given by a function (for types that cannot
    /// have a DescribeFields of their own).
    template <typename T, typename Base>
    static const TypeInfo& Register(std::string name, void (*describe)(FieldTable<T>&),
                                    eTypeFlags flags = eTypeFlags::None) {
        return Add(MakeDefinition<T, Base>(std::move(name), flags, [describe]() -> const FieldTable<T>& {
            static const FieldTable<T> s_Table = [describe] {
                FieldTable<T> table;
                describe(table);
                return table;
            }();
            return s_Table;
        }));
    }

    /// The type a document names: the registered name, or the last part of a
    /// namespaced name when only one type has it. Null when none (or several)
    /// match; `why` then says which.
    static const TypeInfo* Find(std::string_view name, std::string* why = nullptr);
    static const TypeInfo* Find(std::type_index type);
    template <typename T>
    static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
    }
    /// The registered type of an object (its most derived type), or null.
    static const TypeInfo* Of(const Object& object);
    /// Whether the type named `typeName` is, or derives from, `baseName`.
    static bool IsA(std::string_view typeName, std::string_view baseName);
    static std::vector<const TypeInfo*> All();
    /// The registered name of a C++ type, or its demangled C++ name.
    static std::string DisplayName(std::type_index type);

    /// How many types and names were registered at one moment.
    struct Snapshot {
        std::size_t types = 0;
        std::size_t names = 0;
    };
    static Snapshot TakeSnapshot();
    /// Forgets every type and name registered since the snapshot (types
    /// registered before it keep the names they had then). What was handed
    /// out of a forgotten type stays valid: the type is kept aside, and
    /// comes back when it is registered again under the same name and base.
    static void Restore(const Snapshot& snapshot);

private:
    template <typename T, typename Base, typename TableGetter>
    static TypeInfo::Definition MakeDefinition(std::string name, eTypeFlags flags, TableGetter table) {
        static_assert(std::is_base_of_v<Object, T>, "registered types are engine objects");
        static_assert(std::is_void_v<Base> || (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>),
                      "the base must be a base class of the type");
        TypeInfo::Definition d;
        d.name = std::move(name);
        d.type = typeid(T);
        d.baseType = typeid(Base);
        d.isComponent = std::is_base_of_v<Component, T>;
        d.isDataAsset = std::is_base_of_v<DataAsset, T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            d.prototype = [] {
                if constexpr (std::is_base_of_v<Component, T>)
                    return std::unique_ptr<Object>(MakeComponent<T>());
                else
                    return std::unique_ptr<Object>(std::make_unique<T>());
            };
            if ((static_cast<unsigned>(flags) & static_cast<unsigned>(eTypeFlags::NoFactory)) == 0)
                d.create = d.prototype;
        }
        d.ownFields = [table] {
            std::vector<ObjectField> out;
            for (const auto& field : table().entries()) {
                const auto* entry = &field;  // tables live for the whole run
                out.push_back({entry->name,
                               [entry](Object& object, const nlohmann::json& json, ReadContext& context) {
                                   return entry->read(static_cast<T&>(object), json, context);
                               },
                               [entry](const Object& object, WriteContext& context) {
                                   return entry->write(static_cast<const T&>(object), context);
                               },
                               [entry](const Object& from, Object& to, CopyContext& context) {
                                   entry->copy(static_cast<const T&>(from), static_cast<T&>(to), context);
                               }});
            }
            return out;
        };
        if constexpr (HasBeforeSave<T>)
            d.beforeSave = [](Object& object) { static_cast<T&>(object).OnBeforeSerialize(); };
        if constexpr (HasAfterLoad<T>)
            d.afterLoad = [](Object& object) { static_cast<T&>(object).OnAfterDeserialize(); };
        return d;
    }

    static const TypeInfo& Add(TypeInfo::Definition definition);
};

}  // namespace Engine
