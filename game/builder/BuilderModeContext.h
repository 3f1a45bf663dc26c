// The builder's scene context: the state machine of the track-builder scene
// and the owner of the builder's parts (the camera controller, the interface
// manager, the overlap camera, the terrain painter, the idle voice-overs).
// The stage initialises it at priority 13, runs UpdateContext every frame
// after the grid objects and the AI, tells it when the game starts and
// cleans it up at priority 1. The builder states reach it through
// BuilderModeState::CurrentBuilderModeContext. The free-play builder's and
// the puzzle's contexts derive from it. The code below the builder asks it
// through IBuilderModeQueries and, for the overlap camera,
// BuilderMode::IOverlapCameraHolder.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/DisconnectedTrackEffect.h"
#include "game/builder/GridObjectGhostingHandler.h"
#include "game/builder/GridTray.h"
#include "game/builder/IBuilderModeSFXPlayer.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/TrackBeautyShotHandler.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/IBuilderModeQueries.h"
#include "game/grid/OverlapCamera.h"
#include "game/menus/LikeManager.h"

namespace Tamsel::Racing {

class BuilderModeCameraController;
class BuilderCameraGrid;
class BuilderFtuxContext;
class ManualRotationTutorialContext;
class GarbageZone;
namespace Grids {
class GridPainter;
}
class IdleVOPlayer;
class BuilderModeConfiguration;
class GridTrayController;
class HintManager;

class BuilderModeContext : public GameSceneContext,
                           public IBuilderModeQueries,
                           public BuilderMode::IOverlapCameraHolder {
public:
    static constexpr std::string_view PAINTING_STATE_ID = "PAINTING";
    static constexpr float TIME_BETWEEN_VOS = 67.5f;       // seconds between idle voice-overs
    static constexpr float IDLE_TIMER_DELAY_TIME = 10.0f;  // seconds another voice-over pushes the next back
    static constexpr std::string_view IDLE_VO_KEY = "BUILDERMODE_IDLE_RANDOM";
    static constexpr std::string_view DEFAULT_BACK_BUTTON_FLOW_ACTION = "CLOSE";

    /// Which flow button led into saving the track.
    enum class eLastBuilderModeSelectedButton { NONE = 0, BACK_BUTTON = 1, RACE_BUTTON = 2 };

    BuilderModeContext();
    ~BuilderModeContext() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::BuilderModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::BuilderModeContext; }

    /// Once: the camera controller, the idle voice-overs, the interface
    /// manager, the overlap camera and the sound player; then the states.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The states, then the parts, in the reverse of their roles.
    void Cleanup() override;
    /// The state, the camera, the interface, then the grid hint, in this order.
    void UpdateContext(float deltaTime) override;
    /// The saved cars' visuals, the grid hint, then every builder state.
    void OnGameStart() override;

    /// Saves the current track: the slot record, its quality grade, the track
    /// file and, when asked, the screenshot (whose end OnAllScreenshotsTaken
    /// of the stage's screenshot handler reports), in this order. False when
    /// there are no stage records: nothing is saved and no screenshot taken.
    bool SaveCurrentGrid(bool takeScreenshot, const std::string& mapName, bool hasDisconnectedStartTrack);
    /// Pushes the next idle voice-over back by IDLE_TIMER_DELAY_TIME.
    void DelayIdleTimer();
    /// Switches the tray to a theme; nothing when it is the current one.
    void SwitchThemeTrayItems(ThemeTray::eTrayTheme theme, bool useCallback, bool setTrayToSpecial);
    /// A tray switch: the tab sound, PAINTING for the terrain tray and PLAY for
    /// any other, and the selection dropped. Nothing once cleaned up.
    void OnTraySwitch(int previousTrayType, int newTrayType);
    void OnGridTraySwitch(GridTray::eGridTrayType previousTrayType, GridTray::eGridTrayType newTrayType);

    // --- IBuilderModeQueries
    /// True while the current state is the painting state.
    bool IsPainting() const override;
    bool IsFreePlayBuilder() const override { return false; }
    bool IsPuzzle() const override { return false; }
    /// Nothing: only the free-play builder greys out disconnected pieces.
    void AddRendererToDisconnectedTrackEffectIgnore(Engine::Renderer* /*renderer*/) override {}
    void RemoveRendererFromDisconnectedTrackEffectIgnore(const Engine::Renderer* /*renderer*/) override {}
    BuilderMode::OverlapCamera* GetOverlapCamera() const override { return m_OverlapCamera.get(); }

