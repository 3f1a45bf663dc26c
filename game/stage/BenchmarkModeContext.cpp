/*
 * Measures the frame rate at one tier level after another and stops at the first level that misses
 * the target or when no level is left. The initialization state waits for the track and some
 * settling frames, the sampling state collects frame times, and the increment state raises the
 * level and waits again. The context owns the scene's parts, judges each sample in
 * OnSampleComplete and moves the progress bar. The states reach it through
 * CurrentBenchmarkModeContext, and both ways of finishing meet in OnBenchmarkComplete.
 */
#include "game/stage/BenchmarkModeContext.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Director.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/builder/BuilderCameraGrid.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/TrayData.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/files/GridLoader.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/rendering/StageLight.h"
#include "game/rendering/StageLightManager.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing {

namespace {

using Tiers::TierManager;

// Null for a null context and for one of another type, so callers test the result.
BenchmarkModeContext* BenchmarkContextOf(MachineContext* context) {
    return dynamic_cast<BenchmarkModeContext*>(context);
}

/// Counts a wait down; true on the update that brings it from 1 to 0.
bool CountDown(int& frames) {
    // From 3 the updates give false, false, true. At 0 it stays false, so a finished wait does not
    // fire a second time.
    if (frames < 1) return false;
    --frames;
    return frames == 0;
}

}  // namespace

// --- The context

BenchmarkModeContext::BenchmarkModeContext() : m_CameraGrid(std::make_unique<BuilderCameraGrid>()) {}
// Defined here, where BuilderCameraGrid is a complete type, because unique_ptr needs that to
// delete it.
BenchmarkModeContext::~BenchmarkModeContext() = default;

BuilderModeCameraController* BenchmarkModeContext::GetBuilderModeCameraController() const {
    return m_BuilderModeCameraController.get();
}

void BenchmarkModeContext::SetBuilderModeCameraController(BuilderModeCameraController* controller) {
    m_BuilderModeCameraController = controller;
}

BuilderModeUIManager* BenchmarkModeContext::GetBuilderModeUIManager() const { return m_BuilderModeUIManager.get(); }
GridTrayController* BenchmarkModeContext::GetGridTrayController() const { return m_GridTrayController.get(); }

// Call this before the first Initialize: that is where the fill's materials are copied, and a
// renderer set later would have its shared materials changed by the progress bar.
void BenchmarkModeContext::SetProgress(Engine::Director* timeline, Engine::MeshRenderer* fill,
                                       Engine::Transform* clipAnchor) {
    m_Timeline = timeline;
    m_Fill = fill;
    m_FillClipAnchor = clipAnchor;
}

void BenchmarkModeContext::Initialize(const ParameterDictionary& parameters) {
    // The parts are set up once per context, while the base class's Initialize at the end runs on
    // every call.
    if (!m_PartsInitialized) {
        m_PartsInitialized = true;
        if (BuilderModeCameraController* camera = m_BuilderModeCameraController.get()) {
            m_CameraGrid->Initialize(camera);
            camera->Initialize(parameters);
            if (VFXHandler* effects = RacingServices::Get<VFXHandler>())
                effects->AddBuilderCamera(camera->PostProcessCamera());
        }
        // Tablets and phones have separate tray templates. An empty path or a template that fails
        // to load leaves the context without a tray, which the code below allows for.
        const Assets::AssetLink& trayLink =
            DeviceInfo::IsTablet() ? m_IpadGridTrayControllerPath : m_IphoneGridTrayControllerPath;
        if (const Engine::GameObject* trayTemplate = trayLink.RessourcesPath().empty()
                                                         ? nullptr
                                                         : Engine::Content::LoadTemplate(trayLink.RessourcesPath())) {
            Engine::GameObject* tray = Engine::Instantiate(trayTemplate, transform());
            m_GridTrayController = tray != nullptr ? tray->GetComponent<GridTrayController>() : nullptr;
        }
        if (GridTrayController* tray = m_GridTrayController.get()) {
            // Switched off before the tray's Initialize, so that the setting already holds when
            // the tray sets itself up.
            if (GridScrollItemController* list =
                    tray->GetGridTray() != nullptr ? tray->GetGridTray()->ScrollItemController() : nullptr)
                list->SetWillPreloadTrayItems(false);
            tray->Initialize(nullptr, this);
        }
        if (BuilderModeUIManager* ui = m_BuilderModeUIManager.get()) ui->Initialize(nullptr, this);
        TierManager::InitializeResolution();
        // At least 1, because UpdateProgressAnimation divides by it.
        m_NumTiers = std::max(TierManager::NumBenchmarkLevels(), 1);
        if (Engine::MeshRenderer* fill = m_Fill.get()) {
            // The clip value then changes this renderer's copies only.
            m_FillSharedMaterials = fill->sharedMaterials();
            std::vector<std::shared_ptr<Engine::Material>> copies;
            for (const auto& material : m_FillSharedMaterials)
                copies.push_back(material != nullptr ? std::make_shared<Engine::Material>(*material) : nullptr);
            fill->setSharedMaterials(std::move(copies));
        }
        if (GridTrayController* tray = m_GridTrayController.get())
            for (const GridTray::eGridTrayType type : Engine::EnumValues<GridTray::eGridTrayType>())
                if (TrayData* data = tray->GetTrayData(type)) data->m_IgnoreItemAvailability = true;
    }
    GameSceneContext::Initialize(parameters);
}

