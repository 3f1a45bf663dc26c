/*
 * Converts the engine's maths, colour, curve and gradient values to and from JSON, and supplies
 * the number and message helpers that the codec templates call. Fixed-length values pass through
 * ReadNumbers, which reads each entry with the element type's own codec; values with named parts
 * pass through ReadKeys, which hands each known key to a small reader. Both kinds work on locals
 * and assign the target last, so a refused value leaves it as it was. Problems go to the
 * ReadContext, while the bool result tells only whether the value as a whole was usable.
 */
#include "engine/content/FieldCodecs.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/content/TypeRegistry.h"

namespace Engine {

namespace FieldCodecs {

// The three number kinds of the JSON library share one name, because the difference between 3, -3
// and 3.0 means nothing to someone editing the document. The default branch takes the library's
// remaining kinds, such as binary data.
std::string_view KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "true or false";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "a list";
        default:
            return "something else";
    }
}

// Only simple values are quoted in the message; an object or a list is named by kind alone, since
// its text could run to many lines. Null is left out because its kind already says everything.
void ReportWrongType(ReadContext& context, std::string_view expected, const nlohmann::json& value) {
    std::string found(KindOf(value));
    if (value.is_primitive() && !value.is_null()) {
        std::string text = value.dump();
        // A text of 41 bytes or more is cut to 37 plus three dots, so the quoted part never
        // exceeds 40.
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        found += " (" + text + ")";
    }
    context.Report(eContentIssue::WrongValue, "expected " + std::string(expected) + ", found " + found);
}

// JSON has no notation for NaN or the infinities, so they become the same three strings that
// ReadDouble recognises. Changing a spelling here means changing it there too.
nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // The JSON library stores doubles, and widening 0.1f directly would be written as
    // 0.10000000149011612. Printing the float in its shortest form gives "0.1", and parsing that
    // as a double gives 0.1, which the library writes out just as briefly.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Starts as the plainly widened value, which stays in use if to_chars fails.
    double shortest = static_cast<double>(value);
    if (error == std::errc()) std::from_chars(buffer, end, shortest);
    // Whole numbers are stored as integers, so 2.0f is written as 2 and not 2.0. The limit lies
    // just under 2 to the power 53 (about 9.007e15), where a double still holds every whole number
    // exactly and the cast to 64 bits cannot overflow.
    if (shortest == std::trunc(shortest) && std::fabs(shortest) < 9.0e15) return static_cast<std::int64_t>(shortest);
    return shortest;
}

// Follows the same rules as FloatToJson but needs no detour through text, since the JSON library
// holds a double as it is.
nlohmann::json DoubleToJson(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15) return static_cast<std::int64_t>(value);
    return value;
}

// Accepts integers as well as fractions, which it must, because the writers store whole values as
// integers. The three strings are compared exactly, so "infinity" in lower case is reported like
// any other text. On failure `out` is not touched.
bool ReadDouble(const nlohmann::json& value, double& out, ReadContext& context) {
    if (value.is_number()) {
        out = value.get<double>();
        return true;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "Infinity") {
            out = std::numeric_limits<double>::infinity();
            return true;
        }
        if (text == "-Infinity") {
            out = -std::numeric_limits<double>::infinity();
            return true;
        }
        if (text == "NaN") {
            out = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
    }
    ReportWrongType(context, "a number", value);
    return false;
}

