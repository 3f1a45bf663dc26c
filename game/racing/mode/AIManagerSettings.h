// The AI's settings (the data asset "DataAssets/Services/AIManager/AIManagerSettings"):
// the driver personas (each a state graph and its kind) in the order the
// persona choice walks, how many slots each persona takes in that row, the
// base speed modifier every AI car gets a copy of, the group controller's
// template, the difficulty template and the curve of level change over
// the winner margin.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "game/racing/mode/ai/AIDifficultyProgression.h"
#include "game/racing/mode/ai/AIPersonaType.h"
#include "game/racing/mode/ai/speed/AIGroupController.h"

namespace Engine {
class AnimatorController;
}

namespace Tamsel::Racing {

class StatsModifiers;

/// One driver persona: its kind and its state graph (an animator controller resource).
struct AIPersonaTemplate {
    std::string m_Name;
    Rallux::GameScene::AI::ePersonaType m_PersonaType = Rallux::GameScene::AI::ePersonaType::DEFENSIVE;
    std::string m_StateGraph;  // the animator controller's resource path

    /// The graph, loaded once (none, logged, when the resource is missing).
    const std::shared_ptr<Engine::AnimatorController>& StateGraph() const;

    static void DescribeFields(Engine::FieldTable<AIPersonaTemplate>& f);

private:
    mutable std::shared_ptr<Engine::AnimatorController> m_LoadedGraph;
    mutable bool m_HasLoaded = false;
};

class AIManagerSettings : public Engine::DataAsset {
public:
    static constexpr const char* RESOURCE_PATH = "DataAssets/Services/AIManager/AIManagerSettings";

    /// The personas of a race of `totalNumSlots` AI cars: a window of the persona row that moves
    /// from its start to its end as the difficulty goes from 0 to 1 (random personas for a negative
    /// difficulty). The list is refilled by every call.
    const std::vector<const AIPersonaTemplate*>& GetAIPersonas(int totalNumSlots, float currentDifficulty);
    /// A persona drawn uniformly; none without personas.
    const AIPersonaTemplate* GetRandomPersona() const;

    static void DescribeFields(Engine::FieldTable<AIManagerSettings>& f);

    std::shared_ptr<StatsModifiers> m_BaseSpeedModifier;
    Rallux::GameScene::AI::AIStateMachine::Speed::AIGroupControllerTemplate m_GroupControllerPrefab;
    std::vector<AIPersonaTemplate> m_AIPersonas;
    int m_NumSlotsPerPersona = 4;
    Rallux::GameScene::AI::AIDifficultyProgression m_DifficultyProgression;
    Engine::AnimationCurve m_DifficultyChange;  // level change over the winner margin

private:
    std::vector<const AIPersonaTemplate*> m_PersonasForDifficulty;  // refilled by GetAIPersonas
};

}  // namespace Tamsel::Racing
