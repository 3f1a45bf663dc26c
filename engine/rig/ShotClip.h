// A shot clip of the virtual-camera rig's camera track.
// Stand-in: the virtual-camera rig (virtual cameras, their priorities and blends, the brain that drives the camera).
// The clip behaviour names its shot (its display name) and refers to the
// virtual camera it cuts to through an exposed reference, a name that each
// director resolves against its own reference values. The reference is shared by every copy made from the
// clip's template, as the clip asset's reference is.
#pragma once

#include <memory>
#include <string>

#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"

namespace Engine::Rig {

/// A named reference to a scene object, resolved by each director.
struct ExposedReference {
    std::string exposedName;

    Object* Resolve(const Director& director) const { return director.GetReferenceValue(exposedName); }
};

class ShotClip : public PlayableBehaviourOf<ShotClip> {
public:
    std::string DisplayName;
    std::shared_ptr<ExposedReference> VirtualCamera = std::make_shared<ExposedReference>();
};

}  // namespace Engine::Rig
