// How a value of the JSON model becomes a typed value. Two ways exist:
// Convert, the changing conversion that the typed readers apply (numbers
// rounded half to even into integers, texts parsed under a culture's number
// rules, enumerations read by name or by position), and Cast, which takes a
// value as the type only when it already is of that kind.
//
// Targets: JsonValue (any value but an array or object), bool, the integer
// types, float, double, std::string (the null value is the empty text),
// std::optional<std::string> (the null value is std::nullopt), JsonObjectPtr,
// JsonArrayPtr and enumerations that have a name table.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/json/EnumTraits.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/NumberText.h"

namespace Tamsel::Extensions {

template <typename T>
inline constexpr bool IS_OPTIONAL_STRING = std::is_same_v<T, std::optional<std::string>>;

/// An integer type the readers convert into (not bool, not a character type).
template <typename T>
concept ReadableInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

/// A type the readers can produce.
template <typename T>
concept ReadableType = std::is_same_v<T, Json::JsonValue> || std::is_same_v<T, bool> || ReadableInteger<T> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> || IS_OPTIONAL_STRING<T> ||
    std::is_same_v<T, Json::JsonObjectPtr> || std::is_same_v<T, Json::JsonArrayPtr> || NamedEnum<T>;

class ValueConversion {
public:
    ValueConversion() = delete;

