// SCROLL_SHOW_OFF: once per run of the app, the list sweeps back to the
// default car's floor; the one-shot step "GARAGE_INTRO" is then done. With
// the onboarding's skip flag and the step not done, a first sweep is left
// out and nothing is saved. The state never ends itself.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/garage/GarageState.h"

namespace Tamsel::Racing {

class GarageScrollShowoffState : public GarageState {
public:
    static constexpr float SCROLL_VELOCITY = 150.0f;

    GarageScrollShowoffState() : GarageState(eGarageStateID::SCROLL_SHOW_OFF) {}
    void StartState() override;
    static void DescribeFields(Engine::FieldTable<GarageScrollShowoffState>& /*f*/) {}
};

}  // namespace Tamsel::Racing
