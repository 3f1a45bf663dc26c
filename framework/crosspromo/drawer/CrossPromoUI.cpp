/*
 * Draws and animates the tray: it slides the panels, switches the buttons, scales everything to
 * the screen and places the advertisement text. Start() records the original scales and binds the
 * buttons, and sizing does nothing until then; Init() subscribes to the configuration, whose
 * updates set animation time, scale and text. SetToAnchor() picks the screen edge, after which
 * Show() and Hide() move the tray. Two separate states meet here: whether the tray is open, and
 * whether the UI may be seen at all, which SetVisible() controls. Button choices are read back
 * from the drawer's current state and location.
 */
#include "framework/crosspromo/drawer/CrossPromoUI.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/text/TextMesh.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/colors/ColorExtensions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/timing/AutoTimer.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"
#include "framework/crosspromo/drawer/DrawerUserActivity.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/components/RepositionToResizeCam.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "framework/meta/ui/styles/TUIStyle.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"

namespace Tamsel::CrossPromo {

RALLUX_CONTENT_NAMES(Sound, "TMS_CP_TrayIN", "TMS_CP_TrayOUT");

namespace {

using State = CrossPromoController::eState;

// These three overloads take a missing object, transform or component in silence, so callers can
// pass optional references without testing them.
void SetObjectActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
void SetObjectActive(Engine::Transform* transform, bool active) {
    if (transform != nullptr) transform->gameObject()->SetActive(active);
}
template <typename C>
void SetObjectActive(const Engine::Ref<C>& component, bool active) {
    if (C* c = component.get()) c->gameObject()->SetActive(active);
}

// Without an audio manager or a loadable clip the tray simply moves without sound.
void PlayTraySound(std::string_view path) {
    Audio::AudioManager* audio = Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    if (const auto clip = Engine::Resources::Load<Engine::AudioClip>(path)) audio->PlaySFX(clip, 0.0f, 1.0f);
}

Engine::Vector3 Scaled(Engine::Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }

// Asks IsInstanceNull() first, so a look at the drawer does not go through Instance() when there
// is none, as can happen during teardown.
CrossPromoDrawer* ExistingDrawer() {
    return CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance();
}

}  // namespace

CrossPromoUI::~CrossPromoUI() = default;

// Adds or removes the same delegates, so Start() and OnDestroy() stay in step. The four tray
// buttons share one handler and the two hide buttons another; a button bound here is also unbound
// here.
void CrossPromoUI::BindButtons(bool bind) {
    const Tamsel::Delegate<void()> tray(this, &CrossPromoUI::OnTrayButton);
    const Tamsel::Delegate<void()> hide(this, &CrossPromoUI::OnHideButton);
    for (const auto* button :
         {&m_TopShowTrayButton, &m_TopHideTrayButton, &m_BottomShowTrayButton, &m_BottomHideTrayButton})
        if (UI::UIButton* b = button->get())
            bind ? b->ButtonFiredResponse.Add(tray) : b->ButtonFiredResponse.Remove(tray);
    for (const auto* button : {&m_HideButtonBottom, &m_HideButtonTop})
        if (UI::UIButton* b = button->get())
            bind ? b->ButtonFiredResponse.Add(hide) : b->ButtonFiredResponse.Remove(hide);
}

void CrossPromoUI::Start() {
    SetObjectActive(m_HideOffscreenAnchor.get(), false);
    SetObjectActive(m_HideButtonAnchor.get(), false);
    BindButtons(true);
    if (UI::UIPanel* panel = m_Panel.get()) {
        // The panel's callback may arrive after this UI is gone, so it holds a Ref and checks it
        // rather than using a bare pointer.
        Engine::Ref<CrossPromoUI> self(this);
        panel->SetPanelAnimationComplete([self](bool isHidden) {
            if (CrossPromoUI* ui = self.get()) ui->OnPanelAnimationComplete(isHidden);
        });
    }
    // UpdateTrayScale() multiplies these recorded scales, so they have to be taken before it runs
    // for the first time.
    if (UI::UIPanel* top = m_TopPanel.get(); top && top->transform()->parent())
        _initialTopPanelScale = top->transform()->parent()->localScale();
    if (UI::UIPanel* bottom = m_BottomPanel.get(); bottom && bottom->transform()->parent())
        _initialBottomPanelScale = bottom->transform()->parent()->localScale();
    if (Engine::Transform* limits = m_ScrollLimitParent.get()) _initialScrollLimitsScale = limits->localScale();
    // Switched off as components of their own; UpdateTrayScale() and UpdateAdvertisementText()
    // refresh them explicitly when something changes.
    for (const auto* resize : {&m_TrayButtonParent, &m_AdvertisementTextResize, &m_HideButtonResize})
        if (UI::Components::RepositionToResizeCam* r = resize->get()) r->setEnabled(false);
    _initialSizesSet = true;
    SetUpBackgroundColours();
    // An update that arrived before Start() could not scale the tray, because the original sizes
    // were not known yet, so it is applied now.
    if (_config) {
        UpdateTrayScale(_config.get());
        UpdateAdvertisementText(_config.get());
    }
}

// Colours the background with the style's primary colour and the darkened parts with a darker
// shade of it. Without a style it logs a warning and leaves the materials as they are.
void CrossPromoUI::SetUpBackgroundColours() {
    const auto style = UI::TUIStyle::Instance();
    if (!style || !style->Style()) {
        Detamsel::LogWarning(CrossPromoConfiguration::LogTag,
                             "There currently is no Style set to choose material colours with for your tray. "
                             "Is your TUIStyle scriptable asset missing a reference?");
        return;
    }
    const Engine::Color primary = style->Style()->PrimaryColor();
    if (Engine::MeshRenderer* background = m_Background.get())
        if (const auto material = background->material()) material->setColor(primary);
    // The first renderer supplies the material for the whole group, so an empty first slot leaves
    // all the darkened parts unchanged.
    if (m_DarkenedBackgrounds.empty() || m_DarkenedBackgrounds.front().get() == nullptr) return;
    const auto material = m_DarkenedBackgrounds.front()->material();
    if (!material) return;
    material->setColor(Colors::ColorExtensions::Darken(primary, 0.5f));
    // Sharing one material gives the group the same shade without darkening a material for each
    // renderer.
    for (const auto& renderer : m_DarkenedBackgrounds)
        if (Engine::MeshRenderer* r = renderer.get()) r->setSharedMaterial(material);
}

// Unsubscribes from the old configuration before taking the new one, so only one is followed. The
// values are not applied here: Start() applies scale and text, and each later update applies them
// again.
void CrossPromoUI::Init(std::shared_ptr<CrossPromoConfiguration> config) {
    const Tamsel::Delegate<void(Configurations::DynamicConfiguration*)> handler(this,
                                                                                &CrossPromoUI::OnConfigurationUpdated);
    if (_config) _config->Updated.Remove(handler);
    _config = std::move(config);
    if (_config) _config->Updated.Add(handler);
}

// Unlike the drawer, which listens for the first update only, the view stays subscribed and
// follows later reloads too.
void CrossPromoUI::OnConfigurationUpdated(Configurations::DynamicConfiguration* configuration) {
    if (auto* drawerConfig = dynamic_cast<CrossPromoConfiguration*>(configuration)) {
        // The three panels get the same duration so that they move together.
        for (const auto* panel : {&m_Panel, &m_TopPanel, &m_BottomPanel})
            if (UI::UIPanel* p = panel->get()) p->AnimationDuration = drawerConfig->TrayPopUpTime;
        // Seam: the tray follows the display's aspect changes; the hardware service's display events bring it.
        UpdateTrayScale(drawerConfig);
        UpdateAdvertisementText(drawerConfig);
    }
}

// Prefers the GUI camera's pixel rectangle, which may be smaller than the display, and falls back
// to the full screen size.
Engine::Vector2 CrossPromoUI::TrayScreenSize() {
    if (!Cameras::CameraManager::IsInstanceNull())
        if (Engine::Camera* gui = Cameras::CameraManager::Instance()->GUICamera()) {
            const Engine::Rect rect = gui->pixelRect();
            return {rect.width, rect.height};
        }
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

// Longer side over shorter side, so turning the device does not change the result. With TrayScaler
// 1 and a target ratio of 1.6, a 2400 by 1200 screen has aspect 2 and gives 2 / 1.6 = 1.25. A
// shorter side of 0 counts as aspect 1. The target ratio must not be 0, which UpdateTrayScale()
// checks.
float CrossPromoUI::TrayScaleFor(const CrossPromoConfiguration& config, Engine::Vector2 size) {
    const float longer = std::max(size.x, size.y);
    const float shorter = std::min(size.x, size.y);
    const float aspect = shorter > 0.0f ? longer / shorter : 1.0f;
    return config.TrayScaler * aspect / config.TrayTargetAspectRatio;
}

void CrossPromoUI::UpdateTrayScale(const CrossPromoConfiguration* config) {
    // A zero scaler would make the scale 0 and its inverse a division by zero; a zero target ratio
    // would divide by zero in TrayScaleFor().
    if (config == nullptr || CrossPromoDrawer::IsInstanceNull() || !_initialSizesSet || config->TrayScaler == 0.0f ||
        config->TrayTargetAspectRatio == 0.0f)
        return;
    const float scale = TrayScaleFor(*config, TrayScreenSize());
    _inverseTrayScaler = 1.0f / scale;
    // Scaled from the recorded original, not from the current value, so repeated updates do not
    // build up.
    if (UI::UIPanel* top = m_TopPanel.get(); top && top->transform()->parent())
        top->transform()->parent()->setLocalScale(Scaled(_initialTopPanelScale, scale));
    if (UI::UIPanel* bottom = m_BottomPanel.get(); bottom && bottom->transform()->parent())
        bottom->transform()->parent()->setLocalScale(Scaled(_initialBottomPanelScale, scale));
    // The scroll limits take the inverse: a tray scale of 1.25 gives them 0.8 of their original
    // scale.
    if (Engine::Transform* limits = m_ScrollLimitParent.get())
        limits->setLocalScale(Scaled(_initialScrollLimitsScale, _inverseTrayScaler));
    for (const auto* resize : {&m_TrayButtonParent, &m_AdvertisementTextResize, &m_HideButtonResize})
        if (UI::Components::RepositionToResizeCam* r = resize->get()) {
            // Only the first component is inverted; the second stays at 1.
            r->SetScaler({_inverseTrayScaler, 1.0f});
            r->Refresh(true);
        }
    // Raised last, so listeners find the panels, limits and labels already resized.
    TrayScaleChange.Invoke(scale);
}

// Puts the main panel in its hidden place at the given edge and hangs the root under that edge's
// anchor. The hidden offset is positive in y for the top and negative for the bottom, so the tray
// leaves towards its own edge.
void CrossPromoUI::PlaceAtAnchor(eScreenPosition position) {
    const bool top = position == eScreenPosition::TOP;
    const float offset = top ? HiddenPositionDifference : -HiddenPositionDifference;
    if (UI::UIPanel* panel = m_Panel.get()) {
        panel->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
        panel->DisplayedPosition = {0.0f, 0.0f, 0.0f};
        panel->IsInitialized = true;
        panel->HiddenPositionDiff = {0.0f, offset, 0.0f};
        // Has to follow the new positions, because hiding uses the offset set just above.
        panel->HideImmediate(true);
    }
    Engine::Transform* anchor = top ? m_TopScreenAnchor.get() : m_BottomScreenAnchor.get();
    if (Engine::Transform* root = m_Root.get(); root && anchor) {
        // The local position is put back after the change of parent, so the root keeps the same
        // offset from whichever anchor it hangs on.
        const Engine::Vector3 local = root->localPosition();
        root->SetParent(anchor, false);
        root->setLocalPosition(local);
    }
}

// Remembers the edge as well, since SetCloseButtonVisible() and UpdateTrayButton() choose their
// buttons by it.
void CrossPromoUI::SetToAnchor(eScreenPosition position) {
    _currentPosition = position;
    PlaceAtAnchor(position);
}

void CrossPromoUI::Show() {
    UI::UIPanel* panel = m_Panel.get();
    // An already displayed tray returns here, so the opened event, the telemetry and the sound are
    // not repeated.
    if (panel != nullptr && !panel->IsHidden()) return;
    m_IsTrayOpen = true;
    TrayOpened.Invoke();
    DrawerUserActivity::OpenTNDrawer();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::DrawerDisplayed, "true");
    if (CrossPromoDrawer* drawer = ExistingDrawer()) UpdateAdvertisementText(drawer->Configuration().get());
    SetCloseButtonVisible(true);
    UpdateTrayButton();
    // While the UI is not visible these objects stay off; an instant SetVisible(true) switches
    // them on later if the drawer is in the SHOW state.
    if (m_IsVisible) {
        SetObjectActive(m_HideOffscreenAnchor.get(), true);
        SetObjectActive(m_TrayButtonParent, true);
    }
    PlayTraySound(TrayInSfx);
    for (const auto* p : {&m_Panel, &m_TopPanel, &m_BottomPanel})
        if (UI::UIPanel* shown = p->get()) shown->Show(true, true, false);
    // Made on the first opening and reused afterwards; each opening starts a new one-second
    // period.
    if (!_timeSpentInView) {
        auto timer = std::make_shared<Timing::AutoTimer>(1.0f, false);
        timer->Completed().Add(Tamsel::Delegate<void(Timing::ITimer&)>(this, &CrossPromoUI::OnOpenTimeCompleted));
        _timeSpentInView = timer;
    }
    _timeSpentInView->Reset();
    _timeSpentInView->Start();
}

void CrossPromoUI::OnOpenTimeCompleted(Timing::ITimer& timer) {
    _totalTimeSpent += timer.TimeElapsed();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::Duration, std::to_string(static_cast<int>(_totalTimeSpent)));
    timer.Reset();
    timer.Start();
}

