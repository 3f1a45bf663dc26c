// The field codecs and the bodies of the field table's members, with the
// whole JSON library. Included by the files that describe field tables and
// register types (the *Types.cpp registration files and the .cpp files with
// DescribeFields bodies) and by the content code that reads and writes
// documents; headers include FieldTable.h and FieldCodec.h, which need no JSON.
//
// The codecs of the engine's own value types:
//
//   bool, integers, float, double           JSON booleans and numbers (a float
//                                           that is not finite: "Infinity",
//                                           "-Infinity" or "NaN")
//   std::string                             a string (null reads as "")
//   enum class with a name table            the member's name; a number is read too
//   other enums                             the number
//   Vector2/3/4, Vector2Int/3Int            [x, y(, z(, w))]
//   Quaternion                              [x, y, z, w], or Euler angles [x, y, z]
//   Color [r, g, b(, a)], Color32 [r, g, b, a], Rect/RectInt [x, y, width, height],
//   Bounds {"center", "size"}, BoundsInt {"position", "size"}, LayerMask (its
//   number), Matrix4x4 (16 numbers, column by column), AnimationCurve
//   {"keys": [[time, value, in, out], ...], "preWrapMode", "postWrapMode"},
//   Gradient {"colorKeys": [[r, g, b, time], ...], "alphaKeys": [[alpha, time], ...], "mode"}
//   std::vector<V>, std::array<V, N>        a list
//   std::optional<V>                        null or the value
//   records (a class with DescribeFields)   an object of its fields
//   Ref<GameObject or component>            a reference inside the document or
//                                           to a template resource (see ReadContext)
//   Ref<data asset>, shared_ptr<data asset> {"resource": path}
//   types with a TextCodec                  a string (TypeSafeEnum values)
//
// Types of other layers add theirs as FieldCodec.h says.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/FieldTable.h"
#include "engine/content/SerializationContext.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Gradient.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace Engine {

/// Shared pieces of the codecs.
namespace FieldCodecs {
/// "a string", "a number", "an object", ... for messages.
std::string_view KindOf(const nlohmann::json& value);
/// Reports "expected <expected>, found <kind of value>".
void ReportWrongType(ReadContext& context, std::string_view expected, const nlohmann::json& value);
/// A float as the shortest decimal that reads back to it (strings for infinities and NaN).
nlohmann::json FloatToJson(float value);
// Gives an integer for whole values below 9.0e15 in size, and the same strings as FloatToJson for
// infinities and NaN.
nlohmann::json DoubleToJson(double value);
// Returns true with `out` set, or false after reporting the problem with `out` unchanged.
bool ReadDouble(const nlohmann::json& value, double& out, ReadContext& context);
// Reads a whole number within `min` to `max`. On success isUnsigned tells which of the two outputs
// holds it; on failure the problem has been reported and none of the three is set.
bool ReadInteger(const nlohmann::json& value, std::int64_t min, std::uint64_t max, std::int64_t& signedOut,
                 std::uint64_t& unsignedOut, bool& isUnsigned, ReadContext& context);
/// A readable name of a C++ type ("Engine::WrapMode").
std::string TypeName(std::type_index type);
}  // namespace FieldCodecs

// Strict on purpose of type: only the JSON values true and false are taken, so 0, 1 and "true" are
// reported.
template <>
struct FieldCodec<bool> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, bool& out, ReadContext& context) {
        if (!json.is_boolean()) {
            FieldCodecs::ReportWrongType(context, "true or false", json);
            return false;
        }
        out = json.get<bool>();
        return true;
    }
    static nlohmann::json Write(const bool& value, WriteContext&) { return value; }
    static void Copy(const bool& from, bool& to, CopyContext&) { to = from; }
};

