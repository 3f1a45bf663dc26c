// The base of everything the player can win: a car (VehicleDefinition) or
// a track piece or prop (TrackDefinition). A definition is a data asset that
// carries what is fixed for the content and a small saved status (unlocked,
// unlock time) that its subclasses load and save. The base keeps plain
// values and its Initialize, Load and Save do nothing.
#pragma once

#include <string>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/platform/DateTime.h"

namespace Tamsel::Racing {

class RewardDefinition : public Engine::DataAsset {
public:
    virtual std::string ID() const { return _id; }
    virtual bool Unlocked() const { return _unlocked; }
    virtual void SetUnlocked(bool unlocked) { _unlocked = unlocked; }
    virtual std::string RewardOfDayPresentationVoiceOver() const { return _rewardOfDayPresentationVoiceOver; }
    virtual std::string RewardUnlockVoiceOver() const { return _rewardUnlockVoiceOver; }
    virtual Platform::DateTime UnlockedDateTime() const { return _unlockedDateTime; }
    virtual void SetUnlockedDateTime(Platform::DateTime dateTime) { _unlockedDateTime = dateTime; }
    /// Brings the saved status in (Load in the subclasses).
    virtual void Initialize() {}
    virtual void Load() {}
    virtual void Save() {}

    static void DescribeFields(Engine::FieldTable<RewardDefinition>& f);

private:
    std::string _id;
    bool _unlocked = false;
    std::string _rewardOfDayPresentationVoiceOver;
    std::string _rewardUnlockVoiceOver;
    Platform::DateTime _unlockedDateTime;
};

}  // namespace Tamsel::Racing
