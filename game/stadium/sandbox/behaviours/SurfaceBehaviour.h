// A ground zone of the arena (mud, tar and the like). While a truck is
// inside, a tar surface marks it TAR for a while with its trail effects in
// the truck's tar colour (a gold truck stays gold); a surface of another
// status only keeps the status of a truck that already has it; a boost
// surface gives a speed boost instead. Leaving ends the trail after the
// status duration.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/CarStatusController.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::Characters {
class CharacterSpeedController;
}  // namespace KOVA::Characters

namespace KOVA::WorldObjects {

class SurfaceBehaviour : public WorldObjectBehavior {
public:
    using eCarStatus = Characters::CarStatusController::eCarStatus;

    // Scene data (tests set it before Initialize).
    void SetStatusDuration(float seconds) { m_StatusDuration = seconds; }
    void SetCarStatusOfSurface(eCarStatus status) { m_CarStatus = status; }
    void SetSurfaceIsBoost(bool value) { m_SurfaceIsBoost = value; }

    Characters::Character* CharacterInside() const { return m_Character.get(); }

    void OnWithinZone(Caster* caster) override;
    void OnZoneUpdate(Caster* caster) override;
    void OnOutsideZone(Caster* caster) override;
    void CleanUp() override;

    /// Boosts the truck inside, towards its target or not.
    void SetActiveBoost(bool active);
    /// True for GOLD, or while the truck inside is not gold.
    bool IsStatusPriority(eCarStatus carStatus) const;
    void ResetCharacterReferences();

    static void DescribeFields(Engine::FieldTable<SurfaceBehaviour>& fields);

protected:
    virtual void SetCarStatus();
    virtual void StartEffect();
    virtual void EndEffect(bool withTimer);

private:
    bool CanShowVehicleEffects() const;

    float m_StatusDuration = 0.0f;  // seconds of the status, and of the trail after leaving
    eCarStatus m_CarStatus = eCarStatus::MUDDY;
    bool m_SurfaceIsBoost = false;
    Engine::Ref<Characters::Character> m_Character;
    Engine::Ref<Characters::CarStatusController> m_CarStatusController;
    Engine::Ref<Characters::CharacterSpeedController> m_CarSpeedController;
};

}  // namespace KOVA::WorldObjects