// One codec for the integer types of every size. bool counts as integral in C++ and is excluded
// here, because it is stored as true or false by the codec above.
template <typename V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
struct FieldCodec<V> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, V& out, ReadContext& context) {
        std::int64_t s = 0;
        std::uint64_t u = 0;
        bool isUnsigned = false;
        // The lower bound is kept signed and the upper one unsigned, so that both ends of the
        // 64-bit types fit. For int8 they are -128 and 127, for uint32 they are 0 and 4294967295.
        constexpr auto kMin = static_cast<std::int64_t>(std::numeric_limits<V>::min());
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<V>::max());
        if (!FieldCodecs::ReadInteger(json, kMin, kMax, s, u, isUnsigned, context)) return false;
        // The value has been checked against the limits of V, so narrowing keeps it intact. `out`
        // is assigned only here, after success.
        out = isUnsigned ? static_cast<V>(u) : static_cast<V>(s);
        return true;
    }
    static nlohmann::json Write(const V& value, WriteContext&) { return value; }
    static void Copy(const V& from, V& to, CopyContext&) { to = from; }
};

// Values pass through double in both directions, so a type wider than double keeps only double
// precision.
template <typename V>
    requires std::is_floating_point_v<V>
struct FieldCodec<V> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, V& out, ReadContext& context) {
        double value = 0.0;
        if (!FieldCodecs::ReadDouble(json, value, context)) return false;
        // Rounds to the nearest float, which undoes the shortening in FloatToJson: the stored 0.1
        // becomes 0.1f again.
        out = static_cast<V>(value);
        return true;
    }
    static nlohmann::json Write(const V& value, WriteContext&) {
        // Only float needs the shortest-decimal treatment; the double path would write the digits
        // that widening adds.
        if constexpr (std::is_same_v<V, float>)
            return FieldCodecs::FloatToJson(value);
        else
            return FieldCodecs::DoubleToJson(static_cast<double>(value));
    }
    static void Copy(const V& from, V& to, CopyContext&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::string& out, ReadContext& context) {
        // Null counts as an empty string and succeeds, whereas numbers and booleans are refused
        // and not turned into text.
        if (json.is_null()) {
            out.clear();
            return true;
        }
        if (!json.is_string()) {
            FieldCodecs::ReportWrongType(context, "a string", json);
            return false;
        }
        out = json.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const std::string& value, WriteContext&) { return value; }
    static void Copy(const std::string& from, std::string& to, CopyContext&) { to = from; }
};

// An enum that has a TextCodec is excluded, since otherwise this codec and the text one would both
// match and the choice would be ambiguous.
template <typename V>
    requires(std::is_enum_v<V> && !HasTextCodec<V>)
struct FieldCodec<V> {
    static constexpr bool kPlain = true;
    using Underlying = std::underlying_type_t<V>;
    static bool Read(const nlohmann::json& json, V& out, ReadContext& context) {
        if constexpr (NamedEnum<V>) {
            if (json.is_string()) {
                const auto& text = json.get_ref<const std::string&>();
                if (auto value = EnumTryParse<V>(text)) {
                    out = *value;
                    return true;
                }
                // Collects the valid names for the message, so a bad GradientMode is answered with
                // (Blend, Fixed).
                std::string names;
                for (const auto& entry : EnumEntries<V>())
                    names += (names.empty() ? "" : ", ") + std::string(entry.Name);
                context.Report(eContentIssue::WrongValue, Quote(text) + " is not a value of " +
                                                              FieldCodecs::TypeName(typeid(V)) + " (" + names + ")");
                return false;
            }
        }
        // Open to named and unnamed enums alike. The underlying type's codec checks the range, but
        // the number is not compared with the name table, so a value without a name is accepted.
        if (json.is_number()) {
            Underlying number{};
            if (!FieldCodec<Underlying>::Read(json, number, context)) return false;
            out = static_cast<V>(number);
            return true;
        }
        FieldCodecs::ReportWrongType(context, NamedEnum<V> ? "a value name or number" : "a number", json);
        return false;
    }
    static nlohmann::json Write(const V& value, WriteContext&) {
        if constexpr (NamedEnum<V>) {
            // A value missing from the name table falls through to its number, which Read accepts,
            // so it survives saving and loading.
            if (std::string_view name = EnumName(value); !name.empty()) return std::string(name);
        }
        return static_cast<Underlying>(value);
    }
    static void Copy(const V& from, V& to, CopyContext&) { to = from; }
};

// Stores the value as one string and leaves its format to the type's TextCodec. Null is refused
// here, unlike for std::string, because an empty text need not be a valid value.
template <typename V>
    requires HasTextCodec<V>
