// A car the player can win and drive: its vehicle id, engine-sound family,
// handling record (VehicleStats), the sprite, voice-over and sound keys of
// the screens that show it, and its saved status (VehicleStatus under the
// name of its vehicle id). The visual's catalog key is the id's name +
// "Visual". A definition asset is shared by every car built from it, so it
// holds nothing that changes during a race.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/definitions/VehicleStatus.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/vehicles/VehicleStats.h"

namespace Engine {
class Texture2D;
}

namespace Tamsel::Racing {

class VehicleDefinition : public RewardDefinition {
public:
    static constexpr std::string_view VISUAL_NAME = "Visual";
    static constexpr std::string_view LOW_POLY_SUFFIX = "LowPoly";

    // Set in the content.
    GameEnums::eVehicleID m_ID = GameEnums::eVehicleID::NONE;
    GameEnums::eVehicleSFXCollection m_VehicleCollection = GameEnums::eVehicleSFXCollection::NONE;
    Vehicles::VehicleStats m_VehicleStats;
    bool m_HasLowPoly = false;
    bool _isNewVehicle = false;
    int m_RacingUIColorRampIndex = 0;
    std::shared_ptr<Engine::Texture2D>
        m_RacingUIColorRampTexture;  // set at run time; textures are loaded from the catalog
    std::string m_CarSelectionCarSpriteName;
    std::string m_RacingUIIconSpriteName;
    std::string m_TrayIconSpriteName;
    float _customScaleAnchorMultiplier = 1.0f;
    float _customLoadingScreenScaleAnchorMultiplier = 1.0f;
    std::string m_CarNameVoiceOver;
    std::string m_CarOfDayPresentationVoiceOver;
    std::string m_CarUnlockVoiceOver;
    std::string m_CarNameVersusVoiceOver;
    std::string m_CarDrivesOffToGarageSfx;
    bool m_AlwaysUnlocked = false;
    bool _isFeatured = false;      // listed in the featured group at the end of the car lists
    bool _isFeaturedLead = false;  // opens the featured group

    /// The name of the vehicle id (empty for an id without a name).
    std::string ID() const override;
    std::string LowPolyID() const { return ID(); }
    GameEnums::eVehicleID VehicleID() const { return m_ID; }
    GameEnums::eVehicleID SkinOfID() const { return GameEnums::GetBaseVehicleId(m_ID); }
    bool IsClassicVehicle() const { return GameEnums::GetBaseVehicleId(m_ID) == m_ID; }
    bool IsMonsterTruck() const { return static_cast<int>(m_ID) % 100 > 49; }
    /// ID + "Visual": the catalog key of the car's visual.
    std::string VisualPath() const;
    /// VisualPath + "LowPoly" when a low-detail visual exists.
    std::string LowPolyVisualPath() const;

    /// False while force-locked; true for monster trucks and always-unlocked
    /// cars; otherwise the saved flag (false without a status).
    bool Unlocked() const override;
    /// Nothing for an always-unlocked car or without a status; otherwise
    /// sets and saves the status.
    void SetUnlocked(bool unlocked) override;
    bool ShownInGarage() const { return m_Status && m_Status->m_ShownInGarage; }
    void SetShownInGarage(bool shown);
    /// The status's unlock time, or now (local) without a status.
    Platform::DateTime UnlockedDateTime() const override;
    void SetUnlockedDateTime(Platform::DateTime dateTime) override;
    bool ForceLocked() const { return m_ForceLocked; }
    void SetForceLocked(bool locked) { m_ForceLocked = locked; }

    const std::shared_ptr<VehicleStatus>& Status() const { return m_Status; }
    const Vehicles::VehicleStats& VehicleStats() const { return m_VehicleStats; }
    GameEnums::eVehicleSFXCollection VehicleSFXCollection() const { return m_VehicleCollection; }
    bool IsNewVehicle() const { return _isNewVehicle; }
    bool IsFeatured() const { return _isFeatured; }
    bool IsFeaturedLead() const { return _isFeaturedLead; }
    const std::string& CarSelectionCarSpriteName() const { return m_CarSelectionCarSpriteName; }
    const std::string& RacingUIIconSpriteName() const { return m_RacingUIIconSpriteName; }
    const std::string& TrayIconSpriteName() const { return m_TrayIconSpriteName; }
    std::string RewardNameVoiceOver() const { return m_CarNameVoiceOver; }
    std::string RewardOfDayPresentationVoiceOver() const override { return m_CarOfDayPresentationVoiceOver; }
    std::string RewardUnlockVoiceOver() const override { return m_CarUnlockVoiceOver; }
    const std::string& CarNameVersusVoiceOver() const { return m_CarNameVersusVoiceOver; }
    const std::string& CarDrivesOffToGarageSfx() const { return m_CarDrivesOffToGarageSfx; }
    int RacingUIColorRampIndex() const { return m_RacingUIColorRampIndex; }
    const std::shared_ptr<Engine::Texture2D>& RacingUIColorRampTexture() const { return m_RacingUIColorRampTexture; }
    float CustomScaleAnchorMultiplier() const { return _customScaleAnchorMultiplier; }
    float CustomLoadingScreenScaleAnchorMultiplier() const { return _customLoadingScreenScaleAnchorMultiplier; }

    /// Load().
    void Initialize() override { Load(); }
    /// Takes the status saved under ID.
    void Load() override;
    /// Saves the status under ID when both exist.
    void Save() override;
    /// Sets the status's unlock flag and saves it, when ID and status exist.
    void SaveUnlock();

    /// Checks the edges once the content is read (incompatible pairs are logged).
    void OnAfterDeserialize() override;

    static void DescribeFields(Engine::FieldTable<VehicleDefinition>& f);

private:
    std::shared_ptr<VehicleStatus> m_Status;  // the saved status, once loaded
    bool m_ForceLocked = false;               // a run-time lock over everything
};

}  // namespace Tamsel::Racing
