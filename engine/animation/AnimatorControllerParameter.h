// A parameter of an animator controller: its name (and the name's hash, by
// which the animator finds it), its kind and its starting value. Triggers are
// booleans that a transition resets when it consumes them.
#pragma once

#include <string>

#include <utility>  // EnumNames.h uses std::in_range

#include "engine/content/EnumNames.h"

namespace Engine {

#define ENGINE_ANIMATOR_PARAMETER_TYPES(X) X(Float, 1) X(Int, 3) X(Bool, 4) X(Trigger, 9)
ENGINE_ENUM(AnimatorControllerParameterType, int, ENGINE_ANIMATOR_PARAMETER_TYPES)

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;  // Animator::StringToHash(name), kept by the controller

    friend bool operator==(const AnimatorControllerParameter&, const AnimatorControllerParameter&) = default;
};

}  // namespace Engine
