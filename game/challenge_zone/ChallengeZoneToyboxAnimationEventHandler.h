// What the toybox's keyframed sequences call at their marks: the gift put on
// the highlight layer or back to its own size, and the box's sounds.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/SequenceAsset.h"

namespace Tamsel::Racing {

class ChallengeZoneToyboxAnimationEventHandler : public Engine::Behaviour, public Engine::INotificationReceiver {
public:
    /// With the highlight effect on, the gift's objects go on the "Highlights" layer.
    void SetToyboxItemToHighlightLayer();
    void SetToyboxItemToNormalScale();
    void PlayToyboxDropDownSFX();
    void PlayToyboxIdleSFX();
    void PlayToyboxOutSFX();

    /// Runs the method a marker names.
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<ChallengeZoneToyboxAnimationEventHandler>& f);
};

}  // namespace Tamsel::Racing