    /// Converts the value to T under the culture; false when it cannot be.
    template <ReadableType T>
    static bool Convert(const Json::JsonValue& value, const NumberCulture& culture, T& result) {
        using Kind = Json::JsonValue::eKind;
        if constexpr (std::is_same_v<T, Json::JsonValue>) {
            if (value.IsArray() || value.IsObject()) {
                return false;
            }
            result = value;
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            switch (value.Kind()) {
                case Kind::Boolean:
                    result = value.AsBool();
                    return true;
                case Kind::Number:
                    result = value.AsNumber() != 0.0;  // NaN counts as not zero
                    return true;
                case Kind::Integer:
                    result = value.AsInteger() != 0;
                    return true;
                case Kind::String:
                    return ParseBoolean(value.AsString(), result);
                default:
                    return false;
            }
        } else if constexpr (ReadableInteger<T>) {
            switch (value.Kind()) {
                case Kind::Boolean:
                    result = value.AsBool() ? 1 : 0;
                    return true;
                case Kind::Number:
                    return DoubleToInteger(value.AsNumber(), result);
                case Kind::Integer:
                    if (!std::in_range<T>(value.AsInteger())) {
                        return false;
                    }
                    result = static_cast<T>(value.AsInteger());
                    return true;
                case Kind::String:
                    return ParseInteger(value.AsString(), culture, result);
                default:
                    return false;
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            switch (value.Kind()) {
                case Kind::Boolean:
                    result = value.AsBool() ? T(1) : T(0);
                    return true;
                case Kind::Number:
                    result = Narrow<T>(value.AsNumber());
                    return true;
                case Kind::Integer:
                    result = static_cast<T>(value.AsInteger());
                    return true;
                case Kind::String:
                    if constexpr (std::is_same_v<T, float>) {
                        return NumberText::ParseFloat(value.AsString(), NumberText::FLOAT_STYLES, culture, result);
                    } else {
                        return NumberText::ParseDouble(value.AsString(), NumberText::FLOAT_STYLES, culture, result);
                    }
                default:
                    return false;
            }
        } else if constexpr (std::is_same_v<T, std::string> || IS_OPTIONAL_STRING<T>) {
            if (value.IsNull()) {
                result = T{};
                return true;
            }
            if (value.IsArray() || value.IsObject()) {
                return false;
            }
            result = ToText(value, culture);
            return true;
        } else if constexpr (std::is_same_v<T, Json::JsonObjectPtr>) {
            if (value.IsNull() || value.IsObject()) {
                result = value.IsNull() ? nullptr : value.AsObject();
                return true;
            }
            return false;
        } else if constexpr (std::is_same_v<T, Json::JsonArrayPtr>) {
            if (value.IsNull() || value.IsArray()) {
                result = value.IsNull() ? nullptr : value.AsArray();
                return true;
            }
            return false;
        } else {
            return ConvertEnum(value, result);
        }
    }

    /// Takes the value as T without conversion; false when it is of another
    /// kind. The null value is the empty pointer or text for pointer and text
    /// types, and of no other type; an integer is taken as any integer type
    /// or enumeration it fits.
    template <ReadableType T>
    static bool TryCast(const Json::JsonValue& value, T& result) {
        if constexpr (std::is_same_v<T, Json::JsonValue>) {
            result = value;
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (const bool* held = value.TryBool()) {
                result = *held;
                return true;
            }
        } else if constexpr (std::is_same_v<T, double>) {
            if (const double* held = value.TryNumber()) {
                result = *held;
                return true;
            }
        } else if constexpr (ReadableInteger<T> || NamedEnum<T>) {
            using Number =
                typename std::conditional_t<NamedEnum<T>, std::underlying_type<T>, std::type_identity<T>>::type;
            if (const std::int64_t* held = value.TryInteger(); held && std::in_range<Number>(*held)) {
                result = static_cast<T>(static_cast<Number>(*held));
                return true;
            }
        } else if constexpr (std::is_same_v<T, std::string> || IS_OPTIONAL_STRING<T>) {
            if (value.IsNull()) {
                result = T{};
                return true;
            }
            if (const std::string* held = value.TryString()) {
                result = T(*held);
                return true;
            }
        } else if constexpr (std::is_same_v<T, Json::JsonObjectPtr>) {
            if (value.IsNull() || value.IsObject()) {
                result = value.IsNull() ? nullptr : value.AsObject();
                return true;
            }
        } else if constexpr (std::is_same_v<T, Json::JsonArrayPtr>) {
            if (value.IsNull() || value.IsArray()) {
                result = value.IsNull() ? nullptr : value.AsArray();
                return true;
            }
        }
        return false;
    }

    /// As TryCast, throwing InvalidCastException when the value is of
    /// another kind.
    template <ReadableType T>
    static T Cast(const Json::JsonValue& value) {
        T result{};
        if (!TryCast(value, result)) {
            throw InvalidCastException();
        }
        return result;
    }

    /// The value's own text: numbers in the general format with up to 15
    /// digits and the culture's symbols, booleans "True" and "False", null
    /// the empty text, arrays and objects their compact JSON.
    static std::string ToText(const Json::JsonValue& value, const NumberCulture& culture);

    /// Rounds to an integer of type T, an exact half to the even neighbour;
    /// false outside T's range or for a value that is not a number.
    template <ReadableInteger T>
    static bool DoubleToInteger(double value, T& result) {
        if (!std::isfinite(value)) {
            return false;
        }
        const double rounded = NumberText::RoundHalfToEven(value);
        const double lowest = static_cast<double>(std::numeric_limits<T>::min());  // 0 or -2^n, exact
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);      // 2^n, exact
        if (rounded < lowest || rounded >= limit) {
            return false;
        }
        result = static_cast<T>(rounded);
        return true;
    }

    /// A decimal integer text under the culture: white space around, an
    /// optional sign, digits only.
    template <ReadableInteger T>
    static bool ParseInteger(std::string_view text, const NumberCulture& culture, T& result) {
        bool negative = false;
        std::uint64_t magnitude = 0;
        if (!NumberText::ParseInteger(text, culture, negative, magnitude)) {
            return false;
        }
        if (!negative) {
            if (!std::in_range<T>(magnitude)) {
                return false;
            }
            result = static_cast<T>(magnitude);
            return true;
        }
        if (magnitude == 0) {
            result = 0;
            return true;
        }
        if constexpr (std::is_unsigned_v<T>) {
            return false;
        } else {
            // -magnitude must be at least T's minimum, -(max + 1).
            const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (magnitude > limit) {
                return false;
            }
            result = static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
            return true;
        }
    }

