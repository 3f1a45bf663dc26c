// Checks of the numbers that UI components read from documents: a value
// that is not a finite number (a "NaN" or "Infinity" text in a document) is
// refused with a logged error naming the component and the field, and the
// field takes a safe value instead, so no NaN reaches a transform or a mesh.
#pragma once

#include <cmath>
#include <string_view>

#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace Engine::UIValueChecks {

/// Logs the refusal of one field's value.
inline void ReportNonFinite(const Object& owner, std::string_view field) {
    Debug::LogErrorFormat("'{0}': {1} is not a finite number; a safe value is used instead.", owner.name(), field);
}

/// Keeps a finite value; otherwise logs and sets `fallback`. False when refused.
inline bool Finite(float& value, float fallback, const Object& owner, std::string_view field) {
    if (std::isfinite(value)) return true;
    ReportNonFinite(owner, field);
    value = fallback;
    return false;
}

inline bool Finite(Vector2& value, Vector2 fallback, const Object& owner, std::string_view field) {
    if (std::isfinite(value.x) && std::isfinite(value.y)) return true;
    ReportNonFinite(owner, field);
    value = fallback;
    return false;
}

inline bool Finite(Vector4& value, Vector4 fallback, const Object& owner, std::string_view field) {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) && std::isfinite(value.w))
        return true;
    ReportNonFinite(owner, field);
    value = fallback;
    return false;
}

inline bool Finite(Color& value, Color fallback, const Object& owner, std::string_view field) {
    if (std::isfinite(value.r) && std::isfinite(value.g) && std::isfinite(value.b) && std::isfinite(value.a))
        return true;
    ReportNonFinite(owner, field);
    value = fallback;
    return false;
}

}  // namespace Engine::UIValueChecks