// The result lands in one of two outputs, and isUnsigned says which; the other keeps what the
// caller put there. The bounds have different types so that one function can serve each integer
// type: `min` may be as low as the smallest int64 and `max` as high as the largest uint64.
bool ReadInteger(const nlohmann::json& value, std::int64_t min, std::uint64_t max, std::int64_t& signedOut,
                 std::uint64_t& unsignedOut, bool& isUnsigned, ReadContext& context) {
    auto outOfRange = [&] {
        context.Report(eContentIssue::WrongValue, "the number " + value.dump() + " is outside " + std::to_string(min) +
                                                      " to " + std::to_string(max));
        return false;
    };
    // Must be tested before is_number_integer, which is also true for unsigned values. The parser
    // stores a whole number without a minus sign as unsigned, so most ordinary input ends here.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > max) return outOfRange();
        unsignedOut = u;
        isUnsigned = true;
        return true;
    }
    if (value.is_number_integer()) {
        const auto s = value.get<std::int64_t>();
        // The test for s > 0 comes before the cast because a negative number turned unsigned
        // becomes huge and would fail against `max`. For a uint8 field, -1 is caught by the first
        // half, as `min` is 0.
        if (s < min || (s > 0 && static_cast<std::uint64_t>(s) > max)) return outOfRange();
        signedOut = s;
        isUnsigned = false;
        return true;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // A number written with a decimal point is fine as long as nothing follows it: 3.0 is read
        // as 3, while 3.5 is reported as not being a whole number.
        if (d != std::trunc(d)) {
            ReportWrongType(context, "a whole number", value);
            return false;
        }
        if (d < static_cast<double>(min) || d > static_cast<double>(max)) return outOfRange();
        // Zero and positive values take the unsigned output, matching what the parser's own
        // unsigned numbers do above.
        if (d < 0) {
            signedOut = static_cast<std::int64_t>(d);
            isUnsigned = false;
        } else {
            unsignedOut = static_cast<std::uint64_t>(d);
            isUnsigned = true;
        }
        return true;
    }
    ReportWrongType(context, "a whole number", value);
    return false;
}

// Forwarding from here lets the templates in the header name a type in their messages without
// including TypeRegistry.h themselves.
std::string TypeName(std::type_index type) { return TypeRegistry::DisplayName(type); }

}  // namespace FieldCodecs

namespace {

using FieldCodecs::ReportWrongType;

/// Reads a list of `min`..`max` numbers into `out`; false (reported) otherwise.
template <typename N>
bool ReadNumbers(const nlohmann::json& json, N* out, std::size_t min, std::size_t max, std::string_view form,
                 ReadContext& context) {
    // The length is checked before anything is read, which also keeps the loop below inside the
    // fixed buffer. A caller that allows several lengths finds out which one it got from
    // json.size().
    if (!json.is_array() || json.size() < min || json.size() > max) {
        ReportWrongType(context, form, json);
        return false;
    }
    // Entries are gathered here first so that a bad one halfway leaves `out` unchanged. The buffer
    // limits `max` to 16, which the 4x4 matrix uses in full; a longer type needs a larger buffer.
    N values[16] = {};
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Kept in a named variable so that it lives until the end of the loop body; the element's
        // codec reports its problems while the index is set.
        auto place = context.AtIndex(i);
        // Stops at the first bad entry, without a second report, since the element's codec has
        // already made one.
        if (!FieldCodec<N>::Read(json[i], values[i], context)) return false;
    }
    // Copies only as many entries as the list had, so defaults that the caller placed in the rest
    // survive. Color depends on this for its alpha.
    for (std::size_t i = 0; i < json.size(); ++i) out[i] = values[i];
    return true;
}

// Going through FloatToJson entry by entry gives lists such as [1, 0.5, 0.1] instead of the
// widened doubles.
nlohmann::json Floats(std::initializer_list<float> values) {
    nlohmann::json out = nlohmann::json::array();
    for (float v : values) out.push_back(FieldCodecs::FloatToJson(v));
    return out;
}

nlohmann::json Ints(std::initializer_list<int> values) { return nlohmann::json(std::vector<int>(values)); }

