/*
 * Runs the cross-promotion tray as a small state machine. Enable picks a location and a saved
 * count decides its start state; later button presses, connectivity changes, the auto-open timer
 * and finished downloads call ChangeState, which ends in Show or Hide. DownloadTextures requests
 * images and leads straight to OnDownloadComplete, which rebuilds the icons from the media cache
 * and may itself change state. Update drives idle scrolling and timed opening. Open and close
 * events share the stored reason, opening time and tapped names, so a close event must be sent
 * before ChangeState clears the taps.
 */
#include "framework/crosspromo/drawer/CrossPromoController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"
#include "framework/crosspromo/drawer/CrossPromoItem.h"
#include "framework/crosspromo/drawer/CrossPromoScrollData.h"
#include "framework/crosspromo/drawer/CrossPromoUI.h"
#include "framework/crosspromo/drawer/DrawerUserActivity.h"
#include "framework/crosspromo/network/CrossPromotionService.h"
#include "framework/crosspromo/network/NetworkExtensions.h"
#include "framework/crosspromo/network/TamselNetworkNativeUtilities.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/device/downloads/requests/ContentProvider.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/settings/UserPreferences.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::CrossPromo {

RALLUX_CONTENT_NAMES(Template, CrossPromoController::ItemTemplatePath);
RALLUX_CONTENT_NAMES(FlowView, "LANDING_PAGE");

namespace {

using Networking::TamselInternetReachability;

// Looked up afresh on each call and null when the service is not registered, so callers have to
// test the result before use.
std::shared_ptr<Downloads::Requests::ContentProvider> DrawerMediaProvider() {
    std::shared_ptr<Network::ICrossPromotionService> service;
    if (!Core::CoreServices::TryGet(service) || !service) return nullptr;
    return service->MediaProvider();
}

// A missing reachability instance counts as offline, which keeps Enable from evaluating the start
// state.
bool DrawerInternetReachable() {
    TamselInternetReachability* reachability = TamselInternetReachability::Instance();
    return reachability != nullptr && reachability->IsInternetReachable();
}

// Without a save manager the count is 0, the same as a key that was never saved, so thresholds
// above 0 still hold the tray back.
int SavedCount(std::string_view key) {
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    return saves ? saves->Load(key, 0) : 0;
}

std::string_view CloseReasonName(CrossPromoController::eTelemetryCloseReason reason) {
    return reason == CrossPromoController::eTelemetryCloseReason::player ? "player" : "automatic";
}

std::string_view OpenReasonName(CrossPromoController::eTelemetryOpenReason reason) {
    switch (reason) {
        case CrossPromoController::eTelemetryOpenReason::player:
            return "player";
        case CrossPromoController::eTelemetryOpenReason::startOpen:
            return "startOpen";
        // Leaves the switch for the shared return below, so a value outside the enum is reported
        // as "automatic" too.
        case CrossPromoController::eTelemetryOpenReason::automatic:
            break;
    }
    return "automatic";
}

}  // namespace

// Defined here because the header only forward-declares the item, UI and scroll types that its Ref
// members name.
CrossPromoController::~CrossPromoController() = default;

const std::shared_ptr<CrossPromoConfiguration>& CrossPromoController::Configuration() const {
    // Gives the returned reference something lasting to bind to while no drawer exists; callers
    // then see a null pointer and must test for it.
    static const std::shared_ptr<CrossPromoConfiguration> s_None;
    if (CrossPromoDrawer::IsInstanceNull()) return s_None;
    return CrossPromoDrawer::Instance()->Configuration();
}

void CrossPromoController::Awake() {
    if (UI::Scrollers::ScrollItemController* list = m_ScrollItemController.get())
        list->SetScrollVelocity(m_ScrollSpeed);
    // The event is reached through a static accessor and can outlive this controller, so OnDestroy
    // has to remove the same object and method pair.
    TamselInternetReachability::ReachabilityChanged().Add(
        Tamsel::Delegate<void(bool)>(this, &CrossPromoController::OnInternetReachabilityChanged));
}