// Closes the tray in one of two ways. Immediately, it updates the buttons and the off-screen
// anchor itself; animated, it leaves that to OnPanelAnimationComplete(), so they stay until the
// slide has ended. With hideTrayButton the edge panels go as well; otherwise they are shown again
// so that the tray button stays reachable, provided the tray has content.
void CrossPromoUI::Hide(bool hideImmediately, bool hideTrayButton, bool trayHasContent) {
    UI::UIPanel* panel = m_Panel.get();
    // Tested before the panel is hidden, so closing a tray that is already hidden raises no event.
    if (panel != nullptr && !panel->IsHidden()) TrayClosed.Invoke();
    m_IsTrayOpen = false;
    if (_timeSpentInView) _timeSpentInView->Stop();
    if (hideImmediately) {
        SetObjectActive(m_HideOffscreenAnchor.get(), false);
        UpdateTrayButton();
        if (panel != nullptr) panel->HideImmediate(true);
        if (hideTrayButton) {
            SetObjectActive(m_TouchBlocker.get(), false);
            for (const auto* p : {&m_TopPanel, &m_BottomPanel})
                if (UI::UIPanel* edge = p->get()) edge->HideImmediate(true);
            return;
        }
    } else {
        PlayTraySound(TrayOutSfx);
        if (panel != nullptr) panel->Hide(true, true, false);
        if (hideTrayButton) {
            for (const auto* p : {&m_TopPanel, &m_BottomPanel})
                if (UI::UIPanel* edge = p->get()) edge->Hide(true, true, false);
            return;
        }
    }
    // An empty tray leaves the edge panels as they are instead of offering a button that opens
    // nothing.
    if (!trayHasContent) return;
    if (m_IsVisible) SetObjectActive(m_TrayButtonParent, true);
    for (const auto* p : {&m_TopPanel, &m_BottomPanel})
        if (UI::UIPanel* edge = p->get()) edge->Show(true, true, false);
}