    /// "true" or "false" in any letter case, white space around ignored.
    static bool ParseBoolean(std::string_view text, bool& result);

    /// Narrows a double to T: the nearest value, an infinity beyond T's range.
    template <typename T>
    static T Narrow(double value) {
        if constexpr (std::is_same_v<T, double>) {
            return value;
        } else {
            constexpr double max = std::numeric_limits<float>::max();
            // Values up to half a step above the largest float round down to it.
            const double overflow = max + std::ldexp(1.0, 103);
            if (std::fabs(value) > max) {
                const float limit = std::fabs(value) < overflow ? std::numeric_limits<float>::max()
                                                                : std::numeric_limits<float>::infinity();
                return value < 0 ? -limit : limit;
            }
            return static_cast<float>(value);
        }
    }

    /// An enumeration text: white space around ignored; a text that begins
    /// with a digit or a sign is the value with that number; else members'
    /// names separated by "," (exact letter case), combined bit by bit.
    template <NamedEnum E>
    static bool ParseEnum(std::string_view text, E& result) {
        using Underlying = std::underlying_type_t<E>;
        text = Trim(text);
        if (text.empty()) {
            return false;
        }
        if ((text.front() >= '0' && text.front() <= '9') || text.front() == '+' || text.front() == '-') {
            Underlying number{};
            if (!ParseInteger(text, NumberCulture::Invariant(), number)) {
                return false;
            }
            result = static_cast<E>(number);
            return true;
        }
        std::uint64_t bits = 0;
        while (true) {
            const std::size_t comma = text.find(',');
            const std::string_view part = Trim(text.substr(0, comma));
            const auto names = EnumNames<E>::Get();
            const auto found =
                std::find_if(names.begin(), names.end(), [&](const EnumName<E>& entry) { return entry.Name == part; });
            if (found == names.end()) {
                return false;
            }
            bits |= Bits(found->Value);
            if (comma == std::string_view::npos) {
                break;
            }
            text = text.substr(comma + 1);
        }
        result = static_cast<E>(static_cast<Underlying>(bits));
        return true;
    }

    /// The enumeration's members in ascending order of their numbers taken
    /// as unsigned 64-bit patterns (negative members last).
    template <NamedEnum E>
    static const std::vector<E>& ValuesInOrder() {
        static const std::vector<E> s_Values = [] {
            std::vector<E> values;
            for (const EnumName<E>& entry : EnumNames<E>::Get()) {
                values.push_back(entry.Value);
            }
            std::stable_sort(values.begin(), values.end(), [](E a, E b) { return Bits(a) < Bits(b); });
            return values;
        }();
        return s_Values;
    }

private:
    static std::string_view Trim(std::string_view text) noexcept {
        while (!text.empty() && (NumberText::IsWhite(text.front()) || text.front() == '\0')) {
            text.remove_prefix(1);
        }
        while (!text.empty() && (NumberText::IsWhite(text.back()) || text.back() == '\0')) {
            text.remove_suffix(1);
        }
        return text;
    }

    template <typename E>
    static std::uint64_t Bits(E value) noexcept {
        using Underlying = std::underlying_type_t<E>;
        if constexpr (std::is_signed_v<Underlying>) {
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<Underlying>(value)));
        } else {
            return static_cast<std::uint64_t>(static_cast<Underlying>(value));
        }
    }

    template <NamedEnum E>
    static bool ConvertEnum(const Json::JsonValue& value, E& result) {
        if (const std::string* text = value.TryString()) {
            return ParseEnum(*text, result);
        }
        std::int32_t position = 0;
        if (value.IsNull() || value.IsArray() || value.IsObject() ||
            !Convert(value, NumberCulture::Invariant(), position)) {
            return false;
        }
        const std::vector<E>& values = ValuesInOrder<E>();
        if (position < 0 || static_cast<std::size_t>(position) >= values.size()) {
            return false;
        }
        result = values[static_cast<std::size_t>(position)];
        return true;
    }
};

}  // namespace Tamsel::Extensions
