// Shot clips: the clips of a sequence's camera track. A clip names its shot
// (its display name) and refers to the virtual camera it shows through an
// exposed reference, a name each director resolves against its own reference
// values (sequence binding sets both). The reference is shared by every copy
// made from the clip's template, as the clip asset's reference is. While the
// director plays a clip, the brain the track is bound to (the brain's
// object, or the brain itself) shows the clip's camera over its own choice,
// with the clip's weight; two overlapping clips blend by their weights.
#pragma once

#include <memory>
#include <string>

#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"

namespace Engine::Rig {

class CameraBrain;
class VirtualCameraBase;

/// A named reference to a scene object, resolved by each director.
struct ExposedReference {
    std::string exposedName;

    Object* Resolve(const Director& director) const { return director.GetReferenceValue(exposedName); }
};

class ShotClip : public PlayableBehaviourOf<ShotClip> {
public:
    std::string DisplayName;
    std::shared_ptr<ExposedReference> VirtualCamera = std::make_shared<ExposedReference>();

    /// The camera the reference names in a director (a rig camera, or the
    /// rig camera on a named object), or null.
    VirtualCameraBase* ResolveCamera(const Director& director) const;

    void ProcessFrame(const FrameInfo& info, Object* playerData) override;
};

/// A custom track of shot clips, bound to a brain.
class ShotTrack : public CustomTrack {
public:
    using CustomTrack::CustomTrack;

    /// Adds a clip showing the camera a director knows by `cameraName`.
    CustomTrack::Clip& AddShot(float start, float duration, std::string cameraName);
};

/// The brain a track's binding names (the brain, or the brain on a bound object), or null.
CameraBrain* BrainOf(Object* binding);

}  // namespace Engine::Rig
