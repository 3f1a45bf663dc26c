// The base of every builder onboarding state, the mechanics the tab states
// share, and the two plain members of the family: the initialization state
// (the first of the chain: the step 70 becomes 71, four tabs hide, and while
// the builder part of the onboarding runs the game-flow buttons hide and the
// saved map moves the step to 80) and the post-race state (the back button
// leads home once the post-race track choice was seen).
//
// A state's id is written in the scene as the text of an eBuilderFtuxStateID
// value. Its answers to CanShowBackButton, CanShowRaceButton and
// CanShowThemePanel decide which panels the builder view shows when it gets
// the focus back. A state that is not current ignores EndState, so a late
// handler never re-enters a finished state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "game/builder/BuilderFtuxContext.h"
#include "game/builder/GridTray.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

class BuilderModeContext;
class FTUXController;
class GridDraggableItemContainer;
class GridScrollItemController;
class GridTrayController;
class HintManager;
class RaceConfigurationManager;
class TrayTab;

/// A boolean kept under a save key: read by Load, saved by each Set.
class SavedOnboardingFlag {
public:
    explicit constexpr SavedOnboardingFlag(std::string_view key) : m_Key(key) {}
    void Load();
    bool Get() const { return m_Value; }
    void Set(bool value);

private:
    std::string_view m_Key;  // the save manager's key
    bool m_Value = false;
};

class BuilderFtuxState : public MachineState, public Patterns::Observer::IObserver {
public:
    using eGridTrayType = GridTray::eGridTrayType;
    static constexpr float VO_GUARD = 0.5f;  // seconds of the lines' re-trigger guard

    /// Binds the context; the id becomes m_FtuxStateID (InvalidCastException
    /// when it names no eBuilderFtuxStateID value); takes the services.
    void Initialize(MachineContext* context) override;
    /// Active; listens to the race button; the timers are set up.
    void StartState() override;
    /// Nothing unless this state is the current one.
    void EndState() override;
    /// The tab-switch and race-configuration handlers go, the timers stop,
    /// and ProcessEndState.
    void CleanUp() override;
    /// Refuses a state id typed into the generic text field.
    void OnValidate() override;

    virtual void UpdateTimers(float /*deltaTime*/) {}
    virtual bool CanShowBackButton() const { return false; }
    virtual bool CanShowRaceButton() const { return false; }
    /// The step is above STADIUM_TIME.
    virtual bool CanShowThemePanel() const;
    virtual void OnRaceConfigurationUpdated() {}
    virtual void OnTapIntroVODone() {}
    virtual void OnTrayTabTapped(eGridTrayType /*oldTrayType*/, eGridTrayType /*newTrayType*/) {}
    /// The race button's handler goes and the pulsing highlight stops.
    virtual void ProcessEndState();
    virtual void SetupTimers() {}
    virtual void CleanUpTimers() {}

    BuilderFtuxContext* CurrentBuilderFtuxContext() const { return dynamic_cast<BuilderFtuxContext*>(Context()); }
    const std::string& FtuxStateID() const { return m_FtuxStateID; }
    void SetFtuxStateID(const eBuilderFtuxStateID& id) { m_FtuxStateID = id.Value(); }

    /// Shows the tab with its reveal (unless the race button was pressed in
    /// this visit), delays the idle line, plays the intro line with
    /// OnTapIntroVODone as its end and raises the new-tab sound.
    void ShowTray(eGridTrayType trayType, std::string_view voiceoverTabIntro);
    /// Puts the pulsing highlight in front of the tab's button.
    void RepositionPulsingSpriteHintZPosition(eGridTrayType trayType);
    /// The race button was pressed: the highlight stops and the context remembers it.
    void OnRaceButtonFired();
    /// The tray list's scroll controller: the end of a scroll this state started runs OnTrayScrollFinished.
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;

