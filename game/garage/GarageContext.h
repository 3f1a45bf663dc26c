// The garage screen's state machine. Its initialisation decides where the
// list starts: four floors past a newly unlocked car (or the car the
// showroom hands back), else on the default car's floor, four floors away
// on the first visit of a run so the show-off sweep can scroll back to it.
// During the onboarding the first car (100) is the one shown. Its states
// then play the introduction, the return hint, the show-off sweep or the
// new car's pop-up.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/states/FlowMachineContext.h"

namespace Tamsel::Racing {

class AspectRatioTransform;
class GarageManager;
class GarageScrollItemController;
class GarageUIManager;
class HintUIButtonEffect;
class IFtuxProgress;

class GarageContext : public FlowMachineContext {
public:
    static constexpr std::string_view PLAYED_GARAGE_INTRODUCTION_SAVE_KEY = "PlayedGarageIntroduction";
    static constexpr std::string_view SELECTED_VEHICLE_PARAMETER = "SelectedVehicleDefinition";
    static constexpr std::string_view GARAGE_INTRO_STEP = "GARAGE_INTRO";
    /// Floors between the start position and the car the list scrolls to.
    static constexpr int START_OFFSET = 4;
    static constexpr int FTUX_COMPLETED_STEP = 99990;

    Engine::Ref<GarageManager> m_GarageManager;
    Engine::Ref<GarageScrollItemController> m_GarageScrollItemController;
    Engine::Ref<GarageUIManager> m_GarageUIManager;
    Engine::Ref<AspectRatioTransform> m_AspectRatioTransform;  // optional
    Engine::Ref<HintUIButtonEffect> m_ReturnHintButtonEffect;  // optional

    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The base clean-up, then the garage manager's and the UI manager's.
    void Cleanup() override;

    GarageManager* GetGarageManager() const { return m_GarageManager.get(); }
    GarageScrollItemController* GetGarageScrollItemController() const { return m_GarageScrollItemController.get(); }
    GarageUIManager* GetGarageUIManager() const { return m_GarageUIManager.get(); }
    HintUIButtonEffect* ReturnHintButtonEffect() const { return m_ReturnHintButtonEffect.get(); }
    IFtuxProgress* FtuxController() const { return m_FtuxController; }
    GameEnums::eVehicleID NewVehicleId() const { return m_NewVehicleId; }
    bool IsBackFromCarShowroomView() const { return m_isBackFromCarShowroomView; }
    bool HasPlayedGarageIntro() const { return m_HasPlayedGarageIntro; }
    /// Also saves it.
    void SetHasPlayedGarageIntro(bool value);
    /// The onboarding configuration's skip flag is on and "GARAGE_INTRO" is not done.
    bool IsSkippingGarageIntro() const;
    /// The list index of the default car's floor (0 when it has none).
    int DefaultFloorIndex() const;
    /// The list index the start position centres on.
    int StartFloorIndex() const { return m_StartFloorIndex; }

    /// The show-off sweep has run in this run of the app.
    static bool HasAutoScrolled() { return m_HasAutoScrolled; }
    static void SetHasAutoScrolled(bool value) { m_HasAutoScrolled = value; }
    /// The car of the default position: 1950 on tablets, 1750 on phones.
    static GameEnums::eVehicleID LastSelectedVehicleId();

    static void DescribeFields(Engine::FieldTable<GarageContext>& f);

private:
    void PlaceStartPosition();

    static inline bool m_HasAutoScrolled = false;
    IFtuxProgress* m_FtuxController = nullptr;  // the racing services' onboarding
    GameEnums::eVehicleID m_NewVehicleId = GameEnums::eVehicleID::NONE;
    bool m_isBackFromCarShowroomView = false;
    bool m_HasPlayedGarageIntro = false;
    int m_StartFloorIndex = 0;
};

}  // namespace Tamsel::Racing
