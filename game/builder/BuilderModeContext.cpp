/*
 * Builds the parts of the track-builder scene once, advances them each frame and takes them down
 * again, around the state machine of the base context. Initialize loads the scroll settings, makes
 * the tray and listens to its switch event, so a change of tab reaches OnTraySwitch, which picks
 * the building state. SaveCurrentGrid updates the stage record, grades it, then saves the grid and
 * prepares the thumbnails. The free-play variant wraps the same calls and adds the grey-out effect
 * and the beauty shots.
 */
#include "game/builder/BuilderModeContext.h"

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/core/extensions/TransformExtensions.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/IdleVOPlayer.h"
#include "game/builder/BuilderCameraGrid.h"
#include "game/builder/BuilderFtuxContext.h"
#include "game/builder/BuilderModeConfiguration.h"
#include "game/builder/BuilderModeState.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GarbageZone.h"
#include "game/builder/GridHint.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/ManualRotationTutorialContext.h"
#include "game/builder/hints/HintManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridPainter.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/StageDataManager.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "game/menus/LikeManager.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/VFXHandler.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "BUILDERMODE_IDLE_RANDOM");

RALLUX_CONTENT_FIELD(FlowAction, "Tamsel.Racing.BuilderModeContext", "m_BackButtonFlowAction");

namespace {

// These are integers because OnTraySwitch and m_DefaultTrayType use integers. They must stay equal
// to the values of GridTray::eGridTrayType, since SwitchThemeTrayItems and OnGridTraySwitch cast
// between the two.
constexpr int kTerrainsTrayType = 4;                                     // GridTray::eGridTrayType::TERRAINS
constexpr int kBasicTrayType = 1;                                        // BASIC_GRID_OBJECTS
constexpr int kCarsTrayType = 5;                                         // CARS
constexpr int kEpicTrayType = 2;                                         // EPIC_GRID_OBJECTS
constexpr std::string_view kBuilderSceneAction = "GO_TO_BUILDER_SCENE";  // the entry that runs the onboarding

}  // namespace

// The idle player, the camera grid and the garbage zone exist from construction on, so the code
// below uses them without a null test. The sound player comes from a factory and is tested first.
BuilderModeContext::BuilderModeContext()
    : m_BuilderModeSFXPlayer(IBuilderModeSFXPlayer::Make()),
      m_IdleVOPlayer(std::make_unique<IdleVOPlayer>()),
      m_CameraGrid(std::make_unique<BuilderCameraGrid>()),
      m_GarbageZone(std::make_unique<GarbageZone>()) {}

// Defined here because the header only forward-declares IdleVOPlayer, BuilderCameraGrid and
// GarbageZone, and a unique_ptr needs the complete type to delete what it owns.
BuilderModeContext::~BuilderModeContext() = default;

BuilderModeCameraController* BuilderModeContext::GetBuilderModeCameraController() const {
    return m_BuilderModeCameraController.get();
}

Grids::GridPainter* BuilderModeContext::GetGridPainter() const { return m_GridPainter.get(); }

