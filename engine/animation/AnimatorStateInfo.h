// The records an animator reports about its layers: the state being played
// (or transitioned to), the transition in progress, and the clips in use.
// Plain values, refilled on every query.
#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class AnimationClip;

/// A state on a layer at the moment of the query.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.SubMachine.State"
    int shortNameHash = 0;  // hash of "State"
    int tagHash = 0;        // hash of the state's tag
    /// Time in the state over its length: the integer part counts the
    /// passes completed, so it grows past 1 on loops (and on states that
    /// have played out).
    float normalizedTime = 0.0f;
    float length = 0.0f;           // seconds of the state's clip at speed 1
    float speed = 1.0f;            // the state's own speed
    float speedMultiplier = 1.0f;  // the value of its speed parameter, 1 without one
    bool loop = false;             // the clip loops

    /// The state's short name or full path is `name`.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
    /// A layer without a state reports all zeros.
    bool IsValid() const { return fullPathHash != 0 || shortNameHash != 0; }
};

/// The transition in progress on a layer (all zeros when there is none).
struct AnimatorTransitionInfo {
    int fullPathHash = 0;         // hash of "Source -> Destination" full paths
    int nameHash = 0;             // hash of "SourceName -> DestinationName"
    int userNameHash = 0;         // hash of the transition's own name
    float normalizedTime = 0.0f;  // progress from 0 to 1
    float duration = 0.0f;        // in seconds or in source lengths, as `durationUnitFixed` says
    bool durationUnitFixed = true;
    bool anyState = false;  // it left from "any state"

    bool IsName(std::string_view name) const;
    bool IsUserName(std::string_view name) const;
};

/// A clip playing on a layer and its share of the layer's pose.
struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 0.0f;
};

}  // namespace Engine
