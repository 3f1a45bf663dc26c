// Calls by method name on the components of one object, without reflection.
// A component registers a handler under a name for itself; sending a message
// to an object calls, in registration order, every live component of that
// object that registered the name. Clip events reach their receivers this
// way, as does any code that has to call "a method named X" on an object.
// Entries of destroyed components are skipped and dropped over time.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <utility>  // EnumNames.h uses std::in_range

#include "engine/content/EnumNames.h"

namespace Engine {

class Component;
class GameObject;
class Object;
struct AnimationEvent;

/// Whether a message that reaches nobody is an error worth logging.
#define ENGINE_SEND_MESSAGE_OPTIONS(X) X(RequireReceiver, 0) X(DontRequireReceiver, 1)
ENGINE_ENUM(SendMessageOptions, int, ENGINE_SEND_MESSAGE_OPTIONS)

/// What a message carries. Handlers take the part they expect; clip events
/// fill every part from the event and point at it.
struct MessageArgument {
    std::string_view stringValue;
    float floatValue = 0.0f;
    int intValue = 0;
    const Object* objectValue = nullptr;
    const AnimationEvent* animationEvent = nullptr;  // set for clip events
};

class MessageTable {
public:
    using Handler = std::function<void(const MessageArgument&)>;

    /// Registers (or replaces) the component's handler for a message name.
    /// The handler may take nothing, the whole argument, the clip event, a
    /// text, a float or an int. A component not attached to an object is
    /// refused with a logged error.
    template <typename F>
    static void Register(Component* component, std::string_view name, F&& handler) {
        RegisterHandler(component, name, Adapt(std::forward<F>(handler)));
    }
    static void RegisterHandler(Component* component, std::string_view name, Handler handler);

    /// Removes the component's handler for the name; false when it had none.
    static bool Unregister(const Component* component, std::string_view name);
    /// Removes every handler of the component.
    static void UnregisterAll(const Component* component);

    /// Whether some live component of the object handles the name.
    static bool HasReceiver(const GameObject* target, std::string_view name);

    /// Calls every handler of the name on the object's live components and
    /// answers how many were called. Handlers may register, unregister and
    /// send while being called; a handler that throws is logged and the
    /// others still run.
    static int Send(const GameObject* target, std::string_view name, const MessageArgument& argument = {});
    /// Sends a clip event (its parameters become the argument).
    static int Send(const GameObject* target, const AnimationEvent& event);

    /// Live entries in every table (for tests and diagnostics).
    static std::size_t EntryCount();
    /// Forgets every table.
    static void Clear();

private:
    // The declared parameter of a handler with one non-template call operator
    // (or of a function pointer); void when it cannot be read.
    template <typename T>
    struct ParameterOf {
        using type = void;
    };
    template <typename R, typename C, typename A>
    struct ParameterOf<R (C::*)(A) const> {
        using type = std::remove_cvref_t<A>;
    };
    template <typename R, typename C, typename A>
    struct ParameterOf<R (C::*)(A)> {
        using type = std::remove_cvref_t<A>;
    };
    template <typename R, typename A>
    struct ParameterOf<R (*)(A)> {
        using type = std::remove_cvref_t<A>;
    };
    template <typename Fn>
    static auto DeclaredParameter(int) -> typename ParameterOf<decltype(&Fn::operator())>::type;
    template <typename Fn>
        requires std::is_pointer_v<Fn>
    static auto DeclaredParameter(int) -> typename ParameterOf<Fn>::type;
    template <typename Fn>
    static void DeclaredParameter(...);

    template <typename F>
    static Handler Adapt(F&& handler) {
        using Fn = std::decay_t<F>;
        using P = decltype(DeclaredParameter<Fn>(0));
        if constexpr (std::is_invocable_v<Fn&, const MessageArgument&> && !std::is_same_v<P, AnimationEvent>) {
            return Handler(std::forward<F>(handler));
        } else if constexpr (std::is_invocable_v<Fn&, const AnimationEvent&>) {
            return [h = Fn(std::forward<F>(handler))](const MessageArgument& a) mutable {
                if (a.animationEvent != nullptr) h(*a.animationEvent);
            };
        } else if constexpr (std::is_same_v<P, int>) {
            return [h = Fn(std::forward<F>(handler))](const MessageArgument& a) mutable { h(a.intValue); };
        } else if constexpr (std::is_same_v<P, float>) {
            return [h = Fn(std::forward<F>(handler))](const MessageArgument& a) mutable { h(a.floatValue); };
        } else if constexpr (std::is_same_v<P, std::string>) {
            return
                [h = Fn(std::forward<F>(handler))](const MessageArgument& a) mutable { h(std::string(a.stringValue)); };
        } else if constexpr (std::is_invocable_v<Fn&, std::string_view>) {
            return [h = Fn(std::forward<F>(handler))](const MessageArgument& a) mutable { h(a.stringValue); };
        } else if constexpr (std::is_invocable_v<Fn&, const Object*>) {
            return [h = Fn(std::forward<F>(handler))](const MessageArgument& a) mutable { h(a.objectValue); };
        } else {
            static_assert(std::is_invocable_v<Fn&>, "a message handler takes nothing or one message argument");
            return [h = Fn(std::forward<F>(handler))](const MessageArgument&) mutable { h(); };
        }
    }
};

}  // namespace Engine