void BuilderModeContext::Initialize(const ParameterDictionary& parameters) {
    // Set at the first call, the flag makes this block run once per object. A second call goes
    // straight to the base initialisation, so the tray is not instantiated again and its handler
    // is not added twice.
    if (!m_PartsInitialized) {
        m_PartsInitialized = true;
        // The settings are loaded before the tray is made, because SetupGridTrayAutoScrolling
        // reads them later in this same call.
        m_BuilderModeConfiguration = Configurations::DynamicConfiguration::Create<BuilderModeConfiguration>();
        m_BuilderModeConfiguration->Load();
        if (BuilderModeCameraController* camera = m_BuilderModeCameraController.get()) {
            camera->transform()->SetParent(transform(), false);
            Extensions::TransformExtensions::SetIdentity(camera->transform());
            m_CameraGrid->Initialize(camera);
            camera->Initialize(parameters);
            if (VFXHandler* effects = RacingServices::Get<VFXHandler>())
                effects->AddBuilderCamera(camera->PostProcessCamera());
        }
        m_IdleVOPlayer->Initialize(std::string(IDLE_VO_KEY), TIME_BETWEEN_VOS, false);
        const std::string& trayPath =
            DeviceInfo::IsTablet() ? m_IpadGridTrayControllerPath : m_IphoneGridTrayControllerPath;
        // An empty path or a null template leaves m_GridTrayController null. The builder then goes
        // on without a tray, and code that uses the reference has to test it first.
        if (const Engine::GameObject* trayTemplate =
                trayPath.empty() ? nullptr : Engine::Content::LoadTemplate(trayPath)) {
            Engine::GameObject* tray = Engine::Instantiate(trayTemplate, transform());
            m_GridTrayController = tray != nullptr ? tray->GetComponent<GridTrayController>() : nullptr;
        }
        // Preloading and automatic scrolling are set before tray->Initialize, so the list already
        // holds both when the tray sets itself up.
        if (GridTrayController* tray = m_GridTrayController.get()) {
            if (GridScrollItemController* list =
                    tray->GetGridTray() != nullptr ? tray->GetGridTray()->ScrollItemController() : nullptr)
                list->SetWillPreloadTrayItems(m_PreloadTrayItems);
            SetupGridTrayAutoScrolling();
            tray->Initialize(this);
            // The handler is added after tray->Initialize, so a switch raised during that call
            // would not reach this context. Cleanup removes the same pair of object and method;
            // change both together.
            tray->OnTraySwitch.Add({this, &BuilderModeContext::OnGridTraySwitch});
        }
        if (BuilderModeUIManager* ui = m_BuilderModeUIManager.get()) ui->Initialize(this);
        if (BuilderMode::OverlapCamera* overlap = m_OverlapCamera.get()) overlap->Initialize();
        if (HintManager* hints = m_HintManager.get()) hints->Initialize();
        if (GridObjectGhostingHandler* ghosting = m_GridObjectGhostingHandler.get()) ghosting->Initialize();
        if (IBuilderModeSFXPlayer* sounds = m_BuilderModeSFXPlayer.get()) sounds->Initialize();
        m_GarbageZone->Initialize();
        // With any other action key the onboarding stays uninitialised, and UpdateContext and
        // Cleanup then pass over both of its machines.
        if (!Flow::FlowManager::IsInstanceNull() &&
            Flow::FlowManager::Instance()->LastUsedActionKey() == kBuilderSceneAction)
            InitializeOnboarding(parameters);
    }
    // The base initialisation follows the parts, so a state that asks this context for the camera,
    // the tray or the interface finds them already set up.
    GameSceneContext::Initialize(parameters);
    // The cast gives null for another kind of interface manager or for none, and no theme tray is
    // set up then.
    if (auto* freePlay = dynamic_cast<FreePlayBuilderModeUIManager*>(m_BuilderModeUIManager.get()))
        freePlay->InitializeThemeTray();
}

void BuilderModeContext::InitializeOnboarding(const ParameterDictionary& parameters) {
    if (BuilderFtuxContext* ftux = m_BuilderFtuxContext.get()) {
        // Each machine is given this context before its Initialize, which may already need it.
        // Only the onboarding context sets the flag, and the tutorial's updates and cleanup depend
        // on that same flag.
        ftux->SetBuilderModeContext(this);
        ftux->Initialize(parameters);
        m_OnboardingInitialized = true;
    }
    if (ManualRotationTutorialContext* tutorial = m_ManualRotationTutorial.get()) {
        tutorial->SetBuilderModeContext(this);
        tutorial->Initialize(parameters);
    }
}

BuilderFtuxContext* BuilderModeContext::GetBuilderFtuxContext() const { return m_BuilderFtuxContext.get(); }

void BuilderModeContext::Cleanup() {
    // The base is cleaned up first, while the camera, the tray and the interface that the states
    // may use still exist.
    GameSceneContext::Cleanup();
    if (BuilderModeCameraController* camera = m_BuilderModeCameraController.get()) {
        camera->CleanUp();
        Engine::Object::Destroy(camera->gameObject());
        m_BuilderModeCameraController = nullptr;
    }
    m_CameraGrid->CleanUp();
    if (GridTrayController* tray = m_GridTrayController.get()) {
        // Unsubscribing before tray->CleanUp keeps a switch raised during the tray's own cleanup
        // from calling back into this context.
        tray->OnTraySwitch.Remove({this, &BuilderModeContext::OnGridTraySwitch});
        tray->CleanUp();
        m_GridTrayController = nullptr;
    }
    if (BuilderModeUIManager* ui = m_BuilderModeUIManager.get()) ui->CleanUp();
    // The rotation tutorial is part of the onboarding: it is cleaned up only together with it.
    if (BuilderFtuxContext* ftux = m_BuilderFtuxContext.get(); ftux != nullptr && m_OnboardingInitialized) {
        ftux->Cleanup();
        if (ManualRotationTutorialContext* tutorial = m_ManualRotationTutorial.get()) tutorial->Cleanup();
    }
    // Clearing the flag keeps a second Cleanup or a late UpdateContext away from machines that
    // have already been cleaned up.
    m_OnboardingInitialized = false;
    m_GarbageZone->CleanUp();
    if (BuilderMode::OverlapCamera* overlap = m_OverlapCamera.get()) overlap->CleanUp();
    if (HintManager* hints = m_HintManager.get()) hints->CleanUp();
    if (IBuilderModeSFXPlayer* sounds = m_BuilderModeSFXPlayer.get()) sounds->CleanUp();
    if (GridObjectGhostingHandler* ghosting = m_GridObjectGhostingHandler.get()) ghosting->CleanUp();
    m_IdleVOPlayer->CleanUp();
    m_LastBuilderModeSelectedButton = eLastBuilderModeSelectedButton::NONE;
}