    BuilderModeCameraController* GetBuilderModeCameraController() const;
    BuilderModeUIManager* GetBuilderModeUIManager() const { return m_BuilderModeUIManager.get(); }
    Grids::GridPainter* GetGridPainter() const;
    IdleVOPlayer& GetIdleVOPlayer() const { return *m_IdleVOPlayer; }
    IBuilderModeSFXPlayer* GetBuilderModeSFXPlayer() const { return m_BuilderModeSFXPlayer.get(); }
    /// The tray's scroll settings ("BuilderModeConfig"), made at the first initialisation.
    BuilderModeConfiguration* GetBuilderModeConfiguration() const { return m_BuilderModeConfiguration.get(); }
    /// The piece tray's controller, made from its template at the first initialisation; may be absent.
    GridTrayController* GetGridTrayController() const;
    /// The tray of an item by the current theme's tray mapping (0 without
    /// one), as the track's grade counts pieces.
    LikeManager::TrayTypeOf MapQualityTrayTypes() const;
    /// Copies the configuration's automatic scrolling into the tray.
    virtual void SetupGridTrayAutoScrolling();
    GarbageZone& GetGarbageZone() const { return *m_GarbageZone; }
    GridObjectGhostingHandler* GetGridObjectGhostingHandler() const { return m_GridObjectGhostingHandler.get(); }
    /// The hand hints and the inactivity hint; may be absent.
    HintManager* GetHintManager() const { return m_HintManager.get(); }
    /// The builder onboarding; may be absent. Initialised only when the
    /// builder was opened by "GO_TO_BUILDER_SCENE", and only then advanced
    /// and cleaned up by this context.
    BuilderFtuxContext* GetBuilderFtuxContext() const;
    bool IsOnboardingInitialized() const { return m_OnboardingInitialized; }
    /// The manual-rotation tutorial; may be absent. Initialised, advanced and
    /// cleaned up with the onboarding.
    ManualRotationTutorialContext* GetManualRotationTutorial() const { return m_ManualRotationTutorial.get(); }
    const std::string& MapName() const { return m_MapName; }
    ThemeTray::eTrayTheme CurrentTheme() const { return m_CurrentTheme; }
    int DefaultTrayType() const { return m_DefaultTrayType; }
    eLastBuilderModeSelectedButton LastBuilderModeSelectedButton() const { return m_LastBuilderModeSelectedButton; }
    void SetLastBuilderModeSelectedButton(eLastBuilderModeSelectedButton button) {
        m_LastBuilderModeSelectedButton = button;
    }
    bool PlayerHasControl() const { return m_PlayerHasControl; }
    void SetPlayerHasControl(bool value) { m_PlayerHasControl = value; }
    const std::string& BackButtonFlowAction() const { return m_BackButtonFlowAction; }
    void SetBackButtonFlowAction(std::string action) { m_BackButtonFlowAction = std::move(action); }
    int TabChanged() const { return m_TabChanged; }
    const std::string& TabEnded() const { return m_TabEnded; }
    const std::string& TabStarted() const { return m_TabStarted; }
    /// The theme tray's start: no switch yet, started and ended on that theme.
    void SetThemeTabTelemetry(int tabChanged, const std::string& theme) {
        m_TabChanged = tabChanged;
        m_TabStarted = m_TabEnded = theme;
    }

    /// The special themes whose pieces the grid holds, read again from the
    /// snapped pieces (the name reels draw their themed words from them).
    void SetThemesUsed();
    const std::vector<ThemeTray::eTrayTheme>& ThemesUsed() const { return m_ThemesUsed; }
    void SetThemesUsed(std::vector<ThemeTray::eTrayTheme> themes) { m_ThemesUsed = std::move(themes); }
    /// Shows or hides the free-play builder's disconnected-track icons (no icons elsewhere).
    virtual void SetDisconnectedBillboardsActive(bool /*enabled*/) {}
    /// Holds or releases the puzzle's challenge clock (no clock outside a puzzle).
    virtual void SetPuzzleTimerPaused(bool /*paused*/) {}