void BenchmarkModeContext::UpdateContext(float deltaTime) {
    GameSceneContext::UpdateContext(deltaTime);
    if (BuilderModeCameraController* camera = m_BuilderModeCameraController.get()) camera->UpdateCamera(deltaTime);
    if (BuilderModeUIManager* ui = m_BuilderModeUIManager.get()) ui->UpdateManager(deltaTime);
    // Comes last, so the bar is drawn from the state and sample count left by this frame's base
    // update.
    UpdateProgressAnimation();
}

void BenchmarkModeContext::UpdateProgressAnimation() {
    const auto* sampling = dynamic_cast<const BenchmarkSampleFramerateState*>(CurrentState());
    // Outside the sampling state the bar stands still, for example while a new level settles.
    if (sampling == nullptr) return;
    const float level = static_cast<float>(TierManager::CurrentTier());
    const float tiers = static_cast<float>(m_NumTiers);
    if (Engine::Director* timeline = m_Timeline.get()) {
        // Each tier owns an equal share of the timeline, and the sample's progress fills that
        // share. With 4 tiers, tier 1 and half the frames sampled, this is 1/4 + 0.5/4 = 0.375, or
        // 3.75 seconds into a timeline of 10.
        timeline->setTime(timeline->duration() * (level / tiers + sampling->Progress() / tiers));
        // Evaluated before the anchor's position is read below, so an anchor moved by the timeline
        // clips the fill at this frame's place.
        timeline->Evaluate();
    }
    if (Engine::MeshRenderer* fill = m_Fill.get(); fill != nullptr && m_FillClipAnchor.get() != nullptr)
        for (const auto& material : fill->sharedMaterials())
            if (material != nullptr) material->SetFloat(CLIP_MAX_PROPERTY, m_FillClipAnchor->position().x);
}

// Takes the frame rate of one finished sample, records it and decides whether the benchmark goes
// on.
void BenchmarkModeContext::OnSampleComplete(float frameRate) {
    const float target = TierManager::GetBenchmarkFramerate();
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.2f", static_cast<double>(frameRate));
    char goal[32];
    std::snprintf(goal, sizeof goal, "%g", static_cast<double>(target));
    // The level in the text is the number of samples recorded so far, so it must be built before
    // the push below. A first sample of 58.3 against a target of 30 reads "58.30 / 30 fps at
    // level:0".
    m_LastSampleReport = std::string(rate)
                             .append(" / ")
                             .append(goal)
                             .append(" fps at level:")
                             .append(std::to_string(m_FrameRates.size()));
    m_FrameRates.push_back(frameRate);
    // A development build's diagnostic line (TRDetamsel writes nothing in a release build).
    TRDetamsel::Log(TierManager::LOG_TAG, m_LastSampleReport);
    // Meeting the target exactly counts as reached. Ending the state lets the machine go on; a
    // miss ends the whole benchmark, so higher levels are not tried.
    if (frameRate >= target) {
        if (MachineState* state = CurrentState()) state->EndState();
    } else {
        OnBenchmarkComplete();
    }
}

// Reached from a missed target and from the increment state when no level is left.
void BenchmarkModeContext::OnBenchmarkComplete() {
    TierManager::OnBenchmarkComplete();
    // The cast picks the overload of SetState that takes a state pointer. With no current state,
    // nothing more is sampled while the screen closes.
    SetState(static_cast<MachineState*>(nullptr));
    if (IModeStage* stage = RacingServices::Get<IModeStage>())
        stage->TriggerFlowAction(std::string(CLOSE_ACTION), {}, false);
}

// The base class cleans up first, while the camera, tray and UI its states may use are still in
// place.
void BenchmarkModeContext::Cleanup() {
    GameSceneContext::Cleanup();
    if (BuilderModeCameraController* camera = m_BuilderModeCameraController.get()) camera->CleanUp();
    m_CameraGrid->CleanUp();
    if (GridTrayController* tray = m_GridTrayController.get()) {
        tray->CleanUp();
        // The reference is dropped after the clean-up, so the getter returns null from here on.
        m_GridTrayController = nullptr;
    }
    if (BuilderModeUIManager* ui = m_BuilderModeUIManager.get()) ui->CleanUp();
}

