// An object that animation clips switch on to play a 3D sound each time the
// component is enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/AudioSourceData.h"

namespace Tamsel::Racing {

/// Plays a random sound of `_randomSFX` at the anchor whenever it is enabled.
class Trigger3DAudioAnimationEvent : public Engine::Behaviour {
public:
    void OnEnable() override;

    std::vector<std::string> _randomSFX;
    Engine::Ref<Engine::GameObject> _playAnchor;
    AudioSourceData _audioSourceData;

    static void DescribeFields(Engine::FieldTable<Trigger3DAudioAnimationEvent>& f);
};

}  // namespace Tamsel::Racing
