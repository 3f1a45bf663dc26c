/*
 * Binds the base's own id, unlocked flag and voice-over names to their content fields. The unlock
 * time is not bound, so it keeps its default until SetUnlockedDateTime is called.
 */
#include "game/framework/definitions/RewardDefinition.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void RewardDefinition::DescribeFields(Engine::FieldTable<RewardDefinition>& f) {
    f.Field("_id", &RewardDefinition::_id);
    f.Field("_unlocked", &RewardDefinition::_unlocked);
    f.Field("_rewardOfDayPresentationVoiceOver", &RewardDefinition::_rewardOfDayPresentationVoiceOver);
    f.Field("_rewardUnlockVoiceOver", &RewardDefinition::_rewardUnlockVoiceOver);
}

}  // namespace Tamsel::Racing
