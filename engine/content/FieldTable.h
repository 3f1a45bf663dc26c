// The serialized fields of a type, declared once. Reading from JSON, writing
// to JSON and copying (Instantiate) all come from this one table, so a type
// that lists its fields gets loading, saving and copying for free.
//
// A worked example. The component lists its fields in a static
// DescribeFields (in the header, or in the .cpp when a referenced type is
// only forward-declared in the header):
//
//     class PickupComponent : public Engine::Behaviour {
//     public:
//         float m_Speed = 2.0f;                       // the default is the initializer
//         ePickupKind m_Kind = ePickupKind::Boost;    // enum class with ENGINE_ENUM names
//         Engine::Ref<Engine::Transform> m_Visual;    // an object of the same template
//         std::vector<SpawnPoint> m_Points;           // records with their own DescribeFields
//         std::shared_ptr<PickupSettings> m_Settings; // a data asset by resource path
//
//         static void DescribeFields(Engine::FieldTable<PickupComponent>& f) {
//             f.Field("m_Speed", &PickupComponent::m_Speed);
//             f.Field("m_Kind", &PickupComponent::m_Kind);
//             f.Field("m_Visual", &PickupComponent::m_Visual);
//             f.Field("m_Points", &PickupComponent::m_Points);
//             f.Field("m_Settings", &PickupComponent::m_Settings);
//         }
//     };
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
// The field's type picks its codec (FieldCodec.h lists them). A name is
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
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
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

    template <typename V, typename C>
        requires std::is_base_of_v<C, T>
    FieldTable& Field(std::string name, V C::*member) {
        static_assert(Serializable<V>, "this field's type has no serialization (see FieldCodec.h)");
        Add({std::move(name),
             [member](T& object, const nlohmann::json& json, ReadContext& context) {
                 return FieldCodec<V>::Read(json, object.*member, context);
             },
             [member](const T& object, WriteContext& context) { return FieldCodec<V>::Write(object.*member, context); },
             [member](const T& from, T& to, CopyContext& context) {
                 FieldCodec<V>::Copy(from.*member, to.*member, context);
             }});
        return *this;
    }

    template <typename Getter, typename Setter>
    FieldTable& Property(std::string name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        static_assert(Serializable<V>, "this property's type has no serialization (see FieldCodec.h)");
        Add({std::move(name),
             [getter, setter](T& object, const nlohmann::json& json, ReadContext& context) {
                 V value = std::invoke(getter, std::as_const(object));
                 if (!FieldCodec<V>::Read(json, value, context)) return false;
                 std::invoke(setter, object, std::move(value));
                 return true;
             },
             [getter](const T& object, WriteContext& context) {
                 return FieldCodec<V>::Write(std::invoke(getter, object), context);
             },
             [getter, setter](const T& from, T& to, CopyContext& context) {
                 if constexpr (FieldCodec<V>::kPlain) {
                     std::invoke(setter, to, std::invoke(getter, from));
                 } else {
                     V value{};
                     FieldCodec<V>::Copy(std::invoke(getter, from), value, context);
                     std::invoke(setter, to, std::move(value));
                 }
             }});
        return *this;
    }

    template <typename V, typename C, typename ToText, typename FromText>
        requires std::is_base_of_v<C, T>
    FieldTable& Text(std::string name, V C::*member, ToText toText, FromText fromText) {
        Add({std::move(name),
             [member, fromText](T& object, const nlohmann::json& json, ReadContext& context) {
                 if (!json.is_string()) {
                     FieldCodecs::ReportWrongType(context, "a string", json);
                     return false;
                 }
                 const auto& text = json.get_ref<const std::string&>();
                 try {
                     object.*member = std::invoke(fromText, std::string_view(text));
                     return true;
                 } catch (const std::exception& e) {
                     context.Report(eContentIssue::WrongValue, Quote(text) + " is not a valid value: " + e.what());
                     return false;
                 }
             },
             [member, toText](const T& object, WriteContext&) {
                 return nlohmann::json(std::string(std::invoke(toText, object.*member)));
             },
             [member](const T& from, T& to, CopyContext&) { to.*member = from.*member; }});
        return *this;
    }

    /// Takes in the fields of a base record, before this type's own.
    template <typename B>
        requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    FieldTable& Inherit() {
        for (const auto& base : FieldTable<B>::Get().entries()) {
            const auto* entry = &base;  // tables live for the whole run
            Add({entry->name,
                 [entry](T& object, const nlohmann::json& json, ReadContext& context) {
                     return entry->read(static_cast<B&>(object), json, context);
                 },
                 [entry](const T& object, WriteContext& context) {
                     return entry->write(static_cast<const B&>(object), context);
                 },
                 [entry](const T& from, T& to, CopyContext& context) {
                     entry->copy(static_cast<const B&>(from), static_cast<B&>(to), context);
                 }});
        }
        return *this;
    }

    const std::vector<Entry>& entries() const { return m_Entries; }

    const Entry* Find(std::string_view name) const {
        for (const auto& entry : m_Entries)
            if (entry.name == name) return &entry;
        return nullptr;
    }

    /// Reads the fields a JSON object sets (the others keep their values);
    /// keys that name no field are reported.
    void Read(T& object, const nlohmann::json& fields, ReadContext& context) const {
        for (const auto& entry : m_Entries) {
            auto it = fields.find(entry.name);
            if (it == fields.end()) continue;
            auto place = context.AtField(entry.name);
            entry.read(object, *it, context);
        }
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (Find(it.key()) == nullptr) {
                auto place = context.AtField(it.key());
                context.Report(eContentIssue::UnknownField, "no such field");
            }
    }

    /// The fields as a JSON object; with `defaults`, those equal to it are left out.
    nlohmann::json Write(const T& object, WriteContext& context, const nlohmann::json* defaults) const {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& entry : m_Entries) {
            nlohmann::json value = entry.write(object, context);
            if (defaults != nullptr) {
                auto it = defaults->find(entry.name);
                if (it != defaults->end() && *it == value) continue;
            }
            out[entry.name] = std::move(value);
        }
        return out;
    }

    void Copy(const T& from, T& to, CopyContext& context) const {
        for (const auto& entry : m_Entries) entry.copy(from, to, context);
    }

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
    void Add(Entry entry) {
        if (entry.name.empty()) {
            Debug::LogError("Content: a serialized field needs a name; the field was left out.");
            return;
        }
        if (Find(entry.name) != nullptr) {
            Debug::LogError(Tamsel::Format("Content: the field '{0}' of {1} is declared twice; the second was left out.",
                                           entry.name, FieldCodecs::TypeName(typeid(T))));
            return;
        }
        m_Entries.push_back(std::move(entry));
    }

    std::vector<Entry> m_Entries;
};