void BenchmarkModeContext::OnDestroy() {
    // Gives the renderer its original materials back. The list is empty when Initialize never
    // copied them, and then the renderer is left as it is.
    if (Engine::MeshRenderer* fill = m_Fill.get(); fill != nullptr && !m_FillSharedMaterials.empty())
        fill->setSharedMaterials(m_FillSharedMaterials);
    GameSceneContext::OnDestroy();
}

// Lists what the scene sets. The tray controller is missing on purpose of the data flow:
// Initialize creates it from one of the two paths.
void BenchmarkModeContext::DescribeFields(Engine::FieldTable<BenchmarkModeContext>& fields) {
    fields.Field("m_BuilderModeCameraController", &BenchmarkModeContext::m_BuilderModeCameraController);
    fields.Field("m_BuilderModeUIManager", &BenchmarkModeContext::m_BuilderModeUIManager);
    fields.Field("m_IpadGridTrayControllerPath", &BenchmarkModeContext::m_IpadGridTrayControllerPath);
    fields.Field("m_IphoneGridTrayControllerPath", &BenchmarkModeContext::m_IphoneGridTrayControllerPath);
    fields.Field("m_Timeline", &BenchmarkModeContext::m_Timeline);
    fields.Field("m_Fill", &BenchmarkModeContext::m_Fill);
    fields.Field("m_FillClipAnchor", &BenchmarkModeContext::m_FillClipAnchor);
}

// --- The states

void BenchmarkModeState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // The id comes from the field stored with the state and is turned into the enum's text value,
    // after the base class has initialised.
    SetStateID(eBenchmarkModeID::Cast(m_BenchmarkStateID).Value());
}

BenchmarkModeContext* BenchmarkModeState::CurrentBenchmarkModeContext() const { return BenchmarkContextOf(Context()); }

void BenchmarkModeState::DescribeFields(Engine::FieldTable<BenchmarkModeState>& fields) {
    fields.Field("m_BenchmarkStateID", &BenchmarkModeState::m_BenchmarkStateID);
}

// Prepares effects, light, tray and UI, then goes on at once if the track's mechanics are ready or
// waits for the loader's event.
void BenchmarkInitializationState::StartState() {
    BenchmarkModeState::StartState();
    if (VFXHandler* effects = RacingServices::Get<VFXHandler>()) effects->SetToBuilderMode();
    if (StageLightManager* lights = RacingServices::Get<StageLightManager>())
        if (StageLight* light = lights->InGameLight()) light->SetLightColor(Engine::Color(1, 1, 1, 1), 0.0f);
    if (BenchmarkModeContext* context = CurrentBenchmarkModeContext()) {
        if (GridTrayController* tray = context->GetGridTrayController())
            tray->SetLastItemIndex(GridTray::eGridTrayType::EPIC_GRID_OBJECTS, -3);
        if (BuilderModeUIManager* ui = context->GetBuilderModeUIManager())
            ui->ShowDefaultUI(true, static_cast<int>(GridTray::eGridTrayType::EPIC_GRID_OBJECTS));
    }
    GridLoader* loader = RacingServices::Get<GridLoader>();
    // Without a loader there is nothing to wait for, so that counts as ready.
    if (loader == nullptr || loader->AllMechanicsInitialized()) {
        OnTrackReady();
        return;
    }
    // Removing first keeps a single subscription when the state is started again; otherwise
    // OnTrackReady would run twice for one event.
    loader->OnMechanicsInitialized().Remove({this, &BenchmarkInitializationState::OnMechanicsInitialized});
    loader->OnMechanicsInitialized().Add({this, &BenchmarkInitializationState::OnMechanicsInitialized});
    m_IsListening = true;
}

// Unsubscribes before going on, so that a later event from the loader does not restart the wait.
void BenchmarkInitializationState::OnMechanicsInitialized() {
    if (m_IsListening)
        if (GridLoader* loader = RacingServices::Get<GridLoader>())
            loader->OnMechanicsInitialized().Remove({this, &BenchmarkInitializationState::OnMechanicsInitialized});
    m_IsListening = false;
    OnTrackReady();
}

