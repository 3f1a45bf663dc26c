// The small types every part of the screen flow passes around: the
// parameter dictionary of a screen change (text keys to values of any type;
// values read from the flow graph are texts) and the callback run when a
// change has displayed its view.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tamsel::Flow {

/// Hashes std::string and std::string_view alike, for look-ups without a copy.
struct ParameterKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using ParameterDictionary = std::unordered_map<std::string, std::any, ParameterKeyHash, std::equal_to<>>;

/// Run once a screen change has displayed its view (or the view handled the action).
using OnViewDisplayed = std::function<void()>;

/// The value under the key when it is there and of type T, else null.
template <typename T>
const T* FindParameter(const ParameterDictionary& parameters, std::string_view key) {
    auto found = parameters.find(key);
    return found == parameters.end() ? nullptr : std::any_cast<T>(&found->second);
}

/// A value's text as logs and breadcrumbs show it: texts as they are, bools
/// as "True" and "False", numbers in the invariant form, "null" for an empty
/// value, and the type's name for anything else.
std::string ParameterText(const std::any& value);

}  // namespace Tamsel::Flow
