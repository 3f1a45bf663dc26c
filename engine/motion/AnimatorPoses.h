// Poses held by an animator's float parameters: each pose is a clip and a
// float parameter of the animator on the same object, and every late frame
// (after the animators have advanced, so a parameter set in this frame's
// update counts) each clip's curves are written on the object's tree at the
// parameter's value taken as the clip's time in seconds. A lean clip keyed
// from -1 (full left) through 0 (straight) to 1 (full right) thus follows a
// lean parameter of that range. The animator has no blend trees; this is its
// one-dimensional blend. Poses are written in list order (a later pose wins a
// channel both write); a pose without a clip, or without the animator or its
// parameter, writes nothing.
//
//   { "type": "AnimatorPoses", "fields": { "m_Clips": [ { "resource": "Clips/LeanSide" } ],
//                                          "m_Parameters": [ "SideLean" ] } }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"
#include "engine/motion/ClipBinding.h"

namespace Engine {

class Animator;

class AnimatorPoses : public Behaviour {
public:
    /// The clips, one per pose, in pose order.
    std::vector<std::shared_ptr<AnimationClip>> clips() const { return m_Clips; }
    void setClips(std::vector<std::shared_ptr<AnimationClip>> clips);
    /// The float parameter each pose reads, in pose order.
    const std::vector<std::string>& parameters() const { return m_Parameters; }
    void setParameters(std::vector<std::string> parameters);

    /// Writes every pose now (what the late frame does).
    void WritePoses();

protected:
    void LateUpdate() override { WritePoses(); }

private:
    std::vector<std::shared_ptr<AnimationClip>> m_Clips;
    std::vector<std::string> m_Parameters;
    std::vector<int> m_ParameterHashes;   // of m_Parameters
    std::vector<ClipBinding> m_Bindings;  // one per clip, bound on first use
    Ref<Animator> m_Animator;             // found on first use
};

}  // namespace Engine
