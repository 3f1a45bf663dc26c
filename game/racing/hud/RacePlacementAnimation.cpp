/*
 * Turns a change of race position into the name of an animator trigger and fires it on the badge
 * of one side. TriggerPlacementAnimation takes the remembered and the live position from the
 * current race participants, PlacementTrigger builds the name, and an empty name fires nothing.
 * The remembered position is only read here, never updated.
 */
#include "game/racing/hud/RacePlacementAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/stage/IRaceParticipants.h"

namespace Tamsel::Racing {

const std::map<int, std::string_view>& RacePlacementAnimation::POSITION_DICTIONARY() {
    static const std::map<int, std::string_view> names{{1, "One"},  {2, "Two"},  {3, "Three"},
                                                       {4, "Four"}, {5, "Five"}, {6, "Six"}};
    return names;
}

std::string RacePlacementAnimation::PlacementTrigger(int previous, int current) {
    // 0 is also what GetHumanPlayerCurrentPlacement returns when no race is current, so that case
    // ends in no trigger as well.
    if (previous == 0) return {};
    const auto name = [](int position) {
        const auto it = POSITION_DICTIONARY().find(position);
        // A position outside 1 to 6 adds no word to the name instead of failing.
        return it != POSITION_DICTIONARY().end() ? it->second : std::string_view();
    };
    if (previous == current) return std::string(IDLE).append(name(current));
    // The place left is worked out from the new position, not from previous, so a jump plays only
    // its last step: from 1 to 3 gives "DownTwoToThree", from 5 to 2 gives "UpThreeToTwo".
    if (previous < current) return std::string(DOWN).append(name(current - 1)).append(TO).append(name(current));
    return std::string(UP).append(name(current + 1)).append(TO).append(name(current));
}

int RacePlacementAnimation::GetHumanPlayerCurrentPlacement(GameEnums::ePlayerID playerID) {
    const IRaceParticipants* players = IRaceParticipants::Current();
    return players != nullptr ? players->GetHumanPlayerCurrentPlacement(playerID) : 0;
}

void RacePlacementAnimation::TriggerPlacementAnimation(GameEnums::ePlayerID playerID, ePlacementSide side) {
    IRaceParticipants* players = IRaceParticipants::Current();
    if (players == nullptr) return;
    Engine::Animator* animator =
        side == ePlacementSide::LEFT ? m_LeftPlacementAnimator.get() : m_RightPlacementAnimator.get();
    const int previous = GetHumanPlayerCurrentPlacement(playerID);
    const int current = players->GetPlayerPosition(playerID);
    const std::string trigger = PlacementTrigger(previous, current);
    if (!trigger.empty() && animator != nullptr) animator->SetTrigger(trigger);
}

void RacePlacementAnimation::SetAnimators(Engine::Animator* left, Engine::Animator* right) {
    m_LeftPlacementAnimator = left;
    m_RightPlacementAnimator = right;
}

void RacePlacementAnimation::DescribeFields(Engine::FieldTable<RacePlacementAnimation>& f) {
    f.Field("m_LeftPlacementAnimator", &RacePlacementAnimation::m_LeftPlacementAnimator);
    f.Field("m_RightPlacementAnimator", &RacePlacementAnimation::m_RightPlacementAnimator);
}

}  // namespace Tamsel::Racing