void CrossPromoController::OnDestroy() {
    TamselInternetReachability::ReachabilityChanged().Remove(
        Tamsel::Delegate<void(bool)>(this, &CrossPromoController::OnInternetReachabilityChanged));
    Subscribe(false);
    // The flag records whether DownloadTextures ever added the handler. The provider is fetched
    // again here and may already be gone, in which case there is nothing to remove from.
    if (m_SubscribedToMedia)
        if (const auto media = DrawerMediaProvider())
            media->RequestCompleted.Remove(Tamsel::Delegate<void()>(this, &CrossPromoController::OnMediaDownloaded));
    m_SubscribedToMedia = false;
}

// Adds or removes the five UI handlers as one set. The delegates are rebuilt on each call, so
// removal depends on two delegates with the same object and method comparing equal. A handler
// added to one branch must also be added to the other.
void CrossPromoController::Subscribe(bool subscribe) {
    CrossPromoUI* ui = _crossPromoUI.get();
    if (ui == nullptr) return;
    const Tamsel::Delegate<void(float)> scale(this, &CrossPromoController::OnTrayScaleChange);
    const Tamsel::Delegate<void(bool)> visible(this, &CrossPromoController::OnSetVisible);
    const Tamsel::Delegate<void(bool)> invisible(this, &CrossPromoController::OnSetInvisible);
    const Tamsel::Delegate<void()> tray(this, &CrossPromoController::OnTrayButtonFired);
    const Tamsel::Delegate<void()> hide(this, &CrossPromoController::OnHideButtonFired);
    if (subscribe) {
        ui->TrayScaleChange.Add(scale);
        ui->Visible.Add(visible);
        ui->Invisible.Add(invisible);
        ui->TrayButtonFired.Add(tray);
        ui->HideButtonFired.Add(hide);
        return;
    }
    ui->TrayScaleChange.Remove(scale);
    ui->Visible.Remove(visible);
    ui->Invisible.Remove(invisible);
    ui->TrayButtonFired.Remove(tray);
    ui->HideButtonFired.Remove(hide);
}

void CrossPromoController::Init(CrossPromoUI* ui) {
    if (const auto media = DrawerMediaProvider()) media->RequiresCachedAssetCleanup();
    // Detaches from the UI held so far, before the pointer is replaced. Calling Init twice with
    // the same UI therefore leaves one set of handlers, not two.
    Subscribe(false);
    _crossPromoUI = ui;
    Subscribe(true);
}

// Makes one location current. An unknown, empty or already current location is only logged and
// changes nothing, while a different current location is disabled first. The location becomes
// active before availability and connectivity are checked, so one enabled offline can still be
// brought up later by OnInternetReachabilityChanged.
void CrossPromoController::Enable(std::string_view location, const std::shared_ptr<CrossPromoConfiguration>& config) {
    const auto entry = config ? config->Location(location) : nullptr;
    if (location.empty() || entry == nullptr) {
        Detamsel::LogErrorFormat(
            LogTag, "Location '{0}' was triggered to be Enabled but that location was not found in the CrossPromo.json",
            location);
        return;
    }
    // Compares the shared entry itself, not the name, so the test holds only while the
    // configuration hands out the same object for a location.
    if (entry == m_CurrentLocation) {
        Detamsel::LogErrorFormat(LogTag,
                                 "Location '{0}' has already been Enabled and another Enable on this location was "
                                 "attempted. Make sure to call Disable() before trying to Enable another location.",
                                 location);
        return;
    }
    if (m_CurrentLocation != nullptr) {
        Detamsel::LogWarningFormat(LogTag,
                                   "Location '{0}' has already been Enabled and an Enable on location {1} was "
                                   "attempted. Calling Disable() on Location '{0}'. Make sure to Disable a location "
                                   "before Enabling another.",
                                   m_CurrentLocationName, location);
        Disable();
    }
    // A switched-off location, or a user who turned suggested apps off, also takes down whatever
    // the tray is showing now.
    if (!entry->Enabled || Settings::UserPreferences::DeactivateSuggestedApps()) {
        Disable();
        return;
    }
    m_IsActive = true;
    m_CurrentLocation = entry;
    m_CurrentLocationName = std::string(location);
    if (CrossPromoUI* ui = _crossPromoUI.get()) ui->SetToAnchor(entry->TrayOrientation);
    if (!entry->TrayIsAvailable()) return;
    // Counted before the connectivity test, so an offline Enable uses up one availability as well.
    ++entry->CurrentCountTrayWasAvailable;
    if (!DrawerInternetReachable()) return;
    // Lets Update run the auto-open timer. The flag is set again by Disable and on loss of
    // connection.
    _pauseAutoOpen = false;
    EvaluateLocation(*entry);
}

