/*
 * Loads each persona's state graph on first use and picks the personas for a race. The choice lays
 * the personas out in a row, each filling several slots, and slides a window one slot per car
 * along it as the difficulty rises.
 */
#include "game/racing/mode/AIManagerSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/vehicles/StatsModifiers.h"

namespace Tamsel::Racing {

const std::shared_ptr<Engine::AnimatorController>& AIPersonaTemplate::StateGraph() const {
    if (!m_HasLoaded) {
        // Set before the load, so a failed one is remembered too: the error is logged once and
        // later calls return the null graph.
        m_HasLoaded = true;
        m_LoadedGraph = m_StateGraph.empty() ? nullptr : Engine::AnimatorController::LoadAsset(m_StateGraph);
        if (!m_LoadedGraph)
            TRDetamsel::LogErrorFormat("AI", "[AIManager] The persona {0} has no state graph at '{1}'.", m_Name,
                                       m_StateGraph);
    }
    return m_LoadedGraph;
}

void AIPersonaTemplate::DescribeFields(Engine::FieldTable<AIPersonaTemplate>& f) {
    f.Field("m_Name", &AIPersonaTemplate::m_Name);
    f.Field("m_PersonaType", &AIPersonaTemplate::m_PersonaType);
    f.Field("m_StateGraph", &AIPersonaTemplate::m_StateGraph);
}

const std::vector<const AIPersonaTemplate*>& AIManagerSettings::GetAIPersonas(int totalNumSlots,
                                                                              float currentDifficulty) {
    // The caller gets a reference to this member, so the next call changes a list still in use.
    // Its pointers lead into m_AIPersonas and last only while that vector is unchanged.
    m_PersonasForDifficulty.clear();
    const int personas = static_cast<int>(m_AIPersonas.size());
    if (personas == 0 || totalNumSlots <= 0) return m_PersonasForDifficulty;
    if (currentDifficulty < 0.0f) {
        for (int i = 0; i < totalNumSlots; ++i) m_PersonasForDifficulty.push_back(GetRandomPersona());
        return m_PersonasForDifficulty;
    }
    // The division rounds up so the row is never shorter than the field: 14 cars and 3 personas
    // need 5 slots each, even with 4 set.
    const int slots = std::max({m_NumSlotsPerPersona, (totalNumSlots + personas - 1) / personas, 1});
    const int spare = std::max(slots * personas - totalNumSlots, 0);
    // With 4 personas of 4 slots and 6 cars, spare is 10; difficulty 0.5 gives floor(11 * 0.5) =
    // 5, so slots 5 to 10 yield persona 1 three times, then persona 2 three times. The clamp is
    // for difficulty 1, which would give 11.
    const int start =
        std::clamp(static_cast<int>(std::floor(static_cast<float>(spare + 1) * currentDifficulty)), 0, spare);
    for (int s = start; s < start + totalNumSlots; ++s)
        m_PersonasForDifficulty.push_back(&m_AIPersonas[static_cast<std::size_t>(std::min(s / slots, personas - 1))]);
    return m_PersonasForDifficulty;
}

const AIPersonaTemplate* AIManagerSettings::GetRandomPersona() const {
    if (m_AIPersonas.empty()) return nullptr;
    return &m_AIPersonas[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(m_AIPersonas.size())))];
}

void AIManagerSettings::DescribeFields(Engine::FieldTable<AIManagerSettings>& f) {
    using M = AIManagerSettings;
    f.Field("m_BaseSpeedModifier", &M::m_BaseSpeedModifier);
    f.Field("m_GroupControllerPrefab", &M::m_GroupControllerPrefab);
    f.Field("m_AIPersonas", &M::m_AIPersonas);
    f.Field("m_NumSlotsPerPersona", &M::m_NumSlotsPerPersona);
    f.Field("m_DifficultyProgression", &M::m_DifficultyProgression);
    f.Field("m_DifficultyChange", &M::m_DifficultyChange);
}

}  // namespace Tamsel::Racing
