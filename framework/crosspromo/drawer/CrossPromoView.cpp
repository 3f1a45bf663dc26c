/*
 * Runs the landing page from load to close, with the drawer, the flow, music and telemetry hanging
 * on the view's callbacks. Loading starts the fade, the timed event and the music, and either
 * enables the drawer or leaves a handler waiting for its configuration. Both play buttons, an
 * application pause and a skipped page all end in TriggerLandingPageNextAction, which withdraws
 * that handler and disables the drawer before it moves the flow. The handler is static and shared
 * by all pages, so it must be removed explicitly when a page leaves or is destroyed. Closing ends
 * the timed event and releases the music.
 */
#include "framework/crosspromo/drawer/CrossPromoView.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"
#include "framework/crosspromo/drawer/DrawerUserActivity.h"
#include "framework/crosspromo/network/IAppDistributor.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::CrossPromo {

RALLUX_CONTENT_NAMES(FlowAction, CrossPromoView::NextAction);
RALLUX_CONTENT_NAMES(Music, "TMS_CP_LandingPage");

namespace {

// One name serves the skip rule, the telemetry and both ways of enabling the drawer, so they
// cannot drift apart.
constexpr std::string_view kLandingLocation = CrossPromoConfiguration::DefaultLocation;

// Gives null when there is no drawer, so cleanup and queries never call Instance() without one.
// Loading the page calls Instance() directly instead, since there the drawer is needed.
CrossPromoDrawer* PageDrawer() { return CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance(); }

const Tamsel::Delegate<void(CrossPromoConfiguration*)>& PageDrawerHandler();

}  // namespace

// Works once: it takes itself off the event before enabling the drawer, so later configuration
// updates do not enable it again. The removal happens while the event is being raised, so the
// event has to tolerate that.
void CrossPromoView::OnDrawerConfigurationUpdated(CrossPromoConfiguration*) {
    RemoveDrawerHandler();
    if (CrossPromoDrawer* drawer = PageDrawer()) drawer->Enable(kLandingLocation);
}

namespace {

const Tamsel::Delegate<void(CrossPromoConfiguration*)>& PageDrawerHandler() {
    // A function-local static, built on first use, so Add and Remove are given the very same
    // delegate. It captures no page, which means it can still fire after the page that added it is
    // gone.
    static const Tamsel::Delegate<void(CrossPromoConfiguration*)> s_Handler(
        [](CrossPromoConfiguration* configuration) { CrossPromoView::OnDrawerConfigurationUpdated(configuration); });
    return s_Handler;
}

}  // namespace

void CrossPromoView::RemoveDrawerHandler() {
    if (CrossPromoDrawer* drawer = PageDrawer()) drawer->ConfigurationUpdated.Remove(PageDrawerHandler());
}

bool CrossPromoView::ShouldSkipLandingPage() const {
    CrossPromoDrawer* drawer = PageDrawer();
    // Without a drawer there is no rule to apply, so the page is shown. With a drawer but no
    // configuration, only the location's own rule counts.
    if (drawer == nullptr) return false;
    const auto& config = drawer->Configuration();
    return (config && config->SkipLandingPage) || drawer->ShouldSkipLocation(kLandingLocation);
}

void CrossPromoView::Start() {
    View::Start();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::EntryPoint, kLandingLocation);
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    // A missing count loads as 0, so the event is logged when the stored count is exactly 2, and
    // not at 1, 3 or on absent data.
    if (saves != nullptr && saves->Load(CrossPromoDrawer::LaunchCountKey, 0) == 2)
        Analytics::TamselTelemetry::LogEvent(SecondSessionEvent);
}

void CrossPromoView::OnEnable() {
    View::OnEnable();
    // This is a global physics setting, not one of the page's own. OnDisable sets it to false
    // outright, whatever it was before.
    Engine::Physics::setAutoSyncTransforms(true);
    if (UI::TUIButton* button = TUIPlayButton.get())
        button->AddReleased(UI::Interfaces::ITUIButton::Handler(this, &CrossPromoView::OnTUIButtonFired));
    if (UI::UIButton* button = UIPlayButton.get())
        button->ButtonFiredResponse.Add(Tamsel::Delegate<void()>(this, &CrossPromoView::OnUIButtonFired));
}

