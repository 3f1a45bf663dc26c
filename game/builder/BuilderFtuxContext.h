// The builder onboarding: a small state machine beside the builder's own that
// reveals the tray tabs one after the other, speaks the onboarding lines,
// points a pulsing highlight at the tab to tap and decides when the race
// button shows. The builder context initialises it only when the builder was
// opened by "GO_TO_BUILDER_SCENE", FTUX_PLAY starts it, the builder context
// advances it every frame and cleans it up with itself. The chain of its
// states (initial state, next-state links, ids) comes from the scene.
//
// The context also drives the race button's call to action: a pulse every
// RACE_BUTTON_CTA_WAIT_TIME seconds, with lines A and B alternating on every
// EVERY_X_PULSES_PLAY_RACE_BUTTON_CTA_VO-th pulse, until the save-map state
// stops it.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::Racing {

class BuilderModeContext;
class PulsingSpriteUIButtonEffects;
class ThemeTray;

class eBuilderFtuxStateID final : public Types::TypeSafeEnumOf<eBuilderFtuxStateID> {
public:
    TAMSEL_ENUM_VALUE(INITIALIZATION);
    TAMSEL_ENUM_VALUE(THEME_TAB);
    TAMSEL_ENUM_VALUE(BASIC_TRACKS_TAB);
    TAMSEL_ENUM_VALUE(CAR_TAB);
    TAMSEL_ENUM_VALUE(STUNT_TRACKS_TAB);
    TAMSEL_ENUM_VALUE(FIRST_TIME_FTUX);
    TAMSEL_ENUM_VALUE(PROPS_TAB);
    TAMSEL_ENUM_VALUE(TERRAIN_TAB);

private:
    TAMSEL_ENUM_CLASS(eBuilderFtuxStateID);
};

class BuilderFtuxContext : public MachineContext {
public:
    static constexpr float RACE_BUTTON_CTA_WAIT_TIME = 30.0f;
    static constexpr int EVERY_X_PULSES_PLAY_RACE_BUTTON_CTA_VO = 2;
    static constexpr std::string_view RACE_BUTTON_CTA_A = "ONBOARDING_FREEBUILDER_RACE_BUTTON_CTA_A";
    static constexpr std::string_view RACE_BUTTON_CTA_B = "ONBOARDING_FREEBUILDER_RACE_BUTTON_CTA_B";

    /// The states; the call-to-action timer respects the global pause and pulses when done.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The current state, the call-to-action timer, then every state's timers
    /// in list order, current or not.
    void UpdateContext(float deltaTime) override;
    /// The states; the visit's post-onboarding unlock is forgotten and the call to action stops.
    void Cleanup() override;

    void StartRaceButtonCTATimer() { m_RaceButtonCallToActionTimer.Start(); }
    /// The timer stops and the race button's pulse stops.
    void StopRaceButtonCTA();
    /// One pulse of the race button.
    void PlayRaceCTAOnce();
    /// The timer's end: a repeating pulse, the line on every second pulse, the timer again.
    void PlayRaceButtonCTA();

    PulsingSpriteUIButtonEffects* PulsingEffects() const { return m_PulsingEffects.get(); }
    ThemeTray* GetThemeTray() const { return _themeTray.get(); }
    void SetThemeTray(ThemeTray* themes) { _themeTray = themes; }
    bool UnlockedNewTabPostFTUX() const { return m_UnlockedNewTabPostFTUX; }
    void SetUnlockedNewTabPostFTUX(bool value) { m_UnlockedNewTabPostFTUX = value; }
    bool IsRaceButtonFired() const { return m_IsRaceButtonFired; }
    void SetIsRaceButtonFired(bool value) { m_IsRaceButtonFired = value; }
    const ManualUpdateTimer& RaceButtonCallToActionTimer() const { return m_RaceButtonCallToActionTimer; }
    const std::string& LastPlayedVO() const { return m_LastPlayedVO; }

    /// The builder context that owns this onboarding (set before Initialize),
    /// else the scene's builder context, or null.
    BuilderModeContext* GetBuilderModeContext() const;
    void SetBuilderModeContext(BuilderModeContext* context);

    static void DescribeFields(Engine::FieldTable<BuilderFtuxContext>& fields);

private:
    Engine::Ref<PulsingSpriteUIButtonEffects> m_PulsingEffects;  // the highlight moved onto the tab to tap
    Engine::Ref<ThemeTray> _themeTray;                           // the theme cards; may be absent
    Engine::Ref<BuilderModeContext> m_BuilderModeContext;        // the owner
    ManualUpdateTimer m_RaceButtonCallToActionTimer{RACE_BUTTON_CTA_WAIT_TIME};
    int m_PulseCounter = 0;                 // pulses since the last call-to-action line
    std::string m_LastPlayedVO;             // the call-to-action line played last
    bool m_UnlockedNewTabPostFTUX = false;  // a tab was unlocked in this visit after the onboarding
    bool m_IsRaceButtonFired = false;       // the race button was pressed while a state ran
};

}  // namespace Tamsel::Racing
