// The options of a play request and the table that carries them. Each key
// takes a value of one type:
//   Crossfade          bool        crossfade into the state instead of firing its trigger
//   CrossfadeDuration  float       crossfade seconds (fixed time)
//   Queue              bool        queue the request
//   Speed              float       the speed of this play (and of later plays)
//   WrapMode           WrapMode    how this play continues at the clip's end
//   ClearQueue         bool        false: Play and Stop keep the queue
//   ClipEndedCallback  callback    called with the animation name when it ends or is interrupted
//   LastAnimationName  std::string the animation current before Play (written by Play)
// Reading a key as another type is an InvalidCastException.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/content/EnumNames.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Animations {

#define TAMSEL_ANIMATION_PARAMETERS(X) \
    X(Crossfade, 0)                    \
    X(CrossfadeDuration, 1)            \
    X(Queue, 2)                        \
    X(Speed, 3)                        \
    X(WrapMode, 4)                     \
    X(ClearQueue, 5)                   \
    X(ClipEndedCallback, 6)            \
    X(LastAnimationName, 7)
ENGINE_ENUM(AnimationParameters, int, TAMSEL_ANIMATION_PARAMETERS)

/// Called with the name of an animation that ended or was interrupted.
using ClipEndedCallback = std::function<void(const std::string&)>;

class AnimationParameterTable {
public:
    AnimationParameterTable() = default;

    bool ContainsKey(AnimationParameters key) const { return Slot(key).has_value(); }
    /// Sets (replaces) the value under the key; texts are kept as std::string.
    template <typename T>
    AnimationParameterTable& Set(AnimationParameters key, T value) {
        if constexpr (std::is_convertible_v<T, std::string> && !std::is_same_v<std::decay_t<T>, std::string>)
            Slot(key) = std::string(value);
        else
            Slot(key) = std::move(value);
        return *this;
    }
    bool Remove(AnimationParameters key) {
        const bool had = ContainsKey(key);
        Slot(key).reset();
        return had;
    }
    /// The value under the key as a T; KeyNotFoundException when absent,
    /// InvalidCastException when it is of another type.
    template <typename T>
    const T& Get(AnimationParameters key) const {
        const std::any& slot = Slot(key);
        if (!slot.has_value()) throw KeyNotFoundException();
        const T* value = std::any_cast<T>(&slot);
        if (value == nullptr)
            throw InvalidCastException("The value under '" + Engine::EnumToString(key) +
                                       "' is not of the requested type.");
        return *value;
    }
    /// Whether the key is present (its value then in `out`); InvalidCastException
    /// when it is of another type.
    template <typename T>
    bool TryGet(AnimationParameters key, T& out) const {
        if (!ContainsKey(key)) return false;
        out = Get<T>(key);
        return true;
    }
    int Count() const {
        int n = 0;
        for (const auto& slot : _values)
            if (slot.has_value()) ++n;
        return n;
    }

private:
    static constexpr std::size_t kKeys = 8;
    std::any& Slot(AnimationParameters key) { return _values[Index(key)]; }
    const std::any& Slot(AnimationParameters key) const { return _values[Index(key)]; }
    static std::size_t Index(AnimationParameters key) {
        const auto index = static_cast<std::size_t>(key);
        if (index >= kKeys) throw ArgumentOutOfRangeException("key");
        return index;
    }

    std::array<std::any, kKeys> _values;  // by key
};

}  // namespace Tamsel::Animations
