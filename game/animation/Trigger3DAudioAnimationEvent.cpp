/*
 * Plays one random sound from a list at an anchor object each time the component is enabled. The
 * field table fills the sound list, the anchor and four of the 3D settings. OnEnable then hands
 * them to the audio manager, and does nothing when the anchor, the sounds or the manager is
 * absent.
 */
#include "game/animation/Trigger3DAudioAnimationEvent.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/extensions/IListExtensions.h"
#include "game/audio/RXAudioManager.h"

namespace Tamsel::Racing {

void Trigger3DAudioAnimationEvent::OnEnable() {
    Engine::GameObject* anchor = _playAnchor.get();
    // The empty check comes before the random pick below, which needs at least one entry.
    if (anchor == nullptr || _randomSFX.empty()) return;
    RXAudioManager* audio = RXAudioManager::Instance();
    if (audio == nullptr) return;
    // The position is read once here, at the moment of enabling.
    audio->Play3DSFXAtPosition(anchor, eSfxType::SFX, anchor->transform()->position(),
                               Extensions::IListExtensions::GetRandom(_randomSFX), _audioSourceData, 0.0f);
}

void Trigger3DAudioAnimationEvent::DescribeFields(Engine::FieldTable<Trigger3DAudioAnimationEvent>& f) {
    f.Field("_randomSFX", &Trigger3DAudioAnimationEvent::_randomSFX);
    f.Field("_playAnchor", &Trigger3DAudioAnimationEvent::_playAnchor);
    // The 3D settings, field by field.
    f.Property(
        "_maxDistance", [](const Trigger3DAudioAnimationEvent& t) { return t._audioSourceData.m_MaxDistance; },
        [](Trigger3DAudioAnimationEvent& t, float value) { t._audioSourceData.m_MaxDistance = value; });
    f.Property(
        "_minDistance", [](const Trigger3DAudioAnimationEvent& t) { return t._audioSourceData.m_MinDistance; },
        [](Trigger3DAudioAnimationEvent& t, float value) { t._audioSourceData.m_MinDistance = value; });
    f.Property(
        "_volume", [](const Trigger3DAudioAnimationEvent& t) { return t._audioSourceData.m_Volume; },
        [](Trigger3DAudioAnimationEvent& t, float value) { t._audioSourceData.m_Volume = value; });
    // While nothing sets this, the blend stays at its default of 0, which is a flat 2D sound.
    // Looping and rolloff have no entry in this table.
    f.Property(
        "_spatialBlend", [](const Trigger3DAudioAnimationEvent& t) { return t._audioSourceData.m_SpatialBlend; },
        [](Trigger3DAudioAnimationEvent& t, float value) { t._audioSourceData.m_SpatialBlend = value; });
}

}  // namespace Tamsel::Racing
