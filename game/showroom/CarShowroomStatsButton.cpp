/*
 * Ties one stats button of the showroom to its text and its voice-over. Initialize writes the text
 * and subscribes to the button's press; a press looks the button's statistic up in a table shared
 * by every instance and hands the line found to the voice-over controller. CleanUp undoes the
 * subscription and leaves the text alone.
 */
#include "game/showroom/CarShowroomStatsButton.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/audio/VOController.h"

namespace Tamsel::Racing {

const std::map<CarShowroomStatsButton::eStatsType, std::string_view>& CarShowroomStatsButton::STATS_TYPE_TO_VOS() {
    // Seam: the statistics' voice-over lines (every key is empty); the car statistics, which no subsystem brings yet.
    static const std::map<eStatsType, std::string_view> table = {
        {eStatsType::TIME_PLAYED, ""}, {eStatsType::CHALLENGES, ""}, {eStatsType::DISTANCE_TRAVELED, ""},
        {eStatsType::LOOPS, ""},       {eStatsType::JUMPS, ""},      {eStatsType::DRIFTS, ""},
        {eStatsType::CRASHES, ""}};
    return table;
}

void CarShowroomStatsButton::Initialize(const std::string& statsText) {
    if (UI::Components::Text::BoundedText* text = m_StatsText.get()) text->UpdateText(statsText);
    if (UI::UIButton* button = m_StatsButton.get())
        button->ButtonFiredResponse.Add({this, &CarShowroomStatsButton::OnStatsButtonFired});
}

void CarShowroomStatsButton::CleanUp() {
    // Runs from the stats state's CleanUp and again from OnDestroy, so the handler may already be
    // gone by the second call.
    if (UI::UIButton* button = m_StatsButton.get())
        button->ButtonFiredResponse.Remove({this, &CarShowroomStatsButton::OnStatsButtonFired});
}

void CarShowroomStatsButton::OnStatsButtonFired() {
    const auto& voiceOvers = STATS_TYPE_TO_VOS();
    // NONE has no row, so a button left at its default type finds nothing here and plays nothing.
    if (const auto voiceOver = voiceOvers.find(m_StatsType); voiceOver != voiceOvers.end())
        VOController::PlayVoiceOver(voiceOver->second, {}, VOController::DEFAULT_TIMER_DELAY);
}

void CarShowroomStatsButton::DescribeFields(Engine::FieldTable<CarShowroomStatsButton>& f) {
    f.Field("m_StatsType", &CarShowroomStatsButton::m_StatsType);
    f.Field("m_StatsButton", &CarShowroomStatsButton::m_StatsButton);
    f.Field("m_StatsText", &CarShowroomStatsButton::m_StatsText);
}

}  // namespace Tamsel::Racing
