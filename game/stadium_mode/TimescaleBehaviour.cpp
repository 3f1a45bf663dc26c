/*
 * Passes a trigger on to the time-scale service, either as a new scale or as a reset, and undoes
 * the slow motion when the zone is cancelled. The scale itself is held by the service, not here.
 */
#include "game/stadium_mode/TimescaleBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/effects/TimescaleService.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace Tamsel {

void TimescaleBehaviour::DescribeFields(Engine::FieldTable<TimescaleBehaviour>& fields) {
    fields.Field("m_ResetTimescale", &TimescaleBehaviour::m_ResetTimescale);
    fields.Field("m_TimescaleTarget", &TimescaleBehaviour::m_TimescaleTarget);
    fields.Field("m_TimescaleEaseDuration", &TimescaleBehaviour::m_TimescaleEaseDuration);
}

void TimescaleBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    auto* service = KOVA::Services::Locator::Get<KOVA::Services::TimescaleService>();
    if (service == nullptr) return;
    // On a reset the target is ignored and only the duration counts.
    if (m_ResetTimescale)
        service->ResetTimeScale(m_TimescaleEaseDuration);
    else
        service->SetTimeScale(m_TimescaleTarget, m_TimescaleEaseDuration);
}

void TimescaleBehaviour::OnZoneCancelled(Caster* caster) {
    WorldObjectBehavior::OnZoneCancelled(caster);
    // A behaviour that resets time has no slow motion of its own to undo. For the others the
    // duration 0 brings normal time back without easing.
    if (m_ResetTimescale) return;
    if (auto* service = KOVA::Services::Locator::Get<KOVA::Services::TimescaleService>()) service->ResetTimeScale(0.0f);
}

}  // namespace Tamsel