// Picks the saved counter the location is measured against: game loops for GAME_LOOPS, launches
// for any other type. OnDownloadComplete calls this again when content first arrives while the
// tray is not open.
void CrossPromoController::EvaluateLocation(const CrossPromoLocation& location) {
    const int count = SavedCount(location.FrequencyCountType == CrossPromoLocation::FrequencyType::GAME_LOOPS
                                     ? CrossPromoDrawer::GameLoopsCountKey
                                     : CrossPromoDrawer::LaunchCountKey);
    EvaluateStartState(location.TrayCanStartOpen(), count, location.TrayClosedUntilCount, location.TrayHiddenUntilCount,
                       location.TrayOpenFrequency);
}

// Compares the count with two thresholds, then with a repeat interval. With hiddenUntil 1,
// closedUntil 3 and openFrequency 2, count 0 hides everything, 1 and 2 show the button only, 3 and
// 5 open the tray, and 4 matches no case and leaves the current state alone.
void CrossPromoController::EvaluateStartState(bool canStartOpen, int count, int closedUntil, int hiddenUntil,
                                              int openFrequency) {
    eState newState;
    if (count < hiddenUntil) {
        newState = eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON;
    } else if (count < closedUntil) {
        // The interval is counted from closedUntil, so the first eligible count opens the tray at
        // once. The test for 0 must come before the remainder, which would otherwise divide by
        // zero; a frequency of 0 thus means the tray does not start open.
        newState = eState::HIDE_WITH_TRAY_BUTTON;
    } else if (canStartOpen && openFrequency != 0 && (count - closedUntil) % openFrequency == 0) {
        if (m_CurrentLocation) ++m_CurrentLocation->CurrentCountTrayStartedOpen;
        SendOpenEvent(eTelemetryOpenReason::startOpen);
        newState = eState::SHOW;
    } else {
        return;
    }
    ChangeState(newState, false);
}

// Single entry point for state changes. The view test comes first and applies to forced changes
// too, so a refused change leaves m_CurrentState as it was. Asking for the current state does
// nothing unless forceChange is set, which runs its Show or Hide again.
void CrossPromoController::ChangeState(eState newState, bool forceChange) {
    Flow::FlowManager* flow = Flow::FlowManager::IsInstanceNull() ? nullptr : Flow::FlowManager::Instance();
    Flow::View* view = flow ? flow->CurrentView() : nullptr;
    if (view == nullptr || std::find(_validViews.begin(), _validViews.end(), view->Key()) == _validViews.end()) {
        Detamsel::Log(LogTag, "Unsupported scene");
        return;
    }
    if (newState == m_CurrentState && !forceChange) return;
    // Stored before Show or Hide runs, because Show can come back here through OnDownloadComplete,
    // which reads the state to decide what to do next.
    m_CurrentState = newState;
    switch (newState) {
        case eState::HIDE_WITH_TRAY_BUTTON:
            Hide(false, false);
            break;
        case eState::HIDE_IMMEDIATE_WITH_TRAY_BUTTON:
            Hide(true, false);
            break;
        case eState::HIDE_WITHOUT_TRAY_BUTTON:
            Hide(false, true);
            break;
        case eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON:
            Hide(true, true);
            break;
        case eState::SHOW:
            Show();
            break;
    }
}

void CrossPromoController::Hide(bool hideImmediately, bool hideTrayButton) {
    // A full AutoOpenTime has to pass after each hide before the tray may open by itself.
    _autoOpenTimer = 0.0f;
    StopScrolling();
    // Keeps Update from starting an idle scroll behind a closed tray until Show sets the flag from
    // the configuration.
    _pauseScrolling = true;
    // A closed tray takes no scroll touches.
    if (Engine::GameObject* touches = m_ScrollTouchController.get()) touches->SetActive(false);
    if (CrossPromoUI* ui = _crossPromoUI.get()) ui->Hide(hideImmediately, hideTrayButton, TrayHasContent());
    // The names are taken out and the member emptied before the event is raised, so handlers get
    // this opening's taps and the next one starts from none. The clear is needed because a
    // moved-from vector has no guaranteed content.
    const std::vector<std::string> tapped = std::move(_currentAppNamesTapped);
    _currentAppNamesTapped.clear();
    CrossPromoClosed.Invoke(tapped);
}

