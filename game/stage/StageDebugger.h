// The developer's settings for a stage, set in the editor: the scene's
// stage, whether it is paused and a multiplier of its frame time (0 to 2).
// Nothing acts on them in the headless game.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class Stage;

class StageDebugger : public Engine::Behaviour {
public:
    Stage* GetStage() const { return m_Stage.get(); }
    bool IsStagePaused() const { return m_IsStagePaused; }
    float StageDeltaTimeMultiplier() const { return m_StageDeltaTimeMultiplier; }

    static void DescribeFields(Engine::FieldTable<StageDebugger>& fields);

private:
    Engine::Ref<Stage> m_Stage;
    bool m_IsStagePaused = false;
    float m_StageDeltaTimeMultiplier = 1.0f;  // 0 to 2
};

}  // namespace Tamsel::Racing