/// Records: plain classes and structs with their own DescribeFields, stored
/// as a JSON object of their fields.
template <typename V>
    requires(HasDescribeFields<V> && !HasTextCodec<V> && !std::is_base_of_v<Object, V>)
struct FieldCodec<V> {
    static constexpr bool kPlain = false;

    static bool Read(const nlohmann::json& json, V& out, ReadContext& context) {
        if (!json.is_object()) {
            FieldCodecs::ReportWrongType(context, "an object", json);
            return false;
        }
        FieldTable<V>::Get().Read(out, json, context);
        if constexpr (HasAfterLoad<V>) out.OnAfterDeserialize();
        return true;
    }

    static nlohmann::json Write(const V& value, WriteContext& context) {
        if constexpr (HasBeforeSave<V>) const_cast<V&>(value).OnBeforeSerialize();
        return FieldTable<V>::Get().Write(value, context, context.omitDefaults() ? &Defaults() : nullptr);
    }

    static void Copy(const V& from, V& to, CopyContext& context) {
        if constexpr (HasBeforeSave<V>) const_cast<V&>(from).OnBeforeSerialize();
        FieldTable<V>::Get().Copy(from, to, context);
        if constexpr (HasAfterLoad<V>) to.OnAfterDeserialize();
    }

    /// The fields of a newly made record.
    static const nlohmann::json& Defaults() {
        static const nlohmann::json s_Defaults = [] {
            V value{};
            WriteContext context("", {}, false, false);
            return FieldTable<V>::Get().Write(value, context, nullptr);
        }();
        return s_Defaults;
    }
};

}  // namespace Engine
