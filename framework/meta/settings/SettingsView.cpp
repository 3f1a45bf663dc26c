/*
 * Runs the settings screen and the small components on it. Loading the view subscribes it to
 * configuration updates, applies the current configuration to the components below it and collects
 * the sections; opening it turns cameras off, holds back world touches and counts the visit;
 * closing undoes this, and destruction repeats the release of touches and subscription for a view
 * that was never closed. The version text, tag and device notice fill themselves in when they
 * awake. OpenBehindSettingsGate leads into the screen from a button, through an age gate unless
 * the configuration turns that off.
 */
#include "framework/meta/settings/SettingsView.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IDisplay.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/platforms/IApplicationService.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/settings/SettingsInitializer.h"
#include "framework/meta/settings/SettingsNavigation.h"
#include "framework/meta/settings/SettingsSections.h"
#include "framework/meta/settings/SettingsTelemetry.h"
#include "framework/meta/ui/buttons/FlowButtonEffect.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/layout/CanvasElementEvents.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/telemetry/devices/IAuthenticationService.h"

namespace Tamsel::Settings {

using Configurations::SettingsConfiguration;

namespace {

bool IsBlank(const std::string& text) {
    // An empty text counts as blank, since all_of over nothing is true. The characters are taken
    // as unsigned because isspace is undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string RowName(int index) {
    std::string digits = std::to_string(index);
    // Pads to two digits, as CustomRowIndex reads exactly two characters after the first three: 3
    // gives "Row03" and 12 gives "Row12".
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return "Row" + digits;
}

}  // namespace

// ---- SettingsView -----------------------------------------------------------

const std::vector<std::string>& SettingsView::IgnoredCameras() {
    static const std::vector<std::string> cameras{"GUICamera"};
    return cameras;
}

void SettingsView::DescribeFields(Engine::FieldTable<SettingsView>& f) { f.Field("_content", &SettingsView::_content); }

void SettingsView::Subscribe(bool on) {
    // Adding twice would make each update arrive twice, and closing followed by destruction asks
    // for removal twice; the flag turns the repeats into nothing.
    if (on == _subscribed) return;
    _subscribed = on;
    if (on)
        Configurations::SettingsInitializer::ConfigurationUpdated().Add({this, &SettingsView::OnConfigurationUpdated});
    else
        Configurations::SettingsInitializer::ConfigurationUpdated().RemoveTarget(this);
}

void SettingsView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    UI::TUIView::OnViewLoaded(parameters);
    Subscribe(true);
    // The subscription reports only later changes, so the configuration already in place is
    // applied by hand. If there is none yet, the call does nothing and the first update does the
    // work.
    OnConfigurationUpdated(Configurations::SettingsInitializer::Configuration().get());
    // Collected after the configuration was applied, because ApplyCustomButtons may just have
    // added rows with sections of their own. Hidden rows are included, or they could never be
    // shown again.
    _sections = gameObject()->GetComponentsInChildren<SettingsSection>(true);
    UpdateEnabledSections();
    // The controller links follow the rows' layout passes.
    Engine::RectTransform* content = _content.get();
    UI::CanvasElementEvents* events =
        content != nullptr ? content->gameObject()->GetComponent<UI::CanvasElementEvents>() : nullptr;
    for (TamselSettingsNavigationLayout* layout :
         gameObject()->GetComponentsInChildren<TamselSettingsNavigationLayout>(true))
        layout->Initialize(events);
}

void SettingsView::OnViewOpened() {
    UI::TUIView::OnViewOpened();
    // The same list of ignored cameras has to be passed on closing, so that both calls concern the
    // same set.
    if (auto* cameras = Cameras::CameraManager::IsInstanceNull() ? nullptr : Cameras::CameraManager::Instance())
        cameras->SetAllCamerasEnabled(false, &IgnoredCameras());
    // Only marks the intent; Update does the turning off, from the next frame it runs in.
    _blockingWorldTouches = true;
    Telemetry::TamselSettingsEvents::OpenSettingsEvent();
}

void SettingsView::OnFocusGain() {
    UI::TUIView::OnFocusGain();
    // What a section depends on may have changed while another view had the focus, such as a reset
    // handler being installed, so visibility is worked out again.
    UpdateEnabledSections();
}

