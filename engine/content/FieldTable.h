// The serialized fields of a type, declared once. Reading from JSON, writing
// to JSON and copying (Instantiate) all come from this one table, so a type
// that lists its fields gets loading, saving and copying for free.
//
// A worked example. The component declares a static DescribeFields in its
// header, which needs nothing but this header (no JSON):
//
//     class PickupComponent : public Engine::Behaviour {
//     public:
//         float m_Speed = 2.0f;                       // the default is the initializer
//         ePickupKind m_Kind = ePickupKind::Boost;    // enum class with ENGINE_ENUM names
//         Engine::Ref<Engine::Transform> m_Visual;    // an object of the same template
//         std::vector<SpawnPoint> m_Points;           // records with their own DescribeFields
//         std::shared_ptr<PickupSettings> m_Settings; // a data asset by resource path
//
//         static void DescribeFields(Engine::FieldTable<PickupComponent>& f);
//     };
//
// and lists its fields in its .cpp, which includes FieldCodecs.h (the
// codecs and the bodies of this table's members):
//
//     void PickupComponent::DescribeFields(Engine::FieldTable<PickupComponent>& f) {
//         f.Field("m_Speed", &PickupComponent::m_Speed);
//         f.Field("m_Kind", &PickupComponent::m_Kind);
//         f.Field("m_Visual", &PickupComponent::m_Visual);
//         f.Field("m_Points", &PickupComponent::m_Points);
//         f.Field("m_Settings", &PickupComponent::m_Settings);
//     }
//
// and is registered once, in its library's registration function (see
// TypeRegistry.h), with its base, whose fields it inherits:
//
//     Engine::TypeRegistry::Register<PickupComponent, Engine::Behaviour>(
//         "Tamsel.Rallux.GameModes.RaceMode.Pickups.PickupComponent");
//
// A template document then sets it (fields left out keep their defaults):
//
//     {"name": "Pickup", "children": [{"name": "Visual"}],
//      "components": [{"type": "PickupComponent", "fields": {
//          "m_Speed": 3.5, "m_Kind": "Shield",
//          "m_Visual": {"ref": "Visual", "component": "Transform"},
//          "m_Points": [{"m_Offset": [0, 1, 0]}],
//          "m_Settings": {"resource": "Data/PickupSettings"}}}]}
//
// The declarations:
//   f.Field(name, &T::member)               a data member of T or of a base of T
//   f.Property(name, getter, setter)        an accessor pair (member functions or
//                                           callables taking the object)
//   f.Text(name, &T::member, toText, fromText)
//                                           a value stored as text through two
//                                           functions (fromText throws on a bad text)
//   f.Inherit<Base>()                       a record's base record's fields (components
//                                           and data assets inherit through registration)
//   f.Embed(&T::member)                     a record member's fields, beside the type's
//                                           own (not nested in an object of their own)
// The field's type picks its codec (FieldCodecs.h lists them). A name is
// unique within the type and its bases. A field's default is its member
// initializer: the table reads it from a freshly made object (so getters
// must work on an object that belongs to no game object), documents leave
// out what holds its default, and a field a document leaves out keeps it.
// Hooks the engine calls when a type has them: OnBeforeSerialize() before
// the fields are written or copied from, OnAfterDeserialize() after they
// were read or copied into (components, data assets and records alike).
// Only the listed fields are copied by Instantiate; everything else on a
// copy is as a new object has it until Awake.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/FieldCodec.h"

namespace Engine {

template <typename T>
class FieldTable {
public:
    using Reader = std::function<bool(T&, const nlohmann::json&, ReadContext&)>;
    using Writer = std::function<nlohmann::json(const T&, WriteContext&)>;
    using Copier = std::function<void(const T&, T&, CopyContext&)>;

    /// One field: its name and how its value is read, written and copied.
    struct Entry {
        std::string name;
        Reader read;
        Writer write;
        Copier copy;
    };

    // The declarations (see the top of this header); defined in FieldCodecs.h.
    template <typename V, typename C>
    requires std::is_base_of_v<C, T> FieldTable& Field(std::string name, V C::*member);

    template <typename Getter, typename Setter>
    FieldTable& Property(std::string name, Getter getter, Setter setter);

    template <typename V, typename C, typename ToText, typename FromText>
    requires std::is_base_of_v<C, T> FieldTable& Text(std::string name, V C::*member, ToText toText, FromText fromText);

    /// Takes in the fields of a base record, before this type's own.
    template <typename B>
        requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    FieldTable& Inherit();

    /// Takes in the fields of a record member as fields of this type, under
    /// their own names: a record that several types keep whole.
    template <typename R, typename C>
        requires(std::is_base_of_v<C, T>&& HasDescribeFields<R>)
    FieldTable& Embed(R C::*member);

    const std::vector<Entry>& entries() const { return m_Entries; }

    const Entry* Find(std::string_view name) const {
        for (const auto& entry : m_Entries)
            if (entry.name == name) return &entry;
        return nullptr;
    }

    /// Reads the fields a JSON object sets (the others keep their values);
    /// keys that name no field are reported.
    void Read(T& object, const nlohmann::json& fields, ReadContext& context) const;

    /// The fields as a JSON object; with `defaults`, those equal to it are left out.
    nlohmann::json Write(const T& object, WriteContext& context, const nlohmann::json* defaults) const;

    void Copy(const T& from, T& to, CopyContext& context) const;

    /// The table T declares in DescribeFields (empty when it declares none).
    static const FieldTable& Get() {
        static const FieldTable s_Table = [] {
            FieldTable table;
            if constexpr (HasDescribeFields<T>) T::DescribeFields(table);
            return table;
        }();
        return s_Table;
    }

private:
    void Add(Entry entry);

    std::vector<Entry> m_Entries;
};

}  // namespace Engine
