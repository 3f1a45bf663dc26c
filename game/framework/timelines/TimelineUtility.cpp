/*
 * Passes scene objects to a director under names: Bind uses a track name, BindVirtualCamera a
 * camera name that it first gives to the matching shot clips, so that the clips and the director's
 * reference meet under one name.
 */
#include "game/framework/timelines/TimelineUtility.h"

#include <string>

#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/rig/ShotClip.h"

namespace Tamsel::Racing {

void TimelineUtility::Bind(Engine::Director* director, std::string_view trackName, Engine::Object* objectToBind) {
    if (director == nullptr || !director->playableAsset()) return;
    director->Bind(trackName, objectToBind);
}

void TimelineUtility::BindVirtualCamera(Engine::Director* director, std::string_view trackName,
                                        std::string_view virtualCameraName, Engine::Object* cameraToBind) {
    if (director == nullptr || !director->playableAsset()) return;
    const auto* track = dynamic_cast<const Engine::CustomTrack*>(director->playableAsset()->FindTrack(trackName));
    if (track == nullptr) return;
    for (const auto& clip : track->clips()) {
        const auto* shot = dynamic_cast<const Engine::Rig::ShotClip*>(clip.behaviour.get());
        if (shot == nullptr || shot->DisplayName != virtualCameraName || !shot->VirtualCamera) continue;
        // The name is written to the camera reference the clip holds, not to a copy. Every
        // matching clip gets it; without a match the director's reference stays as it was.
        shot->VirtualCamera->exposedName = std::string(virtualCameraName);
        director->SetReferenceValue(virtualCameraName, cameraToBind);
    }
}

}  // namespace Tamsel::Racing
