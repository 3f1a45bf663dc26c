// The named float channels that animation clips can write, per component
// type: "m_Color.r" of a sprite timeline, "localPosition.x" of a transform.
// Clips name the type and the channel; nothing is looked up by reflection.
// A channel is found, in this order:
//  - among the channels registered here for the type name (a setter, and
//    optionally a getter, per channel; the fast path, no allocation);
//  - else, for a renderer type, "material.<property>" (a float) or
//    "material.<property>.a" (one element of a colour or vector): the
//    renderer's material property, written through its property block;
//  - else among the serialized fields of a component type of the content
//    model (TypeRegistry): "m_Level" writes a number or bool field (bools
//    are on above 0.5), "m_Tint.g" one element of a vector or colour field
//    (x y z w, r g b a, or a digit). Such writes go through the field's JSON
//    form, so hot channels are better registered here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Engine {

/// One animatable channel of a component type.
struct AnimatedProperty {
    std::string name;
    std::function<void(Component&, float)> set;
    std::function<float(const Component&)> get;  // may be empty
};

class AnimatedProperties {
public:
    AnimatedProperties() = delete;

    /// Registers (or replaces) a channel of the component type `T`, known in
    /// clips as `typeName`.
    template <typename T>
    static void Register(std::string_view typeName, std::string_view property, std::function<void(T&, float)> set,
                         std::function<float(const T&)> get = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        AnimatedProperty p;
        p.name = std::string(property);
        p.set = [set = std::move(set)](Component& c, float v) { set(static_cast<T&>(c), v); };
        if (get) p.get = [get = std::move(get)](const Component& c) { return get(static_cast<const T&>(c)); };
        Add(typeName, std::type_index(typeid(T)), &FindOn<T>, std::move(p));
    }

    /// The channel of the type (registered here, or a serialized field), or null.
    static const AnimatedProperty* Find(std::string_view typeName, std::string_view property);
    /// The first component of the type on the object (for a content type,
    /// also of a type derived from it), or null (also for an unknown name).
    static Component* FindComponent(const GameObject& gameObject, std::string_view typeName);
    /// Whether the type name has channels here or is a content component type.
    static bool IsRegistered(std::string_view typeName);

private:
    using Finder = Component* (*)(const GameObject&);
    template <typename T>
    static Component* FindOn(const GameObject& go) {
        return go.GetComponent<T>();
    }
    static void Add(std::string_view typeName, std::type_index type, Finder finder, AnimatedProperty property);
};

}  // namespace Engine
