// Whether a value stands for "none": a null pointer, an empty smart pointer
// or function, an empty optional, or an engine object handle whose object is
// gone. Values of other types are never none. Generic code uses it where an
// argument may be missing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/Object.h"

namespace Tamsel::Extensions {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

class Nullability {
public:
    Nullability() = delete;

    /// True when the value is none.
    template <typename T>
    static bool IsNull(const T& value) {
        if constexpr (std::is_pointer_v<T> &&
                      std::is_base_of_v<Engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
            return !Engine::IsAlive(value);
        } else if constexpr (IsOptional<T>::value) {
            return !value.has_value();
        } else if constexpr (std::is_constructible_v<bool, const T&> && requires { value == nullptr; }) {
            return !static_cast<bool>(value);
        } else {
            return false;
        }
    }

    /// True when values of T can be none.
    template <typename T>
    static constexpr bool CanBeNull() {
        return std::is_pointer_v<T> || IsOptional<T>::value || requires(const T& value) { value == nullptr; };
    }
};

}  // namespace Tamsel::Extensions