/// Reads the keys of an object with the given readers; other keys are reported.
bool ReadKeys(const nlohmann::json& json, std::string_view form, ReadContext& context,
              std::initializer_list<std::pair<const char*, std::function<void(const nlohmann::json&)>>> readers) {
    // This is the only case that returns false. A reader that meets a bad value reports it and
    // leaves its local alone, and the remaining keys are still read.
    if (!json.is_object()) {
        ReportWrongType(context, form, json);
        return false;
    }
    // Walks the document's keys and not the readers, so a key that is absent calls nothing and the
    // caller's starting value stands. Readers run in the order of the JSON object, so they must
    // not depend on one another.
    for (auto it = json.begin(); it != json.end(); ++it) {
        auto place = context.AtField(it.key());
        bool known = false;
        for (const auto& [key, read] : readers)
            if (it.key() == key) {
                read(it.value());
                known = true;
            }
        if (!known) context.Report(eContentIssue::UnknownField, "no such field");
    }
    return true;
}

}  // namespace

// The array can stay without initial values because the minimum and maximum lengths are equal:
// when ReadNumbers succeeds, both entries have been filled. The same holds for the other types
// here with one fixed length.
bool FieldCodec<Vector2>::Read(const nlohmann::json& json, Vector2& out, ReadContext& context) {
    float v[2];
    if (!ReadNumbers(json, v, 2, 2, "[x, y]", context)) return false;
    out = Vector2(v[0], v[1]);
    return true;
}
nlohmann::json FieldCodec<Vector2>::Write(const Vector2& value, WriteContext&) { return Floats({value.x, value.y}); }

bool FieldCodec<Vector3>::Read(const nlohmann::json& json, Vector3& out, ReadContext& context) {
    float v[3];
    if (!ReadNumbers(json, v, 3, 3, "[x, y, z]", context)) return false;
    out = Vector3(v[0], v[1], v[2]);
    return true;
}
nlohmann::json FieldCodec<Vector3>::Write(const Vector3& value, WriteContext&) {
    return Floats({value.x, value.y, value.z});
}

bool FieldCodec<Vector4>::Read(const nlohmann::json& json, Vector4& out, ReadContext& context) {
    float v[4];
    if (!ReadNumbers(json, v, 4, 4, "[x, y, z, w]", context)) return false;
    out = Vector4(v[0], v[1], v[2], v[3]);
    return true;
}
nlohmann::json FieldCodec<Vector4>::Write(const Vector4& value, WriteContext&) {
    return Floats({value.x, value.y, value.z, value.w});
}

// The int elements go through the integer codec, so [1.0, 2] is accepted, while [1.5, 2] is
// refused as a whole.
bool FieldCodec<Vector2Int>::Read(const nlohmann::json& json, Vector2Int& out, ReadContext& context) {
    int v[2];
    if (!ReadNumbers(json, v, 2, 2, "[x, y] in whole numbers", context)) return false;
    out = Vector2Int(v[0], v[1]);
    return true;
}
nlohmann::json FieldCodec<Vector2Int>::Write(const Vector2Int& value, WriteContext&) {
    return Ints({value.x, value.y});
}

bool FieldCodec<Vector3Int>::Read(const nlohmann::json& json, Vector3Int& out, ReadContext& context) {
    int v[3];
    if (!ReadNumbers(json, v, 3, 3, "[x, y, z] in whole numbers", context)) return false;
    out = Vector3Int(v[0], v[1], v[2]);
    return true;
}
nlohmann::json FieldCodec<Vector3Int>::Write(const Vector3Int& value, WriteContext&) {
    return Ints({value.x, value.y, value.z});
}

bool FieldCodec<Quaternion>::Read(const nlohmann::json& json, Quaternion& out, ReadContext& context) {
    float v[4];
    if (!ReadNumbers(json, v, 3, 4, "[x, y, z, w] or Euler angles [x, y, z]", context)) return false;
    // The fourth entry has no value when the list holds three, so it may be used only in the
    // four-number branch.
    out = json.size() == 3 ? Quaternion::Euler(Vector3(v[0], v[1], v[2])) : Quaternion(v[0], v[1], v[2], v[3]);
    return true;
}
// Writes the four components whatever form was read, so a rotation entered as Euler angles comes
// back as a quaternion after saving.
nlohmann::json FieldCodec<Quaternion>::Write(const Quaternion& value, WriteContext&) {
    return Floats({value.x, value.y, value.z, value.w});
}