// Mirrors OnEnable, with the base class last. The delegates are built anew here, so removal
// depends on matching the object and method. A press may already have removed its handler.
void CrossPromoView::OnDisable() {
    Engine::Physics::setAutoSyncTransforms(false);
    if (UI::TUIButton* button = TUIPlayButton.get())
        button->RemoveReleased(UI::Interfaces::ITUIButton::Handler(this, &CrossPromoView::OnTUIButtonFired));
    if (UI::UIButton* button = UIPlayButton.get())
        button->ButtonFiredResponse.Remove(Tamsel::Delegate<void()>(this, &CrossPromoView::OnUIButtonFired));
    View::OnDisable();
}

void CrossPromoView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    // A skipped page gets only the base loading: no fade, telemetry, music or drawer. It moves on
    // later, in OnViewOpened, which asks the same question again.
    if (ShouldSkipLandingPage()) {
        View::OnViewLoaded(parameters);
        return;
    }
    // Seam: development builds put the network's debug menu over the page; the development tools' templates bring it.
    if (!_music.empty() && !_musicClip) {
        // Loaded only while no clip is held; OnViewClosed drops the clip, so the next load fetches
        // it again. A failed load logs a warning and the page carries on without music.
        _musicClip = Engine::Resources::Load<Engine::AudioClip>(_music);
        if (!_musicClip)
            Detamsel::LogWarningFormat(CrossPromoConfiguration::LogTag, "The landing page's music '{0}' did not load.",
                                       _music);
    }
    OnViewAssetsLoaded(parameters);
}

void CrossPromoView::OnViewAssetsLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    _isFadeActive = true;
    _fadeTimer = 0.0f;
    Analytics::TamselTelemetry::StartTimedEvent(TimedEventName);
    Analytics::TamselTelemetry::LogEvent(ImpressionsEvent);
    // With a ready drawer the location is enabled at once. Otherwise the shared handler waits for
    // ConfigurationUpdated and does the same then.
    if (CrossPromoDrawer::IsInstanceNull() || !CrossPromoDrawer::IsReady()) {
        CrossPromoDrawer::Instance()->ConfigurationUpdated.Add(PageDrawerHandler());
    } else {
        CrossPromoDrawer::Instance()->Enable(kLandingLocation);
    }
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance(); audio != nullptr && _musicClip) {
        audio->PlayMusic(_musicClip, true);
        audio->SetMusicAsLooping(true);
        audio->SetMusicVolume(1.0f);
    }
}

void CrossPromoView::OnViewOpened() {
    View::OnViewOpened();
    if (ShouldSkipLandingPage()) TriggerLandingPageNextAction();
}

void CrossPromoView::Update() {
    View::Update();
    Engine::MeshRenderer* overlay = m_WhiteScreenRenderer.get();
    // Leaving before the timer advances means a missing overlay or material holds the fade back
    // instead of using up its time.
    if (overlay == nullptr || !_isFadeActive) return;
    const auto material = overlay->material();
    if (!material) return;
    _fadeTimer += Engine::Time::deltaTime();
    CrossPromoDrawer* drawer = PageDrawer();
    // Read every frame, so a configuration that arrives during the fade changes its length. With
    // no drawer or configuration the duration is 0 and the overlay clears on the first update.
    const float duration =
        drawer && drawer->Configuration() ? drawer->Configuration()->CrossPromoSceneFadeInTime : 0.0f;
    Engine::Color colour = material->color();
    // This test also guards the division below: a duration of 0 ends here. With a duration of 0.5,
    // a timer at 0.2 gives alpha 1 - 0.2 / 0.5 = 0.6, and at 0.5 the overlay is fully clear.
    if (_fadeTimer >= duration) {
        _fadeTimer = 0.0f;
        _isFadeActive = false;
        colour.a = 0.0f;
    } else {
        colour.a = 1.0f - _fadeTimer / duration;
    }
    material->setColor(colour);
}