void BenchmarkInitializationState::OnTrackReady() {
    BenchmarkModeContext* context = CurrentBenchmarkModeContext();
    if (context == nullptr) return;
    context->UpdateRaceValidation(true);
    if (BuilderModeCameraController* camera = context->GetBuilderModeCameraController()) {
        camera->ActivateCamera();
        // The camera goes straight to its full view, so that no move towards it overlaps the
        // frames sampled later.
        camera->SnapToFull();
        if (DynamicCameraHandler* handler = camera->GetDynamicCameraHandler())
            handler->SetDeadZoneEnabled(false, -1.0f, -1.0f, -1.0f);
    }
    // The countdown starts only once the track is ready, and UpdateState ends the state
    // NUM_FRAMES_TO_WAIT updates later.
    m_NumFramesToWait = NUM_FRAMES_TO_WAIT;
}

void BenchmarkInitializationState::UpdateState(float deltaTime) {
    BenchmarkModeState::UpdateState(deltaTime);
    if (CountDown(m_NumFramesToWait)) EndState();
}

// A state cancelled while still waiting must leave the loader's event, or the event would start
// the countdown in a state that is no longer running.
void BenchmarkInitializationState::CancelState() {
    if (m_IsListening)
        if (GridLoader* loader = RacingServices::Get<GridLoader>())
            loader->OnMechanicsInitialized().Remove({this, &BenchmarkInitializationState::OnMechanicsInitialized});
    m_IsListening = false;
    BenchmarkModeState::CancelState();
}

// Gives frames per second from the mean frame time without the shortest and the longest frame, so
// one hitch does not decide the result. Times of 0.010, 0.020, 0.020 and 0.100 leave a mean of
// 0.020, which is 50. Fewer than three times leave nothing after the trim and give 0. The list is
// taken by value because it is sorted here.
float BenchmarkSampleFramerateState::TrimmedFrameRate(std::vector<float> frameTimes) {
    if (frameTimes.size() < 3) return 0.0f;
    std::sort(frameTimes.begin(), frameTimes.end());
    // The start value 0.0 makes the sum a double, which keeps rounding small over many float
    // times.
    const double sum = std::accumulate(frameTimes.begin() + 1, frameTimes.end() - 1, 0.0);
    const double mean = sum / static_cast<double>(frameTimes.size() - 2);
    // A mean of no time would be an endless rate that passes every target.
    if (!(mean > 0.0)) return 0.0f;
    return static_cast<float>(1.0 / mean);
}

void BenchmarkSampleFramerateState::StartState() {
    BenchmarkModeState::StartState();
    // Each level starts with an empty list, so frames from the level before cannot mix into its
    // mean.
    m_FrameTimes.clear();
}

void BenchmarkSampleFramerateState::UpdateState(float deltaTime) {
    BenchmarkModeState::UpdateState(deltaTime);
    // Takes one time per update and judges on the update after the last one. With 60 frames to
    // sample, the 61st update computes the rate and its own time is not counted.
    if (static_cast<int>(m_FrameTimes.size()) < m_NumFramesToSample) {
        m_FrameTimes.push_back(deltaTime);
        return;
    }
    const float rate = TrimmedFrameRate(m_FrameTimes);
    if (rate <= 0.0f)
        Engine::Debug::LogWarning("Benchmark: the sampled frames took no time; the sample counts as failed", this);
    // The last step on purpose: the context may end this state or clear the machine's state from
    // inside the call.
    if (BenchmarkModeContext* context = CurrentBenchmarkModeContext()) context->OnSampleComplete(rate);
}

// The sampled share from 0 to 1, so 15 of 60 frames give 0.25. With no frames to sample it is 1,
// which avoids a division by zero.
float BenchmarkSampleFramerateState::Progress() const {
    return m_NumFramesToSample > 0 ? static_cast<float>(m_FrameTimes.size()) / static_cast<float>(m_NumFramesToSample)
                                   : 1.0f;
}

void BenchmarkSampleFramerateState::DescribeFields(Engine::FieldTable<BenchmarkSampleFramerateState>& fields) {
    fields.Field("m_NumFramesToSample", &BenchmarkSampleFramerateState::m_NumFramesToSample);
}

// Raises the level as it starts. When there is no higher one, the benchmark is complete and no
// wait is set.
void BenchmarkIncrementState::StartState() {
    BenchmarkModeState::StartState();
    if (!TierManager::IncrementBenchmarkLevel()) {
        if (BenchmarkModeContext* context = CurrentBenchmarkModeContext()) context->OnBenchmarkComplete();
        return;
    }
    // Gives the new level some frames to settle, so the cost of switching stays out of the next
    // sample.
    m_NumFramesToWait = NUM_FRAMES_TO_WAIT;
}

void BenchmarkIncrementState::UpdateState(float deltaTime) {
    BenchmarkModeState::UpdateState(deltaTime);
    // Ends the state on the one update that finishes the wait.
    if (CountDown(m_NumFramesToWait)) EndState();
}

}  // namespace Tamsel::Racing