// Acts only when a hide has finished; the end of a show needs no cleanup. Switching these parts
// off earlier would make them vanish while the tray is still sliding out.
void CrossPromoUI::OnPanelAnimationComplete(bool isHidden) {
    if (!isHidden) return;
    UpdateTrayButton();
    SetObjectActive(m_HideOffscreenAnchor.get(), false);
    SetObjectActive(m_HideButtonAnchor.get(), false);
}

// Sets whether the UI may be seen, without opening or closing the tray itself. Going invisible
// switches objects off but leaves the panels and the open flag alone, so an instant return can
// restore what was there.
void CrossPromoUI::SetVisible(bool visible, bool instant) {
    m_IsVisible = visible;
    if (visible) {
        if (instant) {
            CrossPromoDrawer* drawer = ExistingDrawer();
            // The close button and the off-screen anchor belong to an open tray, so they return
            // only in the SHOW state; the tray button parent returns in either case.
            if (drawer != nullptr && drawer->CurrentState() == State::SHOW) {
                SetCloseButtonVisible(true);
                SetObjectActive(m_HideOffscreenAnchor.get(), true);
            }
            SetObjectActive(m_TrayButtonParent, true);
        } else {
            // A return that is not instant starts from hidden panels. This matters because Show()
            // does nothing while the main panel is still displayed.
            for (const auto* p : {&m_Panel, &m_TopPanel, &m_BottomPanel})
                if (UI::UIPanel* panel = p->get()) panel->HideImmediate(true);
        }
        Visible.Invoke(instant);
    } else {
        SetObjectActive(m_HideButtonAnchor.get(), false);
        SetObjectActive(m_HideOffscreenAnchor.get(), false);
        SetObjectActive(m_TrayButtonParent, false);
        Invisible.Invoke(instant);
    }
    SetObjectActive(m_TouchBlocker.get(), visible);
}