void CrossPromoController::Show() {
    // Rebuilds the tray synchronously and can nest: if content has just appeared,
    // OnDownloadComplete forces SHOW and this method runs again. The inner pass finds
    // _trayHasContent already set and goes no deeper. If nothing can be shown, OnDownloadComplete
    // has asked for a hidden state, hence the return below.
    DownloadTextures();
    if (!TrayHasContent()) return;
    const auto& config = Configuration();
    SetPauseScrolling(!(config && config->AutoScrollingEnabled));
    CrossPromoUI* ui = _crossPromoUI.get();
    if (ui != nullptr) ui->Show();
    if (Engine::GameObject* touches = m_ScrollTouchController.get(); touches != nullptr && ui != nullptr)
        touches->SetActive(ui->IsVisible());
    // The list is put back to its start only on the first successful show; later ones keep the
    // scroll position. If the UI is not visible yet, the reset waits for OnSetVisible.
    if (_hasScrollControllerReset) return;
    _hasScrollControllerReset = true;
    if (ui != nullptr && ui->IsVisible())
        ResetScrollController();
    else
        _resetScrollControllerUponVisible = true;
}

void CrossPromoController::ResetScrollController() {
    if (UI::Scrollers::ScrollItemController* list = m_ScrollItemController.get()) list->ResetScrollController();
}

// Pausing also stops a running scroll and zeroes the idle timer; resuming only clears the flag,
// and Update starts counting from there.
void CrossPromoController::SetPauseScrolling(bool value) {
    if (value) StopScrolling();
    _pauseScrolling = value;
}

void CrossPromoController::StopScrolling() {
    _accelerateScroll = false;
    if (UI::Scrollers::ScrollItemController* list = m_ScrollItemController.get()) list->StopScroll();
    _scrollTimer = 0.0f;
}

// Only arms the acceleration; Update moves the list on the following frames. A list that cannot
// scroll, or whose behaviour is not the momentum one, is left still.
void CrossPromoController::StartScrolling() {
    UI::Scrollers::ScrollItemController* list = m_ScrollItemController.get();
    if (list == nullptr || !list->IsScrollable()) return;
    if (dynamic_cast<UI::Scrollers::Behaviours::MomentumScrollBehaviour*>(list->CurrentScrollBehaviour()) == nullptr)
        return;
    _accelerateScroll = true;
    _accelerateScrollDuration = 0.0f;
}

// With HideTrayIfNoContent off, an empty tray still counts as having content. Otherwise, and also
// without a configuration, the answer is the result of the last OnDownloadComplete.
bool CrossPromoController::TrayHasContent() const {
    const auto& config = Configuration();
    if (config && !config->HideTrayIfNoContent) return true;
    return _trayHasContent;
}

// A null pointer is a caller error and throws, while an empty path, a missing provider or an
// unbuildable address gives null. Callers read that null as "not available yet".
std::shared_ptr<Engine::Texture2D> CrossPromoController::GetTexture(const std::string* path) {
    if (path == nullptr) throw ArgumentNullException("path");
    if (path->empty()) return nullptr;
    const auto media = DrawerMediaProvider();
    if (!media) return nullptr;
    const std::string uri = Network::UriExtensions::BuildAssetUri(*path);
    if (uri.empty()) return nullptr;
    return media->GetTextureForUri(uri);
}

void CrossPromoController::DownloadTextures() {
    const auto& config = Configuration();
    if (!config) {
        Detamsel::LogError(LogTag, "CrossPromoConfiguration cannot be null.");
        return;
    }
    const std::vector<std::string> uris = config->GetRemoteTextureUris();
    const auto media = DrawerMediaProvider();
    if (media && !uris.empty()) {
        // Show calls this method on every opening, so the flag keeps the handler from being added
        // again. It is added before the downloads are requested so that an early completion is not
        // missed.
        if (!m_SubscribedToMedia) {
            media->RequestCompleted.Add(Tamsel::Delegate<void()>(this, &CrossPromoController::OnMediaDownloaded));
            m_SubscribedToMedia = true;
        }
        const auto cleanup = std::make_shared<Downloads::Requests::ContentProvider::CleanupCacheRequestInfo>(
            Network::TamselNetworkService::Uri());
        for (const std::string& uri : uris) media->Download(uri, {}, cleanup);
    }
    // Does not wait for the requests above: the tray is built now from what is cached, and
    // OnMediaDownloaded builds it again as more arrives. It runs even with no provider or nothing
    // to fetch.
    OnDownloadComplete();
}