void BuilderModeContext::UpdateContext(float deltaTime) {
    // The base goes first, so the camera, the interface and the hints work with the state as it
    // stands after this frame's update.
    GameSceneContext::UpdateContext(deltaTime);
    if (BuilderModeCameraController* camera = m_BuilderModeCameraController.get()) camera->UpdateCamera(deltaTime);
    if (BuilderModeUIManager* ui = m_BuilderModeUIManager.get()) ui->UpdateManager(deltaTime);
    if (BuilderFtuxContext* ftux = m_BuilderFtuxContext.get(); ftux != nullptr && m_OnboardingInitialized)
        ftux->UpdateContext(deltaTime);
    if (ManualRotationTutorialContext* tutorial = m_ManualRotationTutorial.get();
        tutorial != nullptr && m_OnboardingInitialized)
        tutorial->UpdateContext(deltaTime);
    if (HintManager* hints = m_HintManager.get()) hints->UpdateManager(deltaTime);
    if (GridObjectGhostingHandler* ghosting = m_GridObjectGhostingHandler.get()) ghosting->UpdateEffect(deltaTime);
    if (GridHint* hint = RacingServices::Get<GridHint>()) hint->UpdateGridHint(deltaTime);
}

void FreePlayBuilderModeContext::Initialize(const ParameterDictionary& parameters) {
    // The effect takes its look before it is initialised, and both happen before the base call, so
    // renderers added to its ignore list during that call meet an effect that is ready. The beauty
    // shots come last because they are handed a context whose parts are built.
    m_DisconnectedTrackEffect.Configure(m_DisconnectedTrackLook);
    m_DisconnectedTrackEffect.Initialize(this, gameObject());
    BuilderModeContext::Initialize(parameters);
    m_TrackBeautyShotHandler.Initialize(this);
}

void FreePlayBuilderModeContext::Cleanup() {
    // Both helpers are let go before the base cleanup, which destroys the builder's camera and
    // drops the tray.
    m_TrackBeautyShotHandler.CleanUp();
    m_DisconnectedTrackEffect.CleanUp();
    BuilderModeContext::Cleanup();
}

void FreePlayBuilderModeContext::UpdateContext(float deltaTime) {
    BuilderModeContext::UpdateContext(deltaTime);
    m_TrackBeautyShotHandler.UpdateHandler(deltaTime);
}

void FreePlayBuilderModeContext::DescribeFields(Engine::FieldTable<FreePlayBuilderModeContext>& f) {
    f.Field("m_DisconnectedTrackLook", &FreePlayBuilderModeContext::m_DisconnectedTrackLook);
}

void BuilderModeContext::OnGameStart() {
    GameSceneContext::OnGameStart();
    if (GridLoader* loader = RacingServices::Get<GridLoader>()) loader->LoadSavedVehicleVisuals();
    if (GridHint* hint = RacingServices::Get<GridHint>()) hint->ProcessGameStarted();
    // Every state is visited, not just the current one. The cast gives null for an empty reference
    // or a state of another type, and those are skipped.
    for (const Engine::Ref<MachineState>& state : States())
        if (auto* builderState = dynamic_cast<BuilderModeState*>(state.get())) builderState->OnGameStart();
}

LikeManager::TrayTypeOf BuilderModeContext::MapQualityTrayTypes() const {
    // The grade counts decorations and special pieces by the current theme's trays.
    const GridTrayController* trays = GetGridTrayController();
    const GridTrayDataGenerator* generator = trays != nullptr ? trays->GetGridTrayDataGenerator() : nullptr;
    const GridTrayMappingDataAsset* mapping = generator != nullptr ? generator->GetGridTrayMappingDataAsset() : nullptr;
    // The returned function captures a bare pointer to the mapping, so it must not outlive that
    // asset; SaveCurrentGrid uses it at once. If the tray, its generator or the mapping is absent,
    // every item gives 0.
    return [mapping](std::string_view itemId) {
        return mapping != nullptr ? static_cast<int>(mapping->GetTrayTypeFromItemID(itemId)) : 0;
    };
}