void SettingsView::OnViewClosed() {
    UI::TUIView::OnViewClosed();
    if (auto* cameras = Cameras::CameraManager::IsInstanceNull() ? nullptr : Cameras::CameraManager::Instance())
        cameras->SetAllCamerasEnabled(true, &IgnoredCameras());
    ReleaseWorldTouches();
    // A closed view stops following configuration changes until OnViewLoaded subscribes it again.
    Subscribe(false);
    Telemetry::TamselSettingsEvents::CloseSettingsEvent();
}

void SettingsView::OnDestroy() {
    // After a normal close both flags are already cleared and these calls change nothing. Without
    // a close they give the touches back and remove the delegate that points at this view.
    ReleaseWorldTouches();
    Subscribe(false);
    UI::TUIView::OnDestroy();
}

void SettingsView::Update() {
    // A tap on the screen must not reach the world-space buttons under it (the
    // flow turns the world's touches back on when a change ends, so this holds
    // them off every frame).
    if (!_blockingWorldTouches || Input::TouchManager::IsInstanceNull()) return;
    Input::TouchManager* touches = Input::TouchManager::Instance();
    // Touches that are already off are left alone and not recorded as this view's doing, so
    // ReleaseWorldTouches does not turn on what something else turned off.
    if (!touches->IsHandlingTouches()) return;
    touches->SetIsHandlingTouches(false);
    _worldTouchesTurnedOff = true;
}

void SettingsView::ReleaseWorldTouches() {
    // Cleared first, so that a later Update does not turn the touches off again.
    _blockingWorldTouches = false;
    if (_worldTouchesTurnedOff && !Input::TouchManager::IsInstanceNull())
        Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    _worldTouchesTurnedOff = false;
}

void SettingsView::OnConfigurationUpdated(SettingsConfiguration* configuration) {
    if (configuration == nullptr) return;
    SetConfiguration(configuration);
    // The current style is set again at the end because SetConfiguration may have added rows that
    // did not exist when it was last set.
    SetStyle(Style());
}

void SettingsView::SetConfiguration(SettingsConfiguration* configuration) {
    if (configuration == nullptr) return;
    _configuration = configuration;
    // Custom rows are created before the search below, so that configurable components inside them
    // receive the configuration too.
    ApplyCustomButtons(*configuration);
    for (ISettingsConfigurable* configurable : gameObject()->GetComponentsInChildren<ISettingsConfigurable>(true))
        configurable->SetSettingsConfiguration(configuration);
}

void SettingsView::UpdateEnabledSections() {
    for (SettingsSection* section : _sections)
        if (section != nullptr) section->UpdateEnabledStatus();
}

int SettingsView::CustomRowIndex(std::string_view name, int childCount) {
    // The new row is already a child and is counted. With 10 children the fallback is 8, just
    // before the row that was last until now; with a single child it is 0.
    const int fallback = std::max(0, childCount - 2);
    if (name.size() < 5) return fallback;
    // In "Row03(Clone)" the characters at positions 3 and 4 are "03", which gives index 3.
    const std::string_view digits = name.substr(3, 2);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first character that is no digit, so "3x" would pass as 3; requiring
    // that both characters were used sends such a name to the fallback.
    if (error != std::errc() || end != digits.data() + digits.size()) return fallback;
    // An index outside the rows would be clamped somewhere arbitrary: the row goes last.
    if (index < 0 || index >= childCount) return std::max(0, childCount - 1);
    return index;
}

void SettingsView::ApplyCustomButtons(const SettingsConfiguration& configuration) {
    Engine::RectTransform* contentRect = _content.get();
    if (contentRect == nullptr) return;
    Engine::Transform* content = contentRect->transform();
    for (const std::string& path : configuration.CustomButtons()) {
        const Engine::GameObject* original = Engine::Content::LoadTemplate(path);
        // One template that fails to load costs only its own row; the remaining paths are still
        // handled.
        if (original == nullptr) {
            Engine::Debug::LogWarning("SettingsView: the custom row '" + path + "' could not be created; skipped.",
                                      this);
            continue;
        }
        Engine::GameObject* row = Engine::Instantiate(original);
        if (row == nullptr) continue;
        row->setName(original->name() + "(Clone)");
        // Parented before the index is worked out, since childCount has to include the new row.
        row->transform()->SetParent(content, false);
        row->transform()->setLocalScale(Engine::Vector3(1, 1, 1));
        const std::string name = row->name();
        // Stricter than the parsing in CustomRowIndex, as a sign is refused. Only a row that truly
        // carries a number may cause the renaming below.
        const bool numbered = name.size() >= 5 && std::isdigit(static_cast<unsigned char>(name[3])) != 0 &&
                              std::isdigit(static_cast<unsigned char>(name[4])) != 0;
        const int index = CustomRowIndex(name, content->childCount());
        row->transform()->SetSiblingIndex(index);
        if (!numbered) continue;
        // Names are kept in step with positions. A "Row04" template inserted at 4 pushes the
        // former Row04 to position 5, where it becomes "Row05", and so on down the list; the
        // inserted row keeps its own name.
        for (int i = index + 1; i < content->childCount(); ++i) content->GetChild(i)->gameObject()->setName(RowName(i));
    }
}