bool FieldCodec<Color>::Read(const nlohmann::json& json, Color& out, ReadContext& context) {
    // The last entry is the alpha used for a three-number list: [0.2, 0.4, 0.6] gives an opaque
    // colour.
    float v[4] = {0, 0, 0, 1};
    if (!ReadNumbers(json, v, 3, 4, "[r, g, b, a]", context)) return false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}
nlohmann::json FieldCodec<Color>::Write(const Color& value, WriteContext&) {
    return Floats({value.r, value.g, value.b, value.a});
}

bool FieldCodec<Color32>::Read(const nlohmann::json& json, Color32& out, ReadContext& context) {
    // The element type does the range check: each entry passes through the uint8 codec, so 256 or
    // -1 is reported and the whole colour refused. With three entries the alpha stays 255.
    std::uint8_t v[4] = {0, 0, 0, 255};
    if (!ReadNumbers(json, v, 3, 4, "[r, g, b, a] from 0 to 255", context)) return false;
    out = Color32(v[0], v[1], v[2], v[3]);
    return true;
}
nlohmann::json FieldCodec<Color32>::Write(const Color32& value, WriteContext&) {
    return Ints({value.r, value.g, value.b, value.a});
}

bool FieldCodec<Rect>::Read(const nlohmann::json& json, Rect& out, ReadContext& context) {
    float v[4];
    if (!ReadNumbers(json, v, 4, 4, "[x, y, width, height]", context)) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}
nlohmann::json FieldCodec<Rect>::Write(const Rect& value, WriteContext&) {
    return Floats({value.x, value.y, value.width, value.height});
}

bool FieldCodec<RectInt>::Read(const nlohmann::json& json, RectInt& out, ReadContext& context) {
    int v[4];
    if (!ReadNumbers(json, v, 4, 4, "[x, y, width, height] in whole numbers", context)) return false;
    out = RectInt(v[0], v[1], v[2], v[3]);
    return true;
}
nlohmann::json FieldCodec<RectInt>::Write(const RectInt& value, WriteContext&) {
    return Ints({value.x, value.y, value.width, value.height});
}

bool FieldCodec<Bounds>::Read(const nlohmann::json& json, Bounds& out, ReadContext& context) {
    // Starting from the present values allows a partial object: {"size": [2, 2, 2]} changes the
    // size and keeps the centre. A part that cannot be read also keeps its old value, since the
    // Vector3 codec leaves its output alone on failure.
    Vector3 center = out.center, size = out.size();
    bool ok = ReadKeys(json, "{\"center\": [x, y, z], \"size\": [x, y, z]}", context,
                       {{"center", [&](const nlohmann::json& v) { FieldCodec<Vector3>::Read(v, center, context); }},
                        {"size", [&](const nlohmann::json& v) { FieldCodec<Vector3>::Read(v, size, context); }}});
    if (ok) out = Bounds(center, size);
    return ok;
}
nlohmann::json FieldCodec<Bounds>::Write(const Bounds& value, WriteContext& context) {
    // The braces produce a JSON object and not a list because each inner pair begins with a
    // string.
    return {{"center", FieldCodec<Vector3>::Write(value.center, context)},
            {"size", FieldCodec<Vector3>::Write(value.size(), context)}};
}

