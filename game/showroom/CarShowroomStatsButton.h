// One button of the showroom's stats panel: a statistic of the car, shown
// as its text, whose press plays that statistic's voice-over.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

#define RACING_CAR_SHOWROOM_STATS_TYPE_LIST(X) \
    X(NONE, 0)                                 \
    X(TIME_PLAYED, 1)                          \
    X(CHALLENGES, 2)                           \
    X(DISTANCE_TRAVELED, 3)                    \
    X(LOOPS, 4)                                \
    X(JUMPS, 5)                                \
    X(DRIFTS, 6)                               \
    X(CRASHES, 7)

namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::UI::Components::Text {
class BoundedText;
}

namespace Tamsel::Racing {

namespace CarShowroomStats {
ENGINE_ENUM(eStatsType, int, RACING_CAR_SHOWROOM_STATS_TYPE_LIST)
}

class CarShowroomStatsButton : public Engine::Behaviour {
public:
    using eStatsType = CarShowroomStats::eStatsType;

    /// The voice-over key of each statistic.
    static const std::map<eStatsType, std::string_view>& STATS_TYPE_TO_VOS();

    // Set in the scene.
    eStatsType m_StatsType = eStatsType::NONE;
    Engine::Ref<UI::UIButton> m_StatsButton;
    Engine::Ref<UI::Components::Text::BoundedText> m_StatsText;

    /// Shows the text and listens to the press.
    void Initialize(const std::string& statsText);
    void CleanUp();
    /// Plays the statistic's voice-over when the table has the type.
    void OnStatsButtonFired();

    static void DescribeFields(Engine::FieldTable<CarShowroomStatsButton>& f);

protected:
    void OnDestroy() override { CleanUp(); }
};

}  // namespace Tamsel::Racing
