#include "game/stage/payoff/RacePayoffContext.h"

#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void RacePayoffContext::DescribeFields(Engine::FieldTable<RacePayoffContext>& /*f*/) {}

void RacePayoffContext::Initialize(const ParameterDictionary& parameters) {
    m_InitializationParameters = parameters;
    m_RacePayoffSFXPlayer = std::make_unique<Audio::RacePayoffSFXPlayer>();
    m_RacePayoffSFXPlayer->Initialize();
    // The states read the parameters as they start, which the base may do at once.
    MachineContext::Initialize(parameters);
}

void RacePayoffContext::Cleanup() {
    MachineContext::Cleanup();
    m_InitializationParameters.clear();
    if (m_RacePayoffSFXPlayer) m_RacePayoffSFXPlayer->CleanUp();
    m_RacePayoffSFXPlayer.reset();
}

RacePayoffContext* RacePayoffState::PayoffContext() const { return dynamic_cast<RacePayoffContext*>(Context()); }

}  // namespace Tamsel::Racing
