// A callable with an identity, so that multicast events can tell two handlers
// apart and remove the one that was added. A delegate is built from an object
// and a member function, from a free function, or from any callable with an
// explicit key; two delegates are equal when their keys are.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace Tamsel {

/// What makes a delegate itself: the target object (or a caller's key) and the
/// function it calls.
struct DelegateKey {
    const void* target = nullptr;
    std::uintptr_t function = 0;
    std::uintptr_t extra = 0;

    friend bool operator==(const DelegateKey&, const DelegateKey&) = default;
};

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    /// A free function; its address is its identity.
    Delegate(R (*function)(Args...))  // NOLINT: implicit on purpose, so a function name passes as a handler
        : m_Call(function), m_Key{nullptr, reinterpret_cast<std::uintptr_t>(function), 0} {}

    /// A member function bound to an object; the pair is the identity.
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M> Delegate(T* object, M method)
            : m_Call([object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); }),
              m_Key(MemberKey(object, method)) {}

        /// Any callable under an explicit key, for lambdas that must be removable.
        template <typename F>
            requires std::is_invocable_r_v<R, F&, Args...> Delegate(const void* key, F&& callable,
                                                                    std::uintptr_t discriminator = 0)
                : m_Call(std::forward<F>(callable)), m_Key{key, discriminator, 1} {}

            /// A lambda without a key: unique, so it can be removed only through Clear.
            template <typename F>
                requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
                         !std::is_convertible_v<F, R (*)(Args...)>)
            Delegate(F&& callable)  // NOLINT: implicit on purpose
                : m_Call(std::forward<F>(callable)), m_Key{nullptr, NextAnonymousId(), 2} {}

            R operator()(Args... args) const { return m_Call(std::forward<Args>(args)...); }
            explicit operator bool() const { return static_cast<bool>(m_Call); }
            const DelegateKey& Key() const { return m_Key; }
            const void* Target() const { return m_Key.target; }

            friend bool operator==(const Delegate& a, const Delegate& b) { return a.m_Key == b.m_Key; }

        private:
            template <typename T, typename M>
            static DelegateKey MemberKey(T* object, M method) {
                // A member pointer may be wider than a word; fold its bytes into two.
                std::uintptr_t words[2] = {0, 0};
                static_assert(sizeof(M) <= sizeof(words), "member function pointer too wide");
                std::memcpy(words, &method, sizeof(M));
                return DelegateKey{static_cast<const void*>(object), words[0], words[1] ^ 0x5a5a5a5aU};
            }

            static std::uintptr_t NextAnonymousId() {
                static std::uintptr_t s_Next = 0;
                return ++s_Next;
            }

            std::function<R(Args...)> m_Call;
            DelegateKey m_Key;
};

}  // namespace Tamsel