struct FieldCodec<V> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, V& out, ReadContext& context) {
        if (!json.is_string()) {
            FieldCodecs::ReportWrongType(context, "a string", json);
            return false;
        }
        const auto& text = json.get_ref<const std::string&>();
        try {
            // FromText signals bad text by throwing. The exception arrives before the assignment,
            // so `out` keeps its value, and the handler turns it into a report that includes the
            // exception's own message. Only exceptions derived from std::exception are caught.
            out = TextCodec<V>::FromText(text);
            return true;
        } catch (const std::exception& e) {
            context.Report(eContentIssue::WrongValue,
                           Quote(text) + " is not a valid " + FieldCodecs::TypeName(typeid(V)) + ": " + e.what());
            return false;
        }
    }
    static nlohmann::json Write(const V& value, WriteContext&) { return std::string(TextCodec<V>::ToText(value)); }
    static void Copy(const V& from, V& to, CopyContext&) { to = from; }
};

/// Engine value types: read and written in the .cpp, copied by assignment.
#define ENGINE_VALUE_FIELD_CODEC_(Type)                                                \
    template <>                                                                        \
    struct FieldCodec<Type> {                                                          \
        static constexpr bool kPlain = true;                                           \
        static bool Read(const nlohmann::json& json, Type& out, ReadContext& context); \
        static nlohmann::json Write(const Type& value, WriteContext& context);         \
        static void Copy(const Type& from, Type& to, CopyContext&) { to = from; }      \
    };
// These lines only declare Read and Write; the bodies are in FieldCodec.cpp. A type added here
// without them compiles and then fails at link time wherever it is used.
ENGINE_VALUE_FIELD_CODEC_(Vector2)
ENGINE_VALUE_FIELD_CODEC_(Vector3)
ENGINE_VALUE_FIELD_CODEC_(Vector4)
ENGINE_VALUE_FIELD_CODEC_(Vector2Int)
ENGINE_VALUE_FIELD_CODEC_(Vector3Int)
ENGINE_VALUE_FIELD_CODEC_(Quaternion)
ENGINE_VALUE_FIELD_CODEC_(Color)
ENGINE_VALUE_FIELD_CODEC_(Color32)
ENGINE_VALUE_FIELD_CODEC_(Rect)
ENGINE_VALUE_FIELD_CODEC_(RectInt)
ENGINE_VALUE_FIELD_CODEC_(Bounds)
ENGINE_VALUE_FIELD_CODEC_(BoundsInt)
ENGINE_VALUE_FIELD_CODEC_(LayerMask)
ENGINE_VALUE_FIELD_CODEC_(Matrix4x4)
ENGINE_VALUE_FIELD_CODEC_(AnimationCurve)
ENGINE_VALUE_FIELD_CODEC_(Gradient)
#undef ENGINE_VALUE_FIELD_CODEC_

template <typename E, typename A>
struct FieldCodec<std::vector<E, A>> {
    // Stops with a readable message at the list itself, ahead of the longer errors that a missing
    // element codec would cause further down.
    static_assert(Serializable<E>, "the list's element type has no serialization");
    // A list is as plain as its elements: a list of int is copied by assignment, while a list of
    // Ref must go through Copy so that each reference is remapped.
    static constexpr bool kPlain = FieldCodec<E>::kPlain;
    // Replaces the list as a whole, with null meaning empty. Elements that cannot be read are
    // reported and dropped while the call still succeeds, so [1, "x", 3] read as a list of int
    // gives 1 and 3, and later entries move up.
    static bool Read(const nlohmann::json& json, std::vector<E, A>& out, ReadContext& context) {
        if (json.is_null()) {
            out.clear();
            return true;
        }
        if (!json.is_array()) {
            FieldCodecs::ReportWrongType(context, "a list", json);
            return false;
        }
        std::vector<E, A> result;
        result.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto place = context.AtIndex(i);
            // Each element starts from a fresh value and not from the old list's entry at that
            // index, so fields that a record leaves out take the record's defaults. The element
            // type must be default constructible.
            E element{};
            if (FieldCodec<E>::Read(json[i], element, context)) result.push_back(std::move(element));
        }
        out = std::move(result);
        return true;
    }
    static nlohmann::json Write(const std::vector<E, A>& value, WriteContext& context) {
        // Made an array explicitly, because a default JSON value is null and an empty list would
        // then not be written as [].
        nlohmann::json out = nlohmann::json::array();
        for (const auto& element : value) out.push_back(FieldCodec<E>::Write(element, context));
        return out;
    }
    static void Copy(const std::vector<E, A>& from, std::vector<E, A>& to, CopyContext& context) {
        if constexpr (kPlain) {
            to = from;
        } else {
            // Makes default elements first, as the element's Copy fills an existing object. `to`
            // is replaced only when the list is complete.
            std::vector<E, A> result(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<E>::Copy(from[i], result[i], context);
            to = std::move(result);
        }
    }
};