// The close button needs all of these: the caller's request, a visible UI, a current location, and
// that location allowing the tray to close. Without a drawer or location it is therefore off.
void CrossPromoUI::SetCloseButtonVisible(bool visible) {
    Engine::Transform* anchor = m_HideButtonAnchor.get();
    if (anchor == nullptr) return;
    CrossPromoDrawer* drawer = ExistingDrawer();
    const auto location = drawer ? drawer->CurrentLocation() : nullptr;
    anchor->gameObject()->SetActive(visible && m_IsVisible && location && location->AllowTrayToClose);
    // The names give the button's side, not the tray's: a tray at the bottom uses m_HideButtonTop
    // and a tray at the top uses m_HideButtonBottom.
    const bool bottom = _currentPosition == eScreenPosition::BOTTOM;
    if (UI::UIButton* top = m_HideButtonTop.get(); top && top->transform()->parent())
        top->transform()->parent()->gameObject()->SetActive(bottom);
    if (UI::UIButton* low = m_HideButtonBottom.get(); low && low->transform()->parent())
        low->transform()->parent()->gameObject()->SetActive(!bottom);
}

// Switches on at most one of the four button parents, from the drawer's state and the screen edge.
// For a tray at the bottom, SHOW turns on m_TopShowTrayButtonParent and HIDE_WITH_TRAY_BUTTON
// turns on m_TopHideTrayButtonParent. An inactive drawer, or a state without a tray button, turns
// off all four.
void CrossPromoUI::UpdateTrayButton() {
    CrossPromoDrawer* drawer = ExistingDrawer();
    const State state = drawer ? drawer->CurrentState() : State::HIDE_WITHOUT_TRAY_BUTTON;
    const bool withButton = drawer != nullptr && drawer->IsActive() &&
                            (state == State::HIDE_WITH_TRAY_BUTTON || state == State::HIDE_IMMEDIATE_WITH_TRAY_BUTTON ||
                             state == State::SHOW);
    const bool bottom = _currentPosition == eScreenPosition::BOTTOM;
    const bool open = state == State::SHOW;
    SetObjectActive(m_TopShowTrayButtonParent.get(), withButton && bottom && open);
    SetObjectActive(m_TopHideTrayButtonParent.get(), withButton && bottom && !open);
    SetObjectActive(m_BottomShowTrayButtonParent.get(), withButton && !bottom && open);
    SetObjectActive(m_BottomHideTrayButtonParent.get(), withButton && !bottom && !open);
}

