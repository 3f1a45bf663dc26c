// An overlay on a stretch of road seen by one player: when that player's car
// drives in, the overlay shows and fades in after a short delay; when it
// leaves, it fades out and hides. It fades a copy of its material, so other
// pieces sharing the material are untouched.
#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/framework/enums/GameEnums.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace RXN {

/// An overlay that fades in for one player's car and out when it leaves.
class FadeMaterialTrackAttachedComponent : public Tamsel::Racing::TrackEffectComponent {
public:
    void Init(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent) override;
    void Reset() override;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent,
                                          VehicleBase* vehicleBase) override;
    void OnDestroy() override;

    void SetToFade(Engine::Renderer* renderer);
    void SetTargetedPlayer(Tamsel::Racing::GameEnums::ePlayerID player) { _targetedPlayerID = player; }
    void SetColorKey(std::string key) { _colorKey = std::move(key); }
    Engine::Material* FadeMaterial() const { return m_FadeMaterial.get(); }

    static void DescribeFields(Engine::FieldTable<FadeMaterialTrackAttachedComponent>& f);

private:
    bool IsTargetedCar(VehicleBase* vehicleBase) const;
    void SetColorKeyAlpha(float alpha);

    Engine::Ref<Engine::Renderer> _toFade;
    Tamsel::Racing::GameEnums::ePlayerID _targetedPlayerID = Tamsel::Racing::GameEnums::ePlayerID::PLAYER_ONE;
    float _fadeInMax = 1.0f;
    float _fadeDuration = 0.5f;
    float _delayFadeStart = 0.75f;
    std::string _colorKey = "_Color";
    std::shared_ptr<Engine::Material> m_OriginalMaterial;
    std::shared_ptr<Engine::Material> m_FadeMaterial;
    Engine::Tweening::Tween m_Fade;
};

}  // namespace RXN