// The length is fixed, so entries keep their positions and are read in place. Entries that are
// absent or unreadable keep their present values: [5, 6] read over 1, 2, 3 gives 5, 6, 3.
template <typename E, std::size_t N>
struct FieldCodec<std::array<E, N>> {
    static_assert(Serializable<E>, "the array's element type has no serialization");
    static constexpr bool kPlain = FieldCodec<E>::kPlain;
    static bool Read(const nlohmann::json& json, std::array<E, N>& out, ReadContext& context) {
        // Null is refused here, although a vector accepts it, because an array cannot be made
        // empty.
        if (!json.is_array()) {
            FieldCodecs::ReportWrongType(context, "a list", json);
            return false;
        }
        // Too many entries are reported but are no failure: with N = 2 and three entries, the
        // first two are read and the call returns true.
        if (json.size() > N)
            context.Report(eContentIssue::WrongValue, "has " + std::to_string(json.size()) + " entries; only " +
                                                          std::to_string(N) + " fit, the rest are left out");
        for (std::size_t i = 0; i < N && i < json.size(); ++i) {
            auto place = context.AtIndex(i);
            FieldCodec<E>::Read(json[i], out[i], context);
        }
        return true;
    }
    static nlohmann::json Write(const std::array<E, N>& value, WriteContext& context) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& element : value) out.push_back(FieldCodec<E>::Write(element, context));
        return out;
    }
    static void Copy(const std::array<E, N>& from, std::array<E, N>& to, CopyContext& context) {
        // Goes element by element for plain types too, which comes to the same as assigning the
        // array, so no second branch is needed.
        for (std::size_t i = 0; i < N; ++i) FieldCodec<E>::Copy(from[i], to[i], context);
    }
};

// Null stands for "no value". It is tested before the inner codec sees it, so null in an optional
// string gives an empty optional and not an optional holding "".
template <typename E>
struct FieldCodec<std::optional<E>> {
    static_assert(Serializable<E>, "the optional's value type has no serialization");
    static constexpr bool kPlain = FieldCodec<E>::kPlain;
    static bool Read(const nlohmann::json& json, std::optional<E>& out, ReadContext& context) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        // Reads into a fresh value and not into the one already held, so a failed read leaves the
        // optional as it was, whether empty or filled.
        E value{};
        if (!FieldCodec<E>::Read(json, value, context)) return false;
        out = std::move(value);
        return true;
    }
    static nlohmann::json Write(const std::optional<E>& value, WriteContext& context) {
        // A default JSON value is null, which Read turns back into an empty optional.
        return value ? FieldCodec<E>::Write(*value, context) : nlohmann::json();
    }
    static void Copy(const std::optional<E>& from, std::optional<E>& to, CopyContext& context) {
        if (!from) {
            to.reset();
            return;
        }
        // The inner Copy needs an existing object to fill, and `to` may be empty, so the copy is
        // made here and moved in.
        E value{};
        FieldCodec<E>::Copy(*from, value, context);
        to = std::move(value);
    }
};