// Rebuilds only while some app lacks its icon. With three apps and one still waiting, a completed
// request triggers a rebuild; once all three are shown, further completions are ignored.
void CrossPromoController::OnMediaDownloaded() {
    // Icons still waiting for their textures join the tray as soon as the cache has them.
    if (!_waitingItems.empty()) OnDownloadComplete();
}

void CrossPromoController::OnDownloadComplete() {
    // Held by value, so the configuration stays alive through the reload and the state changes
    // below, even if the drawer lets go of it.
    const std::shared_ptr<CrossPromoConfiguration> config = Configuration();
    if (!config) return;
    config->Load();
    config->SaveAppCycleSettings();
    // Has to precede the loop, which skips any app that has no item yet.
    UpdateScrollData(*config);
    // Read before the flag is cleared, since the end of the method acts on the change from no
    // content to content, not on content alone.
    const bool hadContent = TrayHasContent();
    _trayHasContent = false;
    std::vector<std::string> displayed;
    bool refresh = false;
    _waitingItems.clear();
    for (const auto& [acronym, app] : config->AppDetails()) {
        const auto item = std::find_if(_crossPromoItems.begin(), _crossPromoItems.end(),
                                       [&](const auto& entry) { return entry.first == acronym; });
        if (item == _crossPromoItems.end() || item->second.get() == nullptr || app == nullptr) continue;
        CrossPromoItem* icon = item->second.get();
        icon->SetStore(app->StoreKey());
        app->CalculateWeightedCreative();
        const std::string iconPath = app->TrayIconImagePath();
        const auto iconTexture = GetTexture(&iconPath);
        const auto mask = GetTexture(&config->MaskImagePath);
        const auto highlight = GetTexture(&config->HighlightImagePath);
        // The icon texture alone decides whether the app is shown; mask and highlight are passed
        // on even when null.
        const bool present = iconTexture != nullptr;
        _trayHasContent |= present;
        icon->SetTextures(iconTexture, mask, highlight);
        if (UI::UIButton* button = icon->Button())
            button->gameObject()->SetActive(!config->DisableAppButtonUntilLoaded || present);
        UI::Scrollers::ScrollDataItem* dataItem = icon->ParentScrollDataItem();
        if (dataItem != nullptr) {
            dataItem->setEnabled(present);
            dataItem->gameObject()->SetActive(present);
        }
        if (present) {
            displayed.push_back(acronym);
        } else {
            _waitingItems.push_back(acronym);
            refresh = true;
        }
    }
    if (config->HideTrayIfNoContent && displayed.empty())
        if (CrossPromoUI* ui = _crossPromoUI.get()) ui->SetVisible(false, true);
    std::string list;
    for (const std::string& acronym : displayed) list += (list.empty() ? "" : ",") + acronym;
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::NbIconsDisplayed, std::to_string(displayed.size()));
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::ListIconsDisplayed, list);
    _currentNumberOfActiveItems = static_cast<int>(displayed.size());
    // Skipped only when no app was either shown or left waiting, as then no item was switched on
    // or off in the loop.
    if (refresh || !displayed.empty())
        if (UI::Scrollers::ScrollItemController* controller = m_ScrollItemController.get())
            if (auto* data = dynamic_cast<CrossPromoScrollData*>(controller->GetScrollData()))
                data->RefreshComponentList();
    // Textures may be fetched with no active location; the icons are then ready but the tray's
    // state is left alone.
    if (!m_IsActive) return;
    // Content that was already there needs no change. When it has just appeared, a closed tray
    // goes through the start rules again, while one already in SHOW is forced through Show,
    // because its first attempt returned early for lack of content.
    if (TrayHasContent()) {
        if (hadContent) return;
        if (m_CurrentState != eState::SHOW) {
            if (m_CurrentLocation) EvaluateLocation(*m_CurrentLocation);
        } else {
            ChangeState(eState::SHOW, true);
        }
        return;
    }
    // Nothing left to show: the close event goes out while the state still reads SHOW, and then
    // the tray goes away together with its button.
    if (m_CurrentState == eState::SHOW) SendCloseEvent(eTelemetryCloseReason::automatic);
    ChangeState(eState::HIDE_WITHOUT_TRAY_BUTTON, false);
}