bool BuilderModeContext::SaveCurrentGrid(bool takeScreenshot, const std::string& mapName,
                                         bool hasDisconnectedStartTrack) {
    // The name is kept before the records are checked, so MapName() returns it even when this call
    // ends in false.
    m_MapName = mapName;
    IModeStage* stage = RacingServices::Get<IModeStage>();
    Grids::StageDataManager* records = stage != nullptr ? stage->StageRecords() : nullptr;
    if (stage == nullptr || records == nullptr) {
        Engine::Debug::LogWarning("[BuilderModeContext] No stage records: the track is not saved.");
        return false;
    }
    const std::string& stageId = stage->ModeStageId();
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    // Without a race manager the track is recorded as having no valid race, with -1 as its lap
    // count.
    records->TrySaveCurrentStage(stageId, mapName, hasDisconnectedStartTrack, IsPuzzle(),
                                 race != nullptr && race->IsRaceValid(), race != nullptr ? race->RaceMaxLaps() : -1);
    // The record is looked up after the save call, so one that the call has just made can be
    // found. The grade is skipped when there is none.
    Grids::StageData* stageData = records->GetDataById(stageId);
    if (auto* likes = RacingServices::Get<LikeManager>(); likes != nullptr && stageData != nullptr)
        likes->SetMapQuality(stageData, race != nullptr ? race->ValidRacePath() : nullptr, MapQualityTrayTypes());
    Grids::GridSaveLoadHandler::SaveGridData();
    if (takeScreenshot) {
        if (auto* screenshots = RacingServices::Get<StageScreenshotHandler>()) {
            // The thumbnails show the track as the builder's camera frames it.
            if (const BuilderModeCameraController* camera = m_BuilderModeCameraController.get())
                screenshots->SetBuilderCamera(camera->MainCamera());
            screenshots->PrepareForScreenshot(stageData, {}, {}, true);
        }
    }
    return true;
}

void BuilderModeContext::DelayIdleTimer() { m_IdleVOPlayer->DelayTimer(IDLE_TIMER_DELAY_TIME); }

GridTrayController* BuilderModeContext::GetGridTrayController() const { return m_GridTrayController.get(); }

void BuilderModeContext::SetupGridTrayAutoScrolling() {
    GridTrayController* tray = m_GridTrayController.get();
    GridScrollItemController* list =
        tray != nullptr && tray->GetGridTray() != nullptr ? tray->GetGridTray()->ScrollItemController() : nullptr;
    const BuilderModeConfiguration* config = m_BuilderModeConfiguration.get();
    if (list == nullptr || config == nullptr) return;
    const auto* ftux = RacingServices::Get<FTUXController>();
    // Scrolling needs the setting and a finished onboarding; with no FTUXController the onboarding
    // counts as finished. So a true setting still gives false during the onboarding. The result is
    // worked out once per call, and finishing the onboarding later takes effect only when this
    // method runs again. Time and speed are copied either way.
    list->SetUseAutoScrolling(config->UseAutoScroll && (ftux == nullptr || ftux->IsFtuxCompleted()));
    list->SetAutoScrollTime(config->AutoScrollTime);
    list->SetAutoScrollSpeed(config->AutoScrollSpeed);
}

void BuilderModeContext::OnGridTraySwitch(GridTray::eGridTrayType previousTrayType,
                                          GridTray::eGridTrayType newTrayType) {
    OnTraySwitch(static_cast<int>(previousTrayType), static_cast<int>(newTrayType));
}

void BuilderModeContext::SwitchThemeTrayItems(ThemeTray::eTrayTheme theme, bool useCallback,
                                              bool /*setTrayToSpecial*/) {
    // m_CurrentTheme starts as DEFAULT, so a first request for DEFAULT changes nothing. Repeats
    // are not counted either: from 0, going to one new theme, asking for it again, then going to
    // another leaves m_TabChanged at 2.
    if (theme == m_CurrentTheme) return;
    m_CurrentTheme = theme;
    m_TabEnded = Engine::EnumToString(theme);
    ++m_TabChanged;
    const auto* ftux = RacingServices::Get<FTUXController>();
    const bool basicTab =
        ftux != nullptr && ftux->CurrentFtuxStep() == Ftux::eFtuxStepsType::BUILDER_MODE_BASIC_TRACKS_TAB;
    // On the onboarding's basic-tracks step the basic tray (1) is opened, otherwise the epic one
    // (2). The choice is stored, so DefaultTrayType() reports it afterwards.
    m_DefaultTrayType = basicTab ? kBasicTrayType : kEpicTrayType;
    if (GridTrayController* tray = m_GridTrayController.get()) {
        // The theme is switched before the tray is opened, so the tray that opens belongs to the
        // new theme.
        tray->SwitchTheme(theme, useCallback);
        tray->OpenTray(static_cast<GridTray::eGridTrayType>(m_DefaultTrayType), false, false);
    }
}

