/*
 * Adds up frame time and, once it exceeds the step delay, empties the lit arrow and fills the next
 * one.
 */
#include "game/stadium_mode/FtuxArrowsBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace RXN {

void FtuxArrowsBehaviour::DescribeFields(Engine::FieldTable<FtuxArrowsBehaviour>& fields) {
    fields.Field("m_ArrowSprites", &FtuxArrowsBehaviour::m_ArrowSprites);
    fields.Field("m_StepDelay", &FtuxArrowsBehaviour::m_StepDelay);
}

void FtuxArrowsBehaviour::UpdateBehaviour(float deltaTime) {
    WorldObjectBehavior::UpdateBehaviour(deltaTime);
    m_TimeSinceLastStep += deltaTime;
    if (m_TimeSinceLastStep <= m_StepDelay || m_ArrowSprites.empty()) return;
    // The excess is dropped, so one update makes at most one step. With a delay of 0.1 and updates
    // of 0.04, the step comes at 0.12 and counting restarts from 0.
    m_TimeSinceLastStep = 0.0f;
    const int count = static_cast<int>(m_ArrowSprites.size());
    if (m_LitArrowIndex >= count) m_LitArrowIndex = 0;
    if (Tamsel::Sprites::TamselSprite* lit = m_ArrowSprites[m_LitArrowIndex].get()) lit->SwitchSprite(ARROW_EMPTY);
    // With three arrows the index runs 0, 1, 2, 0. An empty entry still takes its turn, during
    // which no arrow is lit.
    m_LitArrowIndex = (m_LitArrowIndex + 1) % count;
    if (Tamsel::Sprites::TamselSprite* next = m_ArrowSprites[m_LitArrowIndex].get()) next->SwitchSprite(ARROW_FULL);
}

}  // namespace RXN