    Engine::Ref<BuilderModeUIManager> m_BuilderModeUIManager;             // the builder's interface manager
    Engine::Ref<BuilderMode::OverlapCamera> m_OverlapCamera;              // the decorations' overlap test
    Engine::Ref<GridObjectGhostingHandler> m_GridObjectGhostingHandler;   // fades what hides the dragged object
    Engine::Ref<HintManager> m_HintManager;                               // the hand hints
    Engine::Ref<BuilderFtuxContext> m_BuilderFtuxContext;                 // the builder onboarding; may be absent
    Engine::Ref<ManualRotationTutorialContext> m_ManualRotationTutorial;  // the rotate-button tutorial; may be absent

    static void DescribeFields(Engine::FieldTable<BuilderModeContext>& f);

protected:
    Engine::Ref<BuilderModeCameraController> m_BuilderModeCameraController;  // frames the grid
    Engine::Ref<Grids::GridPainter> m_GridPainter;                           // the terrain painter of PAINTING
    std::string m_IpadGridTrayControllerPath;                                // tray template for tablets
    std::string m_IphoneGridTrayControllerPath;                              // tray template for phones
    bool m_PreloadTrayItems = false;                                         // the tray preloads every item's picture
    Engine::Ref<GridTrayController> m_GridTrayController;                    // made from the template

    std::unique_ptr<IBuilderModeSFXPlayer> m_BuilderModeSFXPlayer;         // the builder's sounds; may be absent
    std::unique_ptr<IdleVOPlayer> m_IdleVOPlayer;                          // idle banter while the player builds
    std::shared_ptr<BuilderModeConfiguration> m_BuilderModeConfiguration;  // the tray's scroll settings
    std::unique_ptr<BuilderCameraGrid> m_CameraGrid;  // the camera's view of the grid and its selection
    std::unique_ptr<GarbageZone> m_GarbageZone;       // deletes what is let go off the grid
    eLastBuilderModeSelectedButton m_LastBuilderModeSelectedButton = eLastBuilderModeSelectedButton::NONE;
    std::string m_BackButtonFlowAction{DEFAULT_BACK_BUTTON_FLOW_ACTION};  // how the builder is left backwards
    bool m_PlayerHasControl = false;                                      // set when PLAY starts
    std::string m_MapName;                                                // the name given at the last save
    ThemeTray::eTrayTheme m_CurrentTheme = ThemeTray::eTrayTheme::DEFAULT;
    int m_DefaultTrayType = 1;                        // the tray the default interface opens (BASIC_GRID_OBJECTS)
    int m_TabChanged = 0;                             // theme switches, for the builder telemetry
    std::string m_TabEnded;                           // the theme last switched to
    std::string m_TabStarted;                         // the theme the tray started on
    std::vector<ThemeTray::eTrayTheme> m_ThemesUsed;  // set before a new track is named
    bool m_PartsInitialized = false;
    bool m_OnboardingInitialized = false;  // the onboarding machines were initialised in this visit

private:
    /// Initialises the onboarding machines present in the scene.
    void InitializeOnboarding(const ParameterDictionary& parameters);
};

/// The free-play builder's context: it also greys out the pieces off the
/// start-finish path.
class FreePlayBuilderModeContext : public BuilderModeContext {
public:
    bool IsFreePlayBuilder() const override { return true; }
    void AddRendererToDisconnectedTrackEffectIgnore(Engine::Renderer* renderer) override {
        m_DisconnectedTrackEffect.AddRendererToIgnore(renderer);
    }
    void RemoveRendererFromDisconnectedTrackEffectIgnore(const Engine::Renderer* renderer) override {
        m_DisconnectedTrackEffect.RemoveRendererToIgnore(renderer);
    }

    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    void Cleanup() override;
    void UpdateContext(float deltaTime) override;
    TrackBeautyShotHandler& GetTrackBeautyShotHandler() { return m_TrackBeautyShotHandler; }
    void SetDisconnectedBillboardsActive(bool enabled) override {
        m_DisconnectedTrackEffect.SetBillboardActive(enabled);
    }

    DisconnectedTrackEffect m_DisconnectedTrackEffect;
    /// The scene's warning icon and grey-out look for the effect.
    DisconnectedTrackEffect::LookSettings m_DisconnectedTrackLook;

    static void DescribeFields(Engine::FieldTable<FreePlayBuilderModeContext>& f);

private:
    TrackBeautyShotHandler m_TrackBeautyShotHandler;  // the idle switch to the track camera
};

}  // namespace Tamsel::Racing