// Matches the items to the configured apps without ever erasing one. With items A, B, C and apps
// B, C, D, A is stale and switched off, D is created, and the active count is 4 - 1 = 3. If A is
// configured again its item is found and reused, and OnDownloadComplete switches it back on once
// its texture is cached.
void CrossPromoController::UpdateScrollData(const CrossPromoConfiguration& config) {
    const Engine::GameObject* itemTemplate = Engine::Content::LoadTemplate(ItemTemplatePath);
    UI::Scrollers::ScrollItemController* list = m_ScrollItemController.get();
    if (list == nullptr) return;
    // Uses the list's initial data until it has live data, so items can be created before the list
    // is first set up.
    UI::Scrollers::ScrollData* data = list->GetScrollData() ? list->GetScrollData() : list->InitialScrollData.get();
    if (data == nullptr || itemTemplate == nullptr) return;
    std::vector<std::string> stale;
    for (const auto& [acronym, item] : _crossPromoItems) stale.push_back(acronym);
    for (const auto& [acronym, app] : config.AppDetails()) {
        stale.erase(std::remove(stale.begin(), stale.end(), acronym), stale.end());
        const bool known = std::any_of(_crossPromoItems.begin(), _crossPromoItems.end(),
                                       [&](const auto& entry) { return entry.first == acronym; });
        if (known) continue;
        Engine::GameObject* copy = Engine::Instantiate(itemTemplate, data->transform());
        if (copy == nullptr) continue;
        if (auto* dataItem = copy->GetComponent<UI::Scrollers::ScrollDataItem>()) dataItem->SetItemID(acronym);
        CrossPromoItem* icon = copy->GetComponentInChildren<CrossPromoItem>(true);
        if (icon == nullptr) continue;
        icon->ButtonFired.Add(Tamsel::Delegate<void(std::string_view)>(this, &CrossPromoController::OnIconItemFired));
        // Hidden until its texture is cached.
        copy->SetActive(false);
        // Only in this combination can the tray be open with no icons loaded, so the button is
        // switched off as well; OnDownloadComplete turns it on with the texture.
        if (!config.HideTrayIfNoContent && config.DisableAppButtonUntilLoaded)
            if (UI::UIButton* button = icon->Button()) button->gameObject()->SetActive(false);
        copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        _crossPromoItems.emplace_back(acronym, icon);
    }
    for (const std::string& acronym : stale)
        for (const auto& [name, item] : _crossPromoItems)
            if (name == acronym && item.get() != nullptr) {
                if (UI::Scrollers::ScrollDataItem* dataItem = item->ParentScrollDataItem())
                    dataItem->gameObject()->SetActive(false);
                else
                    item->gameObject()->SetActive(false);
            }
    // Counts configured items whether or not their textures are cached; OnDownloadComplete
    // replaces it with the number really displayed.
    _currentNumberOfActiveItems = static_cast<int>(_crossPromoItems.size() - stale.size());
    if (auto* drawerData = dynamic_cast<CrossPromoScrollData*>(data)) drawerData->RefreshComponentList();
}