bool FieldCodec<BoundsInt>::Read(const nlohmann::json& json, BoundsInt& out, ReadContext& context) {
    // Works as for Bounds, with parts that are absent or unreadable keeping their present values.
    Vector3Int position = out.position, size = out.size;
    bool ok =
        ReadKeys(json, "{\"position\": [x, y, z], \"size\": [x, y, z]}", context,
                 {{"position", [&](const nlohmann::json& v) { FieldCodec<Vector3Int>::Read(v, position, context); }},
                  {"size", [&](const nlohmann::json& v) { FieldCodec<Vector3Int>::Read(v, size, context); }}});
    if (ok) out = BoundsInt(position, size);
    return ok;
}
nlohmann::json FieldCodec<BoundsInt>::Write(const BoundsInt& value, WriteContext& context) {
    return {{"position", FieldCodec<Vector3Int>::Write(value.position, context)},
            {"size", FieldCodec<Vector3Int>::Write(value.size, context)}};
}

// Accepts a list of layer names or the mask as a number. In a list, an entry that is not a known
// name is reported and skipped, and the others still count; an empty list gives the mask 0.
bool FieldCodec<LayerMask>::Read(const nlohmann::json& json, LayerMask& out, ReadContext& context) {
    if (json.is_array()) {
        int mask = 0;
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto place = context.AtIndex(i);
            if (!json[i].is_string()) {
                ReportWrongType(context, "a layer name", json[i]);
                continue;
            }
            const int layer = LayerMask::NameToLayer(json[i].get<std::string>());
            // A negative result stands for an unknown name and must not reach the shift, which is
            // undefined for negative counts. Layers 0 and 3 combine to 1 | 8 = 9.
            if (layer < 0)
                context.Report(eContentIssue::WrongValue, "no layer is named " + Quote(json[i].get<std::string>()));
            else
                mask |= 1 << layer;
        }
        out = LayerMask(mask);
        return true;
    }
    std::int32_t mask = 0;
    if (!FieldCodec<std::int32_t>::Read(json, mask, context)) return false;
    out = LayerMask(mask);
    return true;
}
// Saves the number even when the mask was read from names, so the written document does not depend
// on what the layers are called.
nlohmann::json FieldCodec<LayerMask>::Write(const LayerMask& value, WriteContext&) { return value.value(); }

bool FieldCodec<Matrix4x4>::Read(const nlohmann::json& json, Matrix4x4& out, ReadContext& context) {
    float v[16];
    if (!ReadNumbers(json, v, 16, 16, "16 numbers", context)) return false;
    // The list follows the matrix's own index order, and Write uses the same order, so the two
    // loops must change together.
    for (int i = 0; i < 16; ++i) out[i] = v[i];
    return true;
}
nlohmann::json FieldCodec<Matrix4x4>::Write(const Matrix4x4& value, WriteContext&) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < 16; ++i) out.push_back(FieldCodecs::FloatToJson(value[i]));
    return out;
}

bool FieldCodec<AnimationCurve>::Read(const nlohmann::json& json, AnimationCurve& out, ReadContext& context) {
    // Edits a copy, so that wrap modes can be read straight into it while `out` stays untouched
    // until everything has been gone through.
    AnimationCurve curve = out;
    std::vector<Keyframe> keys = curve.keys();
    auto readKeys = [&](const nlohmann::json& list) {
        if (!list.is_array()) {
            ReportWrongType(context, "a list of keys", list);
            return;
        }
        // The old keys are dropped only once the value is known to be a list; a wrong type
        // therefore keeps them. An unreadable key is reported and left out, and the rest are kept.
        keys.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto place = context.AtIndex(i);
            // The zeros serve as tangents for short keys: [0, 1] is a key at time 0 with value 1
            // and flat tangents, and a third number sets only the incoming one.
            float v[4] = {};
            if (ReadNumbers(list[i], v, 2, 4, "[time, value, inTangent, outTangent]", context))
                keys.emplace_back(v[0], v[1], v[2], v[3]);
        }
    };
    bool ok = ReadKeys(
        json, "{\"keys\": [[time, value, inTangent, outTangent], ...]}", context,
        {{"keys", readKeys},
         {"preWrapMode", [&](const nlohmann::json& v) { FieldCodec<WrapMode>::Read(v, curve.preWrapMode, context); }},
         {"postWrapMode",
          [&](const nlohmann::json& v) { FieldCodec<WrapMode>::Read(v, curve.postWrapMode, context); }}});
    if (!ok) return false;
    // Called after ReadKeys because the keys are collected separately from the curve; without this
    // step only the wrap modes would change.
    curve.SetKeys(std::move(keys));
    out = std::move(curve);
    return true;
}
nlohmann::json FieldCodec<AnimationCurve>::Write(const AnimationCurve& value, WriteContext& context) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : value.keys()) keys.push_back(Floats({k.time, k.value, k.inTangent, k.outTangent}));
    nlohmann::json out{{"keys", std::move(keys)}};
    if (value.preWrapMode != WrapMode::ClampForever)
        out["preWrapMode"] = FieldCodec<WrapMode>::Write(value.preWrapMode, context);
    if (value.postWrapMode != WrapMode::ClampForever)
        out["postWrapMode"] = FieldCodec<WrapMode>::Write(value.postWrapMode, context);
    return out;
}