void CrossPromoView::OnUIButtonFired() {
    if (UI::UIButton* button = UIPlayButton.get()) {
        // The handler comes off and the button is disabled before the flow moves, so a second
        // press cannot trigger the action again.
        button->ButtonFiredResponse.Remove(Tamsel::Delegate<void()>(this, &CrossPromoView::OnUIButtonFired));
        button->SetEnabled(false);
    }
    TriggerLandingPageNextAction();
}

void CrossPromoView::OnTUIButtonFired(UI::Interfaces::ITUIButton*) {
    if (UI::TUIButton* button = TUIPlayButton.get()) {
        button->RemoveReleased(UI::Interfaces::ITUIButton::Handler(this, &CrossPromoView::OnTUIButtonFired));
        button->setInteractable(false);
    }
    TriggerLandingPageNextAction();
}

void CrossPromoView::TriggerLandingPageNextAction() {
    // Goes before Disable: a configuration update arriving later would otherwise enable the drawer
    // again on a page already left.
    RemoveDrawerHandler();
    if (CrossPromoDrawer* drawer = PageDrawer()) drawer->Disable();
    Flow::FlowManager* flow = Flow::FlowManager::IsInstanceNull() ? nullptr : Flow::FlowManager::Instance();
    // Closes the current view only if it is another view whose object name contains "AgeGate",
    // matched by case: "AgeGateView" qualifies, "agegate" does not. CLOSE has to go out before the
    // next action, which would otherwise be triggered with the gate still current.
    if (flow != nullptr)
        if (Flow::View* current = flow->CurrentView();
            current != nullptr && current != this && current->gameObject()->name().find("AgeGate") != std::string::npos)
            flow->TriggerAction(CloseAction, nullptr, {}, Engine::LoadSceneMode::Additive);
    TriggerFlowAction();
}

// Virtual and separate from the cleanup, so a subclass can send another action and keep the steps
// before it. Without a flow manager nothing happens.
void CrossPromoView::TriggerFlowAction() {
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager::Instance()->TriggerAction(NextAction, nullptr, {}, Engine::LoadSceneMode::Additive);
}

void CrossPromoView::DisablePlayButtons() {
    if (UI::TUIButton* button = TUIPlayButton.get()) button->setInteractable(false);
    if (UI::UIButton* button = UIPlayButton.get()) button->SetEnabled(false);
}

// Only going into the pause counts; resuming returns at once. With no distributor the reason
// recorded is "CloseApp".
void CrossPromoView::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) return;
    const auto& distributor = Network::TamselNetworkService::Distributor();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::CloseReason,
                                     distributor && distributor->StoreViewActive() ? "PromptOpen" : "CloseApp");
    DisablePlayButtons();
    TriggerLandingPageNextAction();
}

void CrossPromoView::OnViewClosed() {
    View::OnViewClosed();
    Analytics::TamselTelemetry::EndTimedEvent(TimedEventName);
    DrawerUserActivity::CloseTNLandingPage();
    AgeGates::AgeGateTelemetry::ClearAgeGateTelemetry();
    if (CrossPromoDrawer* drawer = PageDrawer()) drawer->Disable();
    // Music is stopped only if this page holds a clip, so a page that loaded none leaves other
    // music playing.
    if (_musicClip) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->StopMusic();
        _musicClip.reset();
    }
    if (Engine::GameObject* debug = _debugMenu.get()) Engine::Object::Destroy(debug);
    _debugMenu = nullptr;
}

void CrossPromoView::OnDestroy() {
    View::OnDestroy();
    // Needed for a page destroyed while still waiting: the static handler would outlive it and
    // enable the drawer with no page there.
    RemoveDrawerHandler();
}

// Only the fields set from content are listed. Fade state, the loaded clip and the debug menu are
// runtime state and stay out.
void CrossPromoView::DescribeFields(Engine::FieldTable<CrossPromoView>& f) {
    f.Field("UIPlayButton", &CrossPromoView::UIPlayButton);
    f.Field("TUIPlayButton", &CrossPromoView::TUIPlayButton);
    f.Field("_music", &CrossPromoView::_music);
    f.Field("m_WhiteScreenRenderer", &CrossPromoView::m_WhiteScreenRenderer);
}

}  // namespace Tamsel::CrossPromo