// Handles two independent timers: idle scrolling, then automatic opening.
void CrossPromoController::Update() {
    const float dt = Engine::Time::deltaTime();
    CrossPromoUI* ui = _crossPromoUI.get();
    UI::Scrollers::ScrollItemController* list = m_ScrollItemController.get();
    // Idle time adds up only while the visible list is at rest and unpaused. Past ScrollTimeout, 3
    // seconds, StartScrolling arms the acceleration, which blocks this branch and hands later
    // frames to the one below.
    if (!_pauseScrolling && ui != nullptr && ui->IsVisible() && list != nullptr && list->IsScrollable() &&
        !list->IsScrolling() && !_accelerateScroll) {
        _scrollTimer += dt;
        if (_scrollTimer > ScrollTimeout) {
            StartScrolling();
            _scrollTimer = 0.0f;
        }
    } else if (_accelerateScroll && _accelerateScrollDuration < AccelerationTime && list != nullptr) {
        if (_pauseScrolling || ui == nullptr || !ui->IsVisible()) _accelerateScroll = false;
        if (auto* behaviour = list->CurrentScrollBehaviour()) {
            const float velocity = behaviour->ScrollVelocity;
            _accelerateScrollDuration += dt;
            if (_accelerateScrollDuration > AccelerationTime) _accelerateScroll = false;
            // Closes part of the gap to the target speed each frame. From rest with m_ScrollSpeed
            // 50 and a frame of 0.02 s, the velocity passed is 0 + 50 * 0.5 * 0.02 = 0.5. The sign
            // of m_ScrollSpeed sets the direction flag.
            behaviour->ScrollLoop(velocity + (m_ScrollSpeed - velocity) * 0.5f * dt, m_ScrollSpeed >= 0.0f);
        }
    }
    const auto& config = Configuration();
    // An AutoOpenTime of 0 turns timed opening off. _pauseAutoOpen is cleared only for an active
    // location, so the timer does not run before Enable or after Disable.
    if (config && config->AutoOpenTime != 0.0f && !_pauseAutoOpen && m_CurrentState != eState::SHOW) {
        _autoOpenTimer += dt;
        if (_autoOpenTimer > config->AutoOpenTime) {
            _autoOpenTimer = 0.0f;
            SendOpenEvent(eTelemetryOpenReason::automatic);
            ChangeState(eState::SHOW, false);
        }
    }
}

// Works as a toggle, but closing needs the location's AllowTrayToClose; without it, or with no
// current location, a press on an open tray does nothing.
void CrossPromoController::OnTrayButtonFired() {
    if (m_CurrentState != eState::SHOW) {
        SendOpenEvent(eTelemetryOpenReason::player);
        ChangeState(eState::SHOW);
    } else if (m_CurrentLocation && m_CurrentLocation->AllowTrayToClose) {
        SendCloseEvent(eTelemetryCloseReason::player);
        ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
    }
}

// Unlike the tray button, this closes without asking AllowTrayToClose. The event is sent first
// because Hide empties the tapped names it counts.
void CrossPromoController::OnHideButtonFired() {
    SendCloseEvent(eTelemetryCloseReason::player);
    ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
}

// Records the tap for the close event; the same app tapped twice is counted twice. The reported
// position is 1-based in creation order, with switched-off items included, so the third item made
// gives "3" and an unknown name gives "0".
void CrossPromoController::OnIconItemFired(std::string_view appName) {
    if (!appName.empty()) _currentAppNamesTapped.emplace_back(appName);
    int position = 0;
    for (std::size_t i = 0; i < _crossPromoItems.size(); ++i)
        if (_crossPromoItems[i].first == appName) {
            position = static_cast<int>(i) + 1;
            break;
        }
    const std::string text = std::to_string(position);
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppPosition, text);
    DrawerUserActivity::AddDrawerAppTappedPosition(text);
    AgeGates::AgeGateTelemetry::AddProperty("parent_position_number", text);
}

// On reconnecting, an active location gets its button back first, and the downloads that follow
// may then open the tray through the start rules. With no active location only the textures are
// fetched. On losing the connection the tray and its button go, automatic opening pauses and the
// store is closed.
void CrossPromoController::OnInternetReachabilityChanged(bool reachable) {
    if (reachable) {
        if (m_IsActive) {
            _pauseAutoOpen = false;
            ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
        }
        DownloadTextures();
        return;
    }
    _pauseAutoOpen = true;
    _accelerateScroll = false;
    if (m_CurrentState == eState::SHOW) SendCloseEvent(eTelemetryCloseReason::automatic);
    ChangeState(eState::HIDE_WITHOUT_TRAY_BUTTON);
    Network::TamselNetworkNativeUtilities::CloseStore();
}

// Keeps the list's padding in step with the tray: the default 10 at scale 0.8 gives 8. The list
// must be reset after that, at once if visible, otherwise when OnSetVisible runs.
void CrossPromoController::OnTrayScaleChange(float scaler) {
    if (UI::Scrollers::ScrollItemController* list = m_ScrollItemController.get())
        list->SetFixedPadding(_padding * scaler);
    CrossPromoUI* ui = _crossPromoUI.get();
    if (ui != nullptr && ui->IsVisible())
        ResetScrollController();
    else
        _resetScrollControllerUponVisible = true;
}