/// The reference target of a field of type Ref<T> or shared_ptr<T>.
template <typename T>
ReferenceTarget ReferenceTargetFor() {
    // Describes at run time what the field can hold, so that the context can resolve references
    // without being a template. The kind is chosen at compile time, and a T that is neither a game
    // object, a data asset nor a component does not compile.
    ReferenceTarget target;
    if constexpr (std::is_same_v<T, GameObject>)
        target.kind = ReferenceTarget::eKind::GameObject;
    else if constexpr (std::is_base_of_v<DataAsset, T>)
        target.kind = ReferenceTarget::eKind::Asset;
    else {
        static_assert(std::is_base_of_v<Component, T>,
                      "a reference field holds a game object, a component or a data asset");
        target.kind = ReferenceTarget::eKind::Component;
    }
    // Asks whether an object is a T or derives from it; a field of a base type thus accepts its
    // derived types. For null the cast gives null and the answer is false.
    target.accepts = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
    target.type = typeid(T);
    return target;
}

// Handles a reference to another object by letting the context translate between the pointer and
// its JSON form. Nothing is created or owned here.
template <typename T>
struct FieldCodec<Ref<T>> {
    // False even though a Ref can be assigned, because a copy must pass through Remap. Lists,
    // arrays and optionals take this value over and so copy their references one by one.
    static constexpr bool kPlain = false;
    /// An unresolved reference is reported and reads as null (a missing reference).
    static bool Read(const nlohmann::json& json, Ref<T>& out, ReadContext& context) {
        // Always succeeds, which keeps positions in a list: a vector of Ref with an unresolved
        // entry holds null there, where returning false would have dropped the entry and shifted
        // the rest. The cast also gives null if the object is of another type.
        Object* object = context.ResolveReference(json, ReferenceTargetFor<T>());
        out = Ref<T>(dynamic_cast<T*>(object));
        return true;
    }
    static nlohmann::json Write(const Ref<T>& value, WriteContext& context) {
        return context.WriteReference(value.get());
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, CopyContext& context) {
        // A copy is of the same type as its original, so the cast holds.
        to = Ref<T>(dynamic_cast<T*>(context.Remap(from.get())));
    }
};

// Data assets are shared, not duplicated with their user, so a copy points to the same asset and
// counts as plain. This differs from a Ref field, which is remapped.
template <typename T>
    requires std::is_base_of_v<DataAsset, T>
struct FieldCodec<std::shared_ptr<T>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<T>& out, ReadContext& context) {
        // The cast shares ownership with the pointer from the context and gives null on a type
        // mismatch. As with Ref, the read succeeds either way.
        out = std::dynamic_pointer_cast<T>(context.ResolveAsset(json, ReferenceTargetFor<T>()));
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& value, WriteContext& context) {
        return context.WriteReference(value.get());
    }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext&) { to = from; }
};

// The field table's members (declared in FieldTable.h).

template <typename T>
template <typename V, typename C>
    requires std::is_base_of_v<C, T> FieldTable<T>
&FieldTable<T>::Field(std::string name, V C::*member) {
    // V is deduced from the member pointer, and the codec follows from it. C may be a base of T,
    // so an inherited member can be listed directly.
    static_assert(Serializable<V>, "this field's type has no serialization (see FieldCodecs.h)");
    // The three functions are, in order, read, write and copy. They capture the pointer to the
    // member and not an object, so one table serves every instance of T.
    Add({std::move(name),
         [member](T& object, const nlohmann::json& json, ReadContext& context) {
             return FieldCodec<V>::Read(json, object.*member, context);
         },
         [member](const T& object, WriteContext& context) { return FieldCodec<V>::Write(object.*member, context); },
         [member](const T& from, T& to, CopyContext& context) {
             FieldCodec<V>::Copy(from.*member, to.*member, context);
         }});
    // Returning the table lets a DescribeFields body chain its declarations; the other declaring
    // functions do the same.
    return *this;
}