// Sets the label's side, position and text, then fits the plate behind it. The plate must come
// last, because it is measured from the label's refreshed bounds.
void CrossPromoUI::UpdateAdvertisementText(const CrossPromoConfiguration* config) {
    UI::Components::Text::LocalizedText* label = m_AdvertisementText.get();
    if (label == nullptr || config == nullptr) return;
    const bool right = config->AdTextPosition == CrossPromoConfiguration::eAdTextPosition::RIGHT;
    // The anchor is touched only when the side differs from the one applied last.
    if (config->AdTextPosition != _adTextLastPosition)
        if (Engine::TextMesh* mesh = label->TextMesh())
            mesh->setAnchor(right ? Engine::TextAnchor::MiddleRight : Engine::TextAnchor::MiddleLeft);
    // Seam: the label leaves room for the screen's safe-area reservation; the UI service's reservations bring it.
    CrossPromoDrawer* drawer = ExistingDrawer();
    const auto location = drawer ? drawer->CurrentLocation() : nullptr;
    // The position that leaves room for the close button is used only when the text is on the
    // right and the location lets the tray close.
    const Engine::Vector3 base =
        location && location->AllowTrayToClose && right ? m_AdTextWithButtonPosition : m_AdTextNoButtonPosition;
    // Mirrors the stored position for the right side: an x of 100 becomes -100 there and stays 100
    // on the left. y and z are not changed.
    const float sign = right ? -1.0f : 1.0f;
    if (UI::Components::RepositionToResizeCam* resize = m_AdvertisementTextResize.get()) {
        resize->SetStartPosition({sign * base.x, base.y, base.z});
        resize->Refresh(true);
    }
    // The text and key must be in place before RefreshText(), which brings them into the label.
    label->DefaultText = config->AdText;
    label->SetKey(config->AdTextLocalizationKey);
    label->RefreshText();
    Engine::MeshRenderer* plate = m_AdvertisementTextBackground.get();
    auto* labelRenderer = label->gameObject()->GetComponent<Engine::MeshRenderer>();
    if (plate != nullptr && labelRenderer != nullptr) {
        const Engine::Bounds bounds = labelRenderer->bounds();
        Engine::Transform* plateTransform = plate->transform();
        const Engine::Vector3 at = plateTransform->position();
        // Centres the plate on the text but keeps its own z, so its depth order against the label
        // does not change.
        plateTransform->setPosition({bounds.center.x, bounds.center.y, at.z});
        const Engine::Vector3 scale = plateTransform->localScale();
        // Twice the extents is the full text size, and 25 and 10 are added as margins. Extents of
        // 100 by 10 with an inverse scale of 0.8 give (200 + 25) * 0.8 = 180 wide and (20 + 10) *
        // 0.8 = 24 high.
        plateTransform->setLocalScale({(bounds.extents.x * 2.0f + 25.0f) * _inverseTrayScaler,
                                       (bounds.extents.y * 2.0f + 10.0f) * _inverseTrayScaler, scale.z});
    }
    _adTextLastPosition = config->AdTextPosition;
}

