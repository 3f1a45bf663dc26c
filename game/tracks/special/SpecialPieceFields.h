// The field rows the special pieces' receivers share; included by the files that describe their fields.
#pragma once

#include "engine/content/FieldCodecs.h"
#include "framework/core/types/MinMax.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

/// The trigger window as two fields, "m_TriggerRangeMin" and "m_TriggerRangeMax", so that a template
/// sets the path ratios on which the receiver's piece lets cars trigger it.
template <typename Receiver>
void DescribeTriggerRange(Engine::FieldTable<Receiver>& f) {
    f.Property(
        "m_TriggerRangeMin", [](const Receiver& r) { return r.TriggerRange().Min; },
        [](Receiver& r, float value) {
            r.SetTriggerRange({value, r.TriggerRange().Max});
        });
    f.Property(
        "m_TriggerRangeMax", [](const Receiver& r) { return r.TriggerRange().Max; },
        [](Receiver& r, float value) {
            r.SetTriggerRange({r.TriggerRange().Min, value});
        });
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
