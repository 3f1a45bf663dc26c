/*
 * Keeps a parameter name and its animator hash in step by hashing again wherever the name is set
 * through the class. Both values are described as fields, so a load can fill them without going
 * through SetName.
 */
#include "framework/flow_ui/animations/AnimatorParameter.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Animations {

// Hashes the empty string so that a default parameter agrees with one built from "".
AnimatorParameter::AnimatorParameter() : _hash(Engine::Animator::StringToHash("")) {}

// The hash is taken from the member because the argument has been moved from; this relies on _name
// being declared before _hash.
AnimatorParameter::AnimatorParameter(std::string name)
    : _name(std::move(name)), _hash(Engine::Animator::StringToHash(_name)) {}

AnimatorParameter::AnimatorParameter(const char* name) {
    // Must come before SetName, whose std::string parameter cannot be built from a null pointer.
    if (name == nullptr) throw ArgumentNullException("name");
    SetName(name);
}

void AnimatorParameter::SetName(std::string name) {
    _name = std::move(name);
    _hash = Engine::Animator::StringToHash(_name);
}

void AnimatorParameter::OnBeforeSerialize() { _hash = Engine::Animator::StringToHash(_name); }

void AnimatorParameter::DescribeFields(Engine::FieldTable<AnimatorParameter>& f) {
    f.Field("_name", &AnimatorParameter::_name);
    f.Field("_hash", &AnimatorParameter::_hash);
}

}  // namespace Tamsel::Animations