// Takes back what Start(), Init() and Show() set up: button handlers, the panel callback, the
// configuration subscription and the timer. The configuration is shared and may live on, so a
// handler left on it would point at a destroyed view.
void CrossPromoUI::OnDestroy() {
    BindButtons(false);
    if (UI::UIPanel* panel = m_Panel.get()) panel->SetPanelAnimationComplete({});
    if (_config)
        _config->Updated.Remove(
            Tamsel::Delegate<void(Configurations::DynamicConfiguration*)>(this, &CrossPromoUI::OnConfigurationUpdated));
    if (_timeSpentInView) {
        _timeSpentInView->Stop();
        _timeSpentInView->Dispose();
        _timeSpentInView.reset();
    }
}

// Ties field names to the scene references and the two label positions. A reference may stay
// unset, since the methods above test each one before using it; a new one needs the same care.
void CrossPromoUI::DescribeFields(Engine::FieldTable<CrossPromoUI>& f) {
    f.Field("m_Background", &CrossPromoUI::m_Background);
    f.Field("m_DarkenedBackgrounds", &CrossPromoUI::m_DarkenedBackgrounds);
    f.Field("m_AdvertisementTextBackground", &CrossPromoUI::m_AdvertisementTextBackground);
    f.Field("m_AdvertisementText", &CrossPromoUI::m_AdvertisementText);
    f.Field("m_Root", &CrossPromoUI::m_Root);
    f.Field("m_TouchBlocker", &CrossPromoUI::m_TouchBlocker);
    f.Field("m_Panel", &CrossPromoUI::m_Panel);
    f.Field("m_TopPanel", &CrossPromoUI::m_TopPanel);
    f.Field("m_BottomPanel", &CrossPromoUI::m_BottomPanel);
    f.Field("m_ScrollLimitParent", &CrossPromoUI::m_ScrollLimitParent);
    f.Field("m_TrayButtonParent", &CrossPromoUI::m_TrayButtonParent);
    f.Field("m_AdvertisementTextResize", &CrossPromoUI::m_AdvertisementTextResize);
    f.Field("m_HideButtonResize", &CrossPromoUI::m_HideButtonResize);
    f.Field("m_AdTextWithButtonPosition", &CrossPromoUI::m_AdTextWithButtonPosition);
    f.Field("m_AdTextNoButtonPosition", &CrossPromoUI::m_AdTextNoButtonPosition);
    f.Field("m_TopScreenAnchor", &CrossPromoUI::m_TopScreenAnchor);
    f.Field("m_BottomScreenAnchor", &CrossPromoUI::m_BottomScreenAnchor);
    f.Field("m_HideButtonAnchor", &CrossPromoUI::m_HideButtonAnchor);
    f.Field("m_HideOffscreenAnchor", &CrossPromoUI::m_HideOffscreenAnchor);
    f.Field("m_TopShowTrayButtonParent", &CrossPromoUI::m_TopShowTrayButtonParent);
    f.Field("m_TopHideTrayButtonParent", &CrossPromoUI::m_TopHideTrayButtonParent);
    f.Field("m_BottomShowTrayButtonParent", &CrossPromoUI::m_BottomShowTrayButtonParent);
    f.Field("m_BottomHideTrayButtonParent", &CrossPromoUI::m_BottomHideTrayButtonParent);
    f.Field("m_TopShowTrayButton", &CrossPromoUI::m_TopShowTrayButton);
    f.Field("m_TopHideTrayButton", &CrossPromoUI::m_TopHideTrayButton);
    f.Field("m_BottomShowTrayButton", &CrossPromoUI::m_BottomShowTrayButton);
    f.Field("m_BottomHideTrayButton", &CrossPromoUI::m_BottomHideTrayButton);
    f.Field("m_HideButtonBottom", &CrossPromoUI::m_HideButtonBottom);
    f.Field("m_HideButtonTop", &CrossPromoUI::m_HideButtonTop);
}

}  // namespace Tamsel::CrossPromo
