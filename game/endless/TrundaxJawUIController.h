// The chasing truck's jaw on screen: open while the car is safe, halfway
// during a close call, closed when the truck eats the car. Its animator's
// float "OpenMultiplier" is the configuration's close-call exit time.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Animator;
}

namespace Tamsel::Racing {

class TrundaxJawUIController : public Engine::Behaviour {
public:
    static constexpr std::string_view OPEN_MULTIPLIER = "OpenMultiplier";

    /// Sets "OpenMultiplier" from the scene's endless context.
    void Initialize();
    void TriggerJawOpen();
    void TriggerJawHalfway();
    void TriggerJawClosed();
    void ResetAllTriggers();

    Engine::Ref<Engine::Animator> m_JawAnimator;
    std::string m_JawFullyOpenTrigger = "JawOpen";
    std::string m_JawHalfwayTrigger = "JawHalfway";
    std::string m_JawClosedTrigger = "JawClosed";

    static void DescribeFields(Engine::FieldTable<TrundaxJawUIController>& f);

private:
    void Trigger(const std::string& name);
};

}  // namespace Tamsel::Racing