    static void DescribeFields(Engine::FieldTable<BuilderFtuxState>& fields);

protected:
    // Shared helpers of the family.
    /// Active and the context's current state.
    bool IsCurrent() const;
    /// A full-turn scroll of the tray list, then OnTrayScrollFinished; at once when the list cannot scroll.
    void ScrollTrayThen();
    /// The full-turn scroll of a list that can scroll, listening for its end;
    /// a list that does not spin goes on at once.
    void StartObservedTrayScroll(GridScrollItemController& list);
    void StopObservingTrayScroll();
    virtual void OnTrayScrollFinished() {}
    BuilderModeContext* BuilderContext() const { return m_BuilderModeContext.get(); }
    GridTrayController* TrayController() const;
    GridScrollItemController* TrayList() const;
    HintManager* Hints() const;
    TrayTab* GetTrayTab(eGridTrayType trayType) const;
    /// Shows (or hides) a tab at once.
    void SnapTab(eGridTrayType trayType, bool show) const;
    int CurrentStep() const;
    bool IsFtuxCompleted() const;
    bool SkipFtuxConfigActive() const;
    /// The valid race path's length minus one (the start piece does not count); 0 without a path.
    int ConnectedPieces() const;
    /// The whole valid race path's length (the start piece counted).
    int RacePathLength() const;
    /// A grid object is selected and held.
    bool IsHoldingGridObject() const;
    void SubscribeRaceConfiguration();
    void UnsubscribeRaceConfiguration();
    void SubscribeTraySwitch();
    void UnsubscribeTraySwitch();
    void DelayIdleTimer() const;
    /// The highlight onto the tab, and its idle hint.
    void PointAtTab(eGridTrayType trayType) const;
    void StopPulsingHint() const;
    /// The state id of another state of the same context as that class, or null.
    template <typename T>
    T* Sibling(const eBuilderFtuxStateID& id) const;
    /// The tray list's item containers, in list order.
    std::vector<GridDraggableItemContainer*> ItemContainers() const;
    GridDraggableItemContainer* FirstItemContainer() const;
    /// The middle of the screen as a point of the interface camera's world, z = 0.
    static Engine::Vector3 ScreenCentreInGuiWorld();
    /// Whether the saved boolean is set; and its saving.
    static bool LoadFlag(std::string_view key);
    static void SaveFlag(std::string_view key, bool value);

    std::string m_FtuxStateID;                                       // the eBuilderFtuxStateID text, set in the scene
    RaceConfigurationManager* m_RaceConfigurationManager = nullptr;  // the scene's race validation
    Engine::Ref<BuilderModeContext> m_BuilderModeContext;            // the scene's builder context
    FTUXController* m_FtuxController = nullptr;                      // the onboarding step

private:
    void OnRaceConfigurationUpdatedHandler() { OnRaceConfigurationUpdated(); }
    void OnTrayTabTappedHandler(eGridTrayType oldTrayType, eGridTrayType newTrayType) {
        OnTrayTabTapped(oldTrayType, newTrayType);
    }
    bool m_ObservesTrayScroll = false;
    bool m_ListensToRace = false;
    bool m_ListensToTray = false;
};

/// The first state of the chain.
class BuilderFtuxInitializationState : public BuilderFtuxState {
public:
    void StartState() override;
    bool CanShowThemePanel() const override { return false; }
    void CleanUp() override;

private:
    /// The save-map state ended: the step becomes RACE_MODE and the first race is a one-player race.
    void OnFtuxMapSaved();
    Engine::Ref<MachineState> m_WatchedSaveMap;  // the save-map state listened to
};

/// Sends the builder's back button home once the post-race track choice was seen.
class BuilderModePostRaceFtuxState : public BuilderFtuxState {
public:
    void StartState() override;
};

template <typename T>
T* BuilderFtuxState::Sibling(const eBuilderFtuxStateID& id) const {
    MachineContext* context = Context();
    return context != nullptr ? dynamic_cast<T*>(context->GetState(id.Value())) : nullptr;
}

}  // namespace Tamsel::Racing