void CrossPromoController::OnSetVisible(bool instant) {
    if (Engine::GameObject* touches = m_ScrollTouchController.get()) touches->SetActive(true);
    // Runs the current state's Show or Hide again once the UI is visible, because an earlier run
    // may have found it hidden and left touches off. An instant change skips this.
    if (!instant) ChangeState(m_CurrentState, true);
    if (_resetScrollControllerUponVisible && m_ScrollItemController.get() != nullptr) {
        _resetScrollControllerUponVisible = false;
        ResetScrollController();
    }
}

void CrossPromoController::OnSetInvisible(bool) {
    StopScrolling();
    if (Engine::GameObject* touches = m_ScrollTouchController.get()) touches->SetActive(false);
}

// Clears the location but keeps its name, which the close event below still reports. Pausing and
// deactivating come first, so neither the timer nor a late download can reopen the tray.
void CrossPromoController::Disable() {
    m_CurrentLocation = nullptr;
    m_IsActive = false;
    _pauseAutoOpen = true;
    CrossPromoUI* ui = _crossPromoUI.get();
    // OnDownloadComplete may have switched the UI off for lack of icons; it is switched on again
    // before the hide is applied.
    if (ui != nullptr && !ui->IsVisible()) ui->SetVisible(true, true);
    if (m_CurrentState == eState::SHOW) SendCloseEvent(eTelemetryCloseReason::automatic);
    ChangeState(eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    if (CrossPromoDrawer::IsInstanceNull()) return;
    CrossPromoDrawer* drawer = CrossPromoDrawer::Instance();
    // With DestroyCrossPromoOnDisable set, both this controller's object and the drawer's are
    // destroyed, so a caller should not count on either afterwards.
    if (drawer->Configuration() && drawer->Configuration()->DestroyCrossPromoOnDisable) {
        Engine::Object::Destroy(gameObject());
        Engine::Object::Destroy(drawer->gameObject());
    }
}

void CrossPromoController::SendOpenEvent(eTelemetryOpenReason reason) {
    // Reason and time are kept for SendCloseEvent, which reports why the tray was opened and for
    // how long.
    _currentOpenReason = reason;
    _trayOpenTime = Engine::Time::realtimeSinceStartup();
    Analytics::TamselTelemetry::LogEvent(
        DisplayEvent, Analytics::EventParameters{{"location", m_CurrentLocationName},
                                                 {"open_reason", std::string(OpenReasonName(reason))},
                                                 {"nb_icon_displayed", std::to_string(_currentNumberOfActiveItems)}});
}

void CrossPromoController::SendCloseEvent(eTelemetryCloseReason reason) {
    // Uses the app's real time, as SendOpenEvent does. Opened at 12.0 and closed at 14.5, the tray
    // reports a duration of 2.
    const float seconds = Engine::Time::realtimeSinceStartup() - _trayOpenTime;
    const long duration = std::lrintf(seconds);  // halves to even, as the default rounding mode does
    Analytics::TamselTelemetry::LogEvent(
        CloseEvent, Analytics::EventParameters{{"location", m_CurrentLocationName},
                                               {"duration", std::to_string(duration)},
                                               {"open_reason", std::string(OpenReasonName(_currentOpenReason))},
                                               {"close_reason", std::string(CloseReasonName(reason))},
                                               {"nb_icon_displayed", std::to_string(_currentNumberOfActiveItems)},
                                               {"nb_icon_tapped", std::to_string(_currentAppNamesTapped.size())}});
}

// Lists the five public fields under their own names; timers, flags and state are left out and
// start from the header's initial values.
void CrossPromoController::DescribeFields(Engine::FieldTable<CrossPromoController>& f) {
    f.Field("m_ScrollItemController", &CrossPromoController::m_ScrollItemController);
    f.Field("_padding", &CrossPromoController::_padding);
    f.Field("m_ScrollSpeed", &CrossPromoController::m_ScrollSpeed);
    f.Field("m_ScrollTouchController", &CrossPromoController::m_ScrollTouchController);
    f.Field("_crossPromoUI", &CrossPromoController::_crossPromoUI);
}

}  // namespace Tamsel::CrossPromo
