// A weak handle to an engine object held through an interface it
// implements: it reads null once the object is destroyed, like Engine::Ref.
// What is given must be an engine object (anything else reads null), so the
// layers below a component's own can hold it by the interface they declare.
#pragma once

#include <cstddef>

#include "engine/Object.h"

namespace Tamsel::Racing {

template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}  // NOLINT: implicit, like assigning null
    InterfaceRef(I* target)          // NOLINT: implicit on purpose
        : m_Object(dynamic_cast<Engine::Object*>(target)), m_Interface(m_Object.get() != nullptr ? target : nullptr) {}

    I* get() const { return m_Object.get() != nullptr ? m_Interface : nullptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Engine::Ref<Engine::Object> m_Object;
    I* m_Interface = nullptr;
};

}  // namespace Tamsel::Racing
