// The onboarding level's tracing arrows: one lit arrow runs along the list,
// a step every step delay, wrapping to the first after the last.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace RXN {

class FtuxArrowsBehaviour : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    static constexpr std::string_view ARROW_FULL = "UI_MonsterTruck_TracingArrowFull";
    static constexpr std::string_view ARROW_EMPTY = "UI_MonsterTruck_TracingArrowEmpty";

    void UpdateBehaviour(float deltaTime) override;

    int LitArrowIndex() const { return m_LitArrowIndex; }

    static void DescribeFields(Engine::FieldTable<FtuxArrowsBehaviour>& fields);

private:
    std::vector<Engine::Ref<Tamsel::Sprites::TamselSprite>> m_ArrowSprites;  // set in the scene, at least one
    float m_StepDelay = 0.1f;                                                // seconds per step
    int m_LitArrowIndex = 0;
    float m_TimeSinceLastStep = 0.0f;
};

}  // namespace RXN
