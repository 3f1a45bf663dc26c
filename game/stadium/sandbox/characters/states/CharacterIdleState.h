// The parked truck: its engine idles, and a move request sends it MOVING.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/CharacterState.h"

namespace KOVA::Characters {

class CharacterIdleState : public CharacterState {
public:
    static constexpr std::string_view ENGINE_IDLE_SFX_TAG = "VehicleEngineIdleLoop";

    void OnBegin() override;
    void CleanUp() override;
    /// Stops the idle loop and goes MOVING, whose begin drives to the stored destination.
    bool TryManualMove(Engine::Vector3 destination, bool isNewTouch, bool isTap) override;

    static void DescribeFields(Engine::FieldTable<CharacterIdleState>&) {}

private:
    std::vector<std::function<void()>> m_ProgressionCallbacks;
    std::function<void()> m_OnStateEndedCallBack;
};

}  // namespace KOVA::Characters
