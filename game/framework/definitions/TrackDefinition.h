// A track piece or prop the player can win: its item id, the localisation
// key of its name and its saved status (TrackStatus under its id). Colour
// variants of a track are told by a suffix in the id and named by a shared
// key per colour.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "game/framework/definitions/RewardDefinition.h"

namespace Tamsel::Racing {

class TrackStatus;

class TrackDefinition : public RewardDefinition {
public:
    /// The variant suffixes, tested in this order, and their names' keys.
    static constexpr std::array<std::string_view, 5> VARIANT_SUFFIXES = {"_Black", "_Blue", "_Green", "_Red",
                                                                         "_Yellow"};
    static constexpr std::array<std::string_view, 5> VARIANT_LOCALIZATION_KEYS = {
        "BASE_TRACK_BLACK", "BASE_TRACK_BLUE", "BASE_TRACK_GREEN", "BASE_TRACK_RED", "BASE_TRACK_YELLOW"};

    std::string m_ID;                // the grid item id
    std::string m_LocalizedNameKey;  // the name's key of a track that is no variant
    std::string m_RewardOfDayPresentationVoiceOver;
    std::string m_RewardUnlockVoiceOver;

    TrackDefinition();
    ~TrackDefinition() override;

    std::string ID() const override { return m_ID; }
    bool Unlocked() const override;
    /// Sets and saves the status; nothing without one.
    void SetUnlocked(bool unlocked) override;
    Platform::DateTime UnlockedDateTime() const override;
    void SetUnlockedDateTime(Platform::DateTime dateTime) override;
    std::string RewardOfDayPresentationVoiceOver() const override { return m_RewardOfDayPresentationVoiceOver; }
    std::string RewardUnlockVoiceOver() const override { return m_RewardUnlockVoiceOver; }

    /// The index of the first variant suffix found in the id (ordinal), or −1.
    bool IsVariantTrack(int& index) const;
    /// The variant's shared key, or m_LocalizedNameKey.
    std::string LocalizedNameKey() const;

    const std::shared_ptr<TrackStatus>& Status() const { return m_Status; }

    void Initialize() override { Load(); }
    void Load() override;
    void Save() override;

    static void DescribeFields(Engine::FieldTable<TrackDefinition>& f);

private:
    std::shared_ptr<TrackStatus> m_Status;
};

}  // namespace Tamsel::Racing
