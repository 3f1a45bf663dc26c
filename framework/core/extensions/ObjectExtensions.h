// Operations on engine objects and on any value: destruction that suits the
// run (end of frame while playing, at once otherwise), the name without the
// copy marker, and the invariant text of a value.
#pragma once

#include <string>
#include <type_traits>

#include "engine/Format.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/extensions/Vector2Extensions.h"
#include "framework/core/extensions/Vector3Extensions.h"
#include "framework/core/json/NumberText.h"

namespace Engine {
class Object;
}

namespace Tamsel::Extensions {

class ObjectExtensions {
public:
    ObjectExtensions() = delete;

    /// Destroys the object at the end of the frame while the app plays, at
    /// once otherwise. A null object throws ArgumentNullException("self").
    static void Destroy(Engine::Object* self);
    /// The name with every copy marker "(Clone)" taken out, with the space
    /// the engine puts before it ("Car (Clone) (Clone)" gives "Car"). A null
    /// object throws ArgumentNullException("self").
    static std::string GetNameWithoutClone(const Engine::Object* self);
    /// The text of a name, without its copy markers.
    static std::string RemoveCloneMarkers(const std::string& name);

    /// The value's text in the invariant form ("{0}"): floats in the general
    /// format (7 significant digits, doubles 15), vectors as "(x, y, z)".
    template <typename T>
    static std::string ToStringInvariant(const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            return NumberText::FormatGeneral(value, 7);
        } else if constexpr (std::is_same_v<T, double>) {
            return NumberText::FormatGeneral(value, 15);
        } else if constexpr (std::is_same_v<T, Engine::Vector2>) {
            return Vector2Extensions::ToStringInvariant(value);
        } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
            return Vector3Extensions::ToStringInvariant(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else {
            return Tamsel::Format("{0}", value);
        }
    }
};

}  // namespace Tamsel::Extensions