void BuilderModeContext::SetThemesUsed() {
    // Clearing first means that a missing manager or tray leaves an empty list, not the themes of
    // an earlier call.
    m_ThemesUsed.clear();
    const auto* manager = RacingServices::Get<GridObjectManager>();
    const GridTrayController* tray = m_GridTrayController.get();
    if (manager == nullptr || tray == nullptr) return;
    std::vector<GridObject*> pieces;
    for (const auto& gridObject : manager->SnappingGridObjects())
        if (gridObject) pieces.push_back(gridObject.get());
    m_ThemesUsed = tray->GetThemesUsed(pieces);
}

void BuilderModeContext::OnTraySwitch(int /*previousTrayType*/, int newTrayType) {
    // A late switch must not change states or play a sound once the context has been cleaned up.
    if (HasDoneCleanup()) return;
    Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::TAB_SWITCH);
    // Only the building states follow the tray: a tray opened by another
    // state (the intro's end, a popup's way back) leaves the machine to that
    // state's own successor, so the intro still hands over to the onboarding.
    const MachineState* state = CurrentState();
    const std::string_view current = state != nullptr ? std::string_view(state->StateID()) : std::string_view();
    // From PLAY, tray 4 leads to PAINTING, tray 5 to CAR_TRAY or, where the scene lacks that
    // state, to PLAY, and trays 1 and 2 to PLAY.
    if (current == eBuilderModeStateID::PLAY.Value() || current == eBuilderModeStateID::PAINTING.Value() ||
        current == eBuilderModeStateID::CAR_TRAY.Value()) {
        // The car tab has its own state where the scene has one (the puzzle's builder has none).
        if (newTrayType == kTerrainsTrayType)
            SetState(eBuilderModeStateID::PAINTING);
        else if (newTrayType == kCarsTrayType && GetState(eBuilderModeStateID::CAR_TRAY.Value()) != nullptr)
            SetState(eBuilderModeStateID::CAR_TRAY);
        else
            SetState(eBuilderModeStateID::PLAY);
    }
    // This stands outside the state test, so the selection is dropped even when the tray was
    // opened from a state that is left alone above.
    if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->ForceDeselectGridObject();
}

bool BuilderModeContext::IsPainting() const {
    const MachineState* state = CurrentState();
    return state != nullptr && state->StateID() == PAINTING_STATE_ID;
}

// Pairs each name with its member. Initialize reads the tray paths, the preload flag and the part
// references, so their values have to be in place before it runs.
void BuilderModeContext::DescribeFields(Engine::FieldTable<BuilderModeContext>& f) {
    f.Field("m_BuilderModeCameraController", &BuilderModeContext::m_BuilderModeCameraController);
    f.Field("m_OverlapCamera", &BuilderModeContext::m_OverlapCamera);
    f.Field("m_GridObjectGhostingHandler", &BuilderModeContext::m_GridObjectGhostingHandler);
    f.Field("m_HintManager", &BuilderModeContext::m_HintManager);
    f.Field("m_BuilderFtuxContext", &BuilderModeContext::m_BuilderFtuxContext);
    f.Field("m_ManualRotationTutorial", &BuilderModeContext::m_ManualRotationTutorial);
    f.Field("m_GridPainter", &BuilderModeContext::m_GridPainter);
    f.Field("m_BuilderModeUIManager", &BuilderModeContext::m_BuilderModeUIManager);
    f.Field("m_IpadGridTrayControllerPath", &BuilderModeContext::m_IpadGridTrayControllerPath);
    f.Field("m_IphoneGridTrayControllerPath", &BuilderModeContext::m_IphoneGridTrayControllerPath);
    f.Field("m_PreloadTrayItems", &BuilderModeContext::m_PreloadTrayItems);
    f.Field("m_BackButtonFlowAction", &BuilderModeContext::m_BackButtonFlowAction);
}

}  // namespace Tamsel::Racing