template <typename T>
template <typename Getter, typename Setter>
FieldTable<T>& FieldTable<T>::Property(std::string name, Getter getter, Setter setter) {
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    // V is the getter's result without const or reference, so a getter that returns a const
    // reference still yields a value type with a codec.
    static_assert(Serializable<V>, "this property's type has no serialization (see FieldCodecs.h)");
    Add({std::move(name),
         [getter, setter](T& object, const nlohmann::json& json, ReadContext& context) {
             // Starts from the current value so that codecs which accept partial input can keep
             // the rest: for a Bounds property, an object with only "size" leaves the centre
             // alone.
             V value = std::invoke(getter, std::as_const(object));
             if (!FieldCodec<V>::Read(json, value, context)) return false;
             // The setter runs once, with the finished value, and not at all when the read fails,
             // so any effects it has are tied to usable input.
             std::invoke(setter, object, std::move(value));
             return true;
         },
         [getter](const T& object, WriteContext& context) {
             return FieldCodec<V>::Write(std::invoke(getter, object), context);
         },
         [getter, setter](const T& from, T& to, CopyContext& context) {
             // Plain values go straight from getter to setter. Others must first pass through the
             // codec's Copy into a temporary, or the copy would keep references belonging to the
             // original.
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

template <typename T>
template <typename V, typename C, typename ToText, typename FromText>
    requires std::is_base_of_v<C, T> FieldTable<T>
&FieldTable<T>::Text(std::string name, V C::*member, ToText toText, FromText fromText) {
    // Stores one field as a string with converters given for that field alone, so its type needs
    // no codec. The converters are copied into the table's functions and live as long as the
    // table.
    Add({std::move(name),
         [member, fromText](T& object, const nlohmann::json& json, ReadContext& context) {
             if (!json.is_string()) {
                 FieldCodecs::ReportWrongType(context, "a string", json);
                 return false;
             }
             const auto& text = json.get_ref<const std::string&>();
             try {
                 // A converter that throws leaves the member unchanged, and the message of the
                 // exception goes into the report.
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

template <typename T>
template <typename B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
FieldTable<T>
&FieldTable<T>::Inherit() {
    // Wraps each field of B's table so that it works on a T. The names go through Add, where the
    // first declaration wins: a field that T declared before this call hides a base field of the
    // same name.
    for (const auto& base : FieldTable<B>::Get().entries()) {
        const auto* entry = &base;  // tables live for the whole run
        Add({entry->name,
             [entry](T& object, const nlohmann::json& json, ReadContext& context) {
                 // The cast selects the B part of the object, with any offset it has inside T,
                 // before the base's own function runs.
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

template <typename T>
template <typename R, typename C>
    requires(std::is_base_of_v<C, T>&& HasDescribeFields<R>)
FieldTable<T>
&FieldTable<T>::Embed(R C::*member) {
    // Places the record's fields directly among those of T. Declaring the member with Field would
    // store it as a nested object under its own name; here {"x": 1} at the level of T reaches the
    // x inside the member. Names must therefore be unique across both, and only the field
    // functions run, not the record's load and save hooks.
    for (const auto& field : FieldTable<R>::Get().entries()) {
        const auto* entry = &field;  // tables live for the whole run
        Add({entry->name,
             [entry, member](T& object, const nlohmann::json& json, ReadContext& context) {
                 return entry->read(object.*member, json, context);
             },
             [entry, member](const T& object, WriteContext& context) { return entry->write(object.*member, context); },
             [entry, member](const T& from, T& to, CopyContext& context) {
                 entry->copy(from.*member, to.*member, context);
             }});
    }
    return *this;
}

template <typename T>
void FieldTable<T>::Read(T& object, const nlohmann::json& fields, ReadContext& context) const {
    // Follows the table's order and not the document's, so setters run in the order of declaration
    // however the JSON is arranged. A field absent from the document keeps the object's present
    // value.
    for (const auto& entry : m_Entries) {
        auto it = fields.find(entry.name);
        if (it == fields.end()) continue;
        auto place = context.AtField(entry.name);
        // The result is not used: a field that fails has been reported, and the others are still
        // read.
        entry.read(object, *it, context);
    }
    // A second pass finds keys that no entry claims, such as a misspelt name, which the first pass
    // cannot notice. It uses key(), so `fields` must be an object; the record codec checks this
    // before calling.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (Find(it.key()) == nullptr) {
            auto place = context.AtField(it.key());
            context.Report(eContentIssue::UnknownField, "no such field");
        }
}

// Writes the fields into one object. With `defaults` given, a field whose JSON equals the default
// is left out; without it, each field is written.
template <typename T>
nlohmann::json FieldTable<T>::Write(const T& object, WriteContext& context, const nlohmann::json* defaults) const {
    // Starts as an object so that a value with every field left out is written as {} and not as
    // null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& entry : m_Entries) {
        nlohmann::json value = entry.write(object, context);
        if (defaults != nullptr) {
            auto it = defaults->find(entry.name);
            // Both conditions are needed: a field that the defaults do not mention is written,
            // since its absence would tell a reader nothing. With a default of 5, the value 5 is
            // skipped and 6 is kept.
            if (it != defaults->end() && *it == value) continue;
        }
        out[entry.name] = std::move(value);
    }
    return out;
}

template <typename T>
void FieldTable<T>::Copy(const T& from, T& to, CopyContext& context) const {
    // Copies only what the table lists; other members of `to` keep their values. Setters of
    // properties run in the order of declaration, as they do when reading.
    for (const auto& entry : m_Entries) entry.copy(from, to, context);
}

template <typename T>
void FieldTable<T>::Add(Entry entry) {
    // Every declaring function ends here, so these two checks hold for the whole table. A rejected
    // field is logged and the rest of the table stays usable.
    if (entry.name.empty()) {
        Debug::LogError("Content: a serialized field needs a name; the field was left out.");
        return;
    }
    // Names must be unique because they are the keys of the JSON object. A second entry would
    // overwrite the first one's value on writing and read the same value twice.
    if (Find(entry.name) != nullptr) {
        Debug::LogError(Tamsel::Format("Content: the field '{0}' of {1} is declared twice; the second was left out.",
                                       entry.name, FieldCodecs::TypeName(typeid(T))));
        return;
    }
    m_Entries.push_back(std::move(entry));
}

/// Records: plain classes and structs with their own DescribeFields, stored
/// as a JSON object of their fields.
template <typename V>
    requires(HasDescribeFields<V> && !HasTextCodec<V> && !std::is_base_of_v<Object, V>)
struct FieldCodec<V> {
    // False whatever the fields are, since a record may contain references and its hooks have to
    // run. A list of records is therefore copied element by element through Copy.
    static constexpr bool kPlain = false;

    static bool Read(const nlohmann::json& json, V& out, ReadContext& context) {
        if (!json.is_object()) {
            FieldCodecs::ReportWrongType(context, "an object", json);
            return false;
        }
        // Fields that fail are reported one by one, and the record still counts as read. Values
        // absent from the JSON stay as `out` had them, so the caller decides the starting state.
        FieldTable<V>::Get().Read(out, json, context);
        // Runs after the last field, so the hook can derive other members from the complete set.
        if constexpr (HasAfterLoad<V>) out.OnAfterDeserialize();
        return true;
    }

    static nlohmann::json Write(const V& value, WriteContext& context) {
        // The hook may change the object to prepare its fields, so it must run before they are
        // written. It is not const, which is why the const is cast away; the record passed in must
        // not itself be a const object.
        if constexpr (HasBeforeSave<V>) const_cast<V&>(value).OnBeforeSerialize();
        // Defaults() is called only if the context omits defaults, so otherwise no default record
        // is built.
        return FieldTable<V>::Get().Write(value, context, context.omitDefaults() ? &Defaults() : nullptr);
    }

    static void Copy(const V& from, V& to, CopyContext& context) {
        // A copy behaves like a save followed by a load: the source prepares its fields, the
        // fields are copied, and the target rebuilds what it derives from them. Moving either hook
        // would copy stale fields or derive from incomplete ones.
        if constexpr (HasBeforeSave<V>) const_cast<V&>(from).OnBeforeSerialize();
        FieldTable<V>::Get().Copy(from, to, context);
        if constexpr (HasAfterLoad<V>) to.OnAfterDeserialize();
    }

    /// The fields of a newly made record.
    static const nlohmann::json& Defaults() {
        // Built on first use and kept, so later writes compare against the same JSON. The
        // initialisation of a local static runs once even with several threads. V must be default
        // constructible.
        static const nlohmann::json s_Defaults = [] {
            V value{};
            WriteContext context("", {}, false, false);
            // Calls the table directly with no defaults. Going through this codec's Write could
            // lead back into Defaults() while the static is still being initialised, and fields
            // left out here would be missing from the comparison.
            return FieldTable<V>::Get().Write(value, context, nullptr);
        }();
        return s_Defaults;
    }
};

}  // namespace Engine
