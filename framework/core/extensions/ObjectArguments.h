// The argument check the engine-object extensions share: an engine object
// that is null or destroyed counts as missing.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Extensions {

/// Throws ArgumentNullException naming the parameter when the object is
/// null or destroyed.
inline void RequireObject(const Engine::Object* object, std::string_view paramName) {
    if (!Engine::IsAlive(object)) throw ArgumentNullException(paramName);
}

}  // namespace Tamsel::Extensions
