// The parameter dictionaries that contexts, screens and flow actions pass
// around: text keys to values of any type, read back by type test. Keys can
// be looked up with a string_view (the key constants are views).
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tamsel::Racing {

/// Hashes std::string and std::string_view alike, for look-ups without a copy.
struct ParameterKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using ParameterDictionary = std::unordered_map<std::string, std::any, ParameterKeyHash, std::equal_to<>>;

/// A shared empty dictionary, for calls that pass none.
inline const ParameterDictionary& NoParameters() {
    static const ParameterDictionary s_Empty;
    return s_Empty;
}

/// The value under the key when it is there and of type T, else null.
template <typename T>
const T* FindParameter(const ParameterDictionary& parameters, std::string_view key) {
    auto found = parameters.find(key);
    return found == parameters.end() ? nullptr : std::any_cast<T>(&found->second);
}

}  // namespace Tamsel::Racing