bool FieldCodec<Gradient>::Read(const nlohmann::json& json, Gradient& out, ReadContext& context) {
    std::vector<GradientColorKey> colorKeys = out.colorKeys();
    std::vector<GradientAlphaKey> alphaKeys = out.alphaKeys();
    GradientMode mode = out.mode;
    // Replaces the whole list of colour keys, or keeps the present one if the value is not a list.
    // The fourth number of a key is its time and not an alpha, as opacity has keys of its own.
    auto readColors = [&](const nlohmann::json& list) {
        if (!list.is_array()) return ReportWrongType(context, "a list of colour keys", list);
        colorKeys.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto place = context.AtIndex(i);
            float v[4];
            if (ReadNumbers(list[i], v, 4, 4, "[r, g, b, time]", context))
                colorKeys.emplace_back(Color(v[0], v[1], v[2]), v[3]);
        }
    };
    auto readAlphas = [&](const nlohmann::json& list) {
        if (!list.is_array()) return ReportWrongType(context, "a list of alpha keys", list);
        alphaKeys.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto place = context.AtIndex(i);
            float v[2];
            if (ReadNumbers(list[i], v, 2, 2, "[alpha, time]", context)) alphaKeys.emplace_back(v[0], v[1]);
        }
    };
    bool ok = ReadKeys(json, "{\"colorKeys\": [[r, g, b, time], ...], \"alphaKeys\": [[alpha, time], ...]}", context,
                       {{"colorKeys", readColors},
                        {"alphaKeys", readAlphas},
                        {"mode", [&](const nlohmann::json& v) { FieldCodec<GradientMode>::Read(v, mode, context); }}});
    if (!ok) return false;
    // Both lists are handed over together after the reading is done, so a document that names only
    // one of them still pairs it with the gradient's present other list.
    out.SetKeys(std::move(colorKeys), std::move(alphaKeys));
    out.mode = mode;
    return true;
}
nlohmann::json FieldCodec<Gradient>::Write(const Gradient& value, WriteContext& context) {
    nlohmann::json colors = nlohmann::json::array(), alphas = nlohmann::json::array();
    for (const auto& k : value.colorKeys()) colors.push_back(Floats({k.color.r, k.color.g, k.color.b, k.time}));
    for (const auto& k : value.alphaKeys()) alphas.push_back(Floats({k.alpha, k.time}));
    nlohmann::json out{{"colorKeys", std::move(colors)}, {"alphaKeys", std::move(alphas)}};
    // Blend is left unwritten; Read leaves the mode as it stands when the key is absent.
    if (value.mode != GradientMode::Blend) out["mode"] = FieldCodec<GradientMode>::Write(value.mode, context);
    return out;
}

}  // namespace Engine