// ---- SettingsHeader ---------------------------------------------------------

void SettingsHeader::DescribeFields(Engine::FieldTable<SettingsHeader>& f) {
    f.Field("_background", &SettingsHeader::_background);
    f.Field("_titleText", &SettingsHeader::_titleText);
    f.Field("_landscapeLocalizationKey", &SettingsHeader::_landscapeLocalizationKey);
    f.Field("_portraitLocalizationKey", &SettingsHeader::_portraitLocalizationKey);
    f.Field("_homeButtonFlowEffect", &SettingsHeader::_homeButtonFlowEffect);
}

bool SettingsHeader::IsPortrait() {
    auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    // Without a hardware service or a display the answer is false, so the title falls back to the
    // landscape key.
    if (!hardware) return false;
    std::shared_ptr<Hardware::IDisplay> display;
    if (!hardware->TryGetDevice<Hardware::IDisplay>(display) || !display) return false;
    return display->IsPortrait();
}

void SettingsHeader::Awake() {
    UI::TUIText* title = _titleText.get();
    if (title == nullptr) return;
    // The orientation is read once, on awaking; turning the device later does not change the key
    // from here.
    const std::string& key = IsPortrait() ? _portraitLocalizationKey : _landscapeLocalizationKey;
    if (!key.empty()) title->SetLocalizationKey(key);
}

void SettingsHeader::SetSettingsConfiguration(SettingsConfiguration* configuration) {
    UI::FlowButtonEffect* effect = _homeButtonFlowEffect.get();
    if (configuration == nullptr || effect == nullptr) return;
    // An empty action in the configuration leaves the button with the action it already has.
    if (!configuration->HomeButtonFlowAction().empty()) effect->SetAction(configuration->HomeButtonFlowAction());
}

// ---- SettingsVersionText ----------------------------------------------------

void SettingsVersionText::DescribeFields(Engine::FieldTable<SettingsVersionText>& f) {
    f.Field("_text", &SettingsVersionText::_text);
}

std::string SettingsVersionText::Compose(const std::string& version, const std::string& revision) {
    // Both parts are needed: "1.4.0" with "5512" gives "1.4.0 5512", while "1.4.0" with a blank
    // revision gives the development text alone.
    if (IsBlank(version) || IsBlank(revision)) return std::string(Development);
    return version + " " + revision;
}

void SettingsVersionText::Awake() {
    UI::TUIText* text = _text.get();
    if (text == nullptr) return;
    auto application = Core::CoreServices::Get<Platform::IApplicationService>();
    text->setText(application ? Compose(application->Version(), application->Revision()) : std::string(Development));
}

// ---- SettingsNotchDodger ----------------------------------------------------

void SettingsNotchDodger::DescribeFields(Engine::FieldTable<SettingsNotchDodger>& f) {
    f.Field("_layoutGroup", &SettingsNotchDodger::_layoutGroup);
}

// Destroys this component only; its game object and the layout on it stay.
void SettingsNotchDodger::Awake() { Engine::Object::Destroy(this); }

// ---- ESRBTag ----------------------------------------------------------------

void ESRBTag::DescribeFields(Engine::FieldTable<ESRBTag>& f) { f.Field("_tag", &ESRBTag::_tag); }

void ESRBTag::SetTag(Engine::RectTransform* tag) { _tag = tag; }

