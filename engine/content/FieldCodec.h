// How one value of a serialized field is read from JSON, written to JSON
// and copied: the codec templates, declared here without the JSON library so
// that type headers can name them. Field tables pick the codec from the
// field's C++ type; the engine's own codecs (numbers, strings, enums, maths
// types, lists, references, records) are defined in FieldCodecs.h, which
// only the files that describe field tables and register types include.
//
// A type of another layer is stored as text by specialising TextCodec in its
// own header (this header is all it needs):
//
//     template <> struct Engine::TextCodec<MyId> {
//         static std::string ToText(const MyId& id);
//         static MyId FromText(std::string_view text);   // throws on a bad text
//     };
//
// or in any form by specialising FieldCodec itself, also in the type's
// header (or a codecs header it includes), never in a .cpp: two
// specialisations of one codec break the one-definition rule silently. The
// specialisation declares the three functions and kPlain (true when copying
// is plain assignment, i.e. the value holds no reference that a copy
// remaps); their bodies go in the type's .cpp, which includes FieldCodecs.h:
//
//     template <> struct Engine::FieldCodec<MyVersion> {
//         static constexpr bool kPlain = true;
//         static bool Read(const nlohmann::json& json, MyVersion& out, ReadContext& context);
//         static nlohmann::json Write(const MyVersion& value, WriteContext& context);
//         static void Copy(const MyVersion& from, MyVersion& to, CopyContext&);
//     };
//
// A codec for a family of types (a partial specialisation) has its bodies in
// the header itself, so it lives in a codecs header that includes
// FieldCodecs.h and that the registration files include.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/EnumNames.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace Engine {

class ReadContext;
class WriteContext;
class CopyContext;

template <typename T>
class FieldTable;

/// Specialise for a type stored as text (see the top of this header).
template <typename V>
struct TextCodec;

/// Specialised per serializable value type (see the top of this header).
template <typename V>
struct FieldCodec;

template <typename V>
concept HasTextCodec = requires(const V& value, std::string_view text) {
    { TextCodec<V>::ToText(value) } -> std::convertible_to<std::string>;
    { TextCodec<V>::FromText(text) } -> std::convertible_to<V>;
};

/// A value type the field tables can store (where FieldCodecs.h is included).
template <typename V>
concept Serializable = requires(const nlohmann::json& json, V& value, const V& constValue, ReadContext& reader,
                                WriteContext& writer, CopyContext& copier) {
    { FieldCodec<V>::Read(json, value, reader) } -> std::same_as<bool>;
    { FieldCodec<V>::Write(constValue, writer) } -> std::same_as<nlohmann::json>;
    FieldCodec<V>::Copy(constValue, value, copier);
    { FieldCodec<V>::kPlain } -> std::convertible_to<bool>;
};

/// A class that lists its own fields: static void DescribeFields(FieldTable<T>&).
template <typename T>
concept HasDescribeFields = std::is_class_v<T> && requires(FieldTable<T>& table) {
    T::DescribeFields(table);
};

/// The serialization hooks a type may have.
template <typename T>
concept HasAfterLoad = requires(T& value) {
    value.OnAfterDeserialize();
};
template <typename T>
concept HasBeforeSave = requires(T& value) {
    value.OnBeforeSerialize();
};

// Names of the maths enumerations used in curves and gradients.
#define Engine_WrapMode_LIST(X) X(Default) X(Once) X(Clamp) X(Loop) X(PingPong) X(ClampForever)
ENGINE_ENUM_NAMES(WrapMode, Engine_WrapMode_LIST)
#define Engine_GradientMode_LIST(X) X(Blend) X(Fixed)
ENGINE_ENUM_NAMES(GradientMode, Engine_GradientMode_LIST)

}  // namespace Engine