void ESRBTag::Awake() {
    const std::shared_ptr<SettingsConfiguration>& configuration = Configurations::SettingsInitializer::Configuration();
    if (configuration) {
        configuration->Updated.Add({this, &ESRBTag::OnUpdated});
        // Held weakly, so the tag does not keep a configuration alive. It also remembers which
        // object was subscribed to, so OnDestroy removes the delegate from that one even if the
        // initializer holds another by then.
        _configuration = configuration;
    }
    UpdateTag();
}

void ESRBTag::OnDestroy() {
    if (auto configuration = _configuration.lock()) configuration->Updated.RemoveTarget(this);
}

void ESRBTag::UpdateTag() {
    Engine::RectTransform* tag = _tag.get();
    if (tag == nullptr) return;
    auto configuration = _configuration.lock();
    // Without a configuration the tag is hidden, the same as when the configuration says no.
    tag->gameObject()->SetActive(configuration && configuration->ShowESRB);
}

// ---- InternalDeviceText -----------------------------------------------------

void InternalDeviceText::DescribeFields(Engine::FieldTable<InternalDeviceText>& f) {
    f.Field("_text", &InternalDeviceText::_text);
}

void InternalDeviceText::Awake() {
    auto authentication = Core::CoreServices::Get<Authentication::Services::IAuthenticationService>();
    // A missing authentication service counts as not authenticated, so the notice stays hidden.
    const bool internal = authentication && authentication->IsAuthenticated();
    // Emptied as well as hidden: the text may sit on an object other than the one switched off
    // below.
    if (UI::TUIText* text = _text.get()) text->setText(internal ? std::string(Notice) : std::string());
    if (!internal) gameObject()->SetActive(false);
}

// ---- the entry points -------------------------------------------------------

void OpenBehindSettingsGate(std::string_view action, AgeGates::AgeGateChallengeType challengeType,
                            bool showLeavingAgeGate, bool addTelemetry) {
    if (Flow::FlowManager::IsInstanceNull()) return;
    const auto& configuration = Configurations::SettingsInitializer::Configuration();
    // The callback below runs after this function has returned, when the characters behind the
    // view may be gone, so it needs a copy of its own.
    const std::string key(action);
    // Only a configuration that says so skips the gate; with no configuration at all the gate is
    // still shown.
    if (configuration && !configuration->ShouldUseAgeGate) {
        Flow::FlowManager::Instance()->TriggerAction(key, nullptr, {}, Engine::LoadSceneMode::Additive);
        return;
    }
    auto builder = std::make_shared<AgeGates::AgeGateBuilder>();
    builder->ChallengeType = challengeType;
    builder->ShowLeavingAgeGate = showLeavingAgeGate;
    // The lambda captures the key and not the builder. A shared pointer to the builder, stored in
    // the builder's own event, would keep it alive for good.
    builder->Succeeded.Add({builder.get(), [key] {
                                // The flow is asked for again here, since it may have gone while
                                // the gate was open.
                                if (Flow::FlowManager* flow = Flow::FlowManager::Instance())
                                    flow->TriggerAction(key, nullptr, {}, Engine::LoadSceneMode::Additive);
                            }});
    // Set before the gate is shown, so that the properties are in place for what it reports from
    // the start.
    if (addTelemetry) {
        AgeGates::AgeGateTelemetry::AddProperty("entry_point", "Settings");
        AgeGates::AgeGateTelemetry::AddProperty("app_name", "Settings");
    }
    builder->ShowAgeGate();
}

void InfoMenuButton::DescribeFields(Engine::FieldTable<InfoMenuButton>& f) {
    f.Field("_ageGateChallengeType", &InfoMenuButton::_ageGateChallengeType);
    f.Field("_showLeavingAgeGate", &InfoMenuButton::_showLeavingAgeGate);
}

void InfoMenuButton::OnButtonFire() {
    // Firing can run handlers that destroy this button. The token is taken beforehand, as no
    // member may be read after that; an expired token ends the call before ActionKey is touched.
    const std::weak_ptr<const int> alive = LifeToken();
    UI::UIButton::OnButtonFire();
    if (alive.expired()) return;
    // A button with no action key of its own opens the settings screen.
    OpenBehindSettingsGate(ActionKey.empty() ? SettingsView::ActionKey : std::string_view(ActionKey),
                           _ageGateChallengeType, _showLeavingAgeGate, true);
}

}  // namespace Tamsel::Settings
