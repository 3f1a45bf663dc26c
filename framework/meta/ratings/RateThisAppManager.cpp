/*
 * Decides when to ask for a rating and carries the request out. TriggerPopup counts the loop,
 * ShouldShowRateThisApp weighs the rules, and TriggerRateThisApp opens the faces popup or goes
 * straight to TriggerPlatformRatings, which the popup's event also reaches. The session counts and
 * the _showPlatformRatings switch live in the object, while the lifetime loops and the rated mark
 * go through the save manager. Initialize has to come first: without a configuration the loop and
 * trigger rules answer false.
 */
#include "framework/meta/ratings/RateThisAppManager.h"

#include "engine/Application.h"
#include "engine/Format.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/device/platforms/IPlatformService.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/ratings/AppDistributionPlatform.h"
#include "framework/meta/ratings/RateThisAppAnalytics.h"
#include "framework/meta/ratings/RateThisAppConfiguration.h"
#include "framework/meta/ratings/RateThisAppFacesPopup.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Meta {

namespace {

Saving::SaveManager* Saves() { return Saving::SaveManager::Instance(); }

}  // namespace

// Returns a reference to the stored function, so a host replaces the condition by assigning to it.
// The first call also registers a reset hook, once by way of the static s_Hooked, that puts back
// the condition answering true.
std::function<bool()>& RateThisAppManager::HasCompletedInitialCondition() {
    static std::function<bool()> s_Condition = [] { return true; };
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Meta.RateThisAppManager.HasCompletedInitialCondition",
                                          [] { s_Condition = [] { return true; }; });
        return true;
    }();
    (void)s_Hooked;
    return s_Condition;
}

void RateThisAppManager::Initialize() {
    SingletonComponent::Initialize();
    // A repeated call stops here and keeps the configuration and platform already made.
    if (_config) return;
    _config = Configurations::DynamicConfiguration::Create<RateThisAppConfiguration>();
    _config->Load();
    // Its answers are never cached, so until the server answers the shipped
    // document stands in (the rules would otherwise all read 0).
    if (!_config->Configuration)
        _config->Reload(Configurations::DataServerClient::ReadLocalDocument(_config->Key()).Document);
    // The platform receives a plain pointer that carries no ownership; _config is what keeps the
    // configuration alive.
    _platform = AppDistributionPlatform::Create(_config.get());
}

std::string RateThisAppManager::CurrentViewKey() {
    if (Flow::FlowManager::IsInstanceNull()) return {};
    const Flow::View* view = Flow::FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->Key() : std::string();
}

// Without a save manager this reads 0, so a lifetime minimum of 1 or more cannot be met.
int RateThisAppManager::GameLoopsCompletedLifetime() const {
    Saving::SaveManager* saves = Saves();
    return saves != nullptr ? saves->Load(SaveKeys::LoopsComplete, 0) : 0;
}

bool RateThisAppManager::IsAppRated() const {
    Saving::SaveManager* saves = Saves();
    return saves != nullptr && saves->Load(SaveKeys::IsAppRated, false);
}

void RateThisAppManager::SetIsAppRated(bool value) {
    if (Saving::SaveManager* saves = Saves()) saves->Save(SaveKeys::IsAppRated, value);
}

bool RateThisAppManager::TriggerPopup() {
    // Both counts rise before the rules are read, so the loop just finished is included: with a
    // session minimum of 3, the third call compares 3 >= 3 and passes.
    ++_gameLoopsCompletedThisSession;
    if (Saving::SaveManager* saves = Saves())
        saves->Save(SaveKeys::LoopsComplete, GameLoopsCompletedLifetime() + 1, true);
    const bool show = ShouldShowRateThisApp();
    if (show) TriggerRateThisApp();
    return show;
}

bool RateThisAppManager::HasUserCompletedMinLoopsInLifetime() const {
    return _config && GameLoopsCompletedLifetime() >= _config->MinLoopsLifetime();
}

bool RateThisAppManager::HasUserCompletedMinLoopsThisSession() const {
    return _config && _gameLoopsCompletedThisSession >= _config->MinLoopsSession();
}

bool RateThisAppManager::CanBeTriggeredForUserThisSession() const {
    // With a maximum of 1, 0 < 1 lets the first request through and 1 < 1 holds back the next.
    // TriggerPlatformRatings raises the count, so a popup closed without the happy face uses up
    // none of it.
    return _config && _triggersThisSession < _config->MaxPerSession();
}

bool RateThisAppManager::ShouldShowRateThisApp() {
    // Every rule is read on each call.
    const bool online = Networking::TamselInternetReachability::Instance() != nullptr &&
                        Networking::TamselInternetReachability::Instance()->IsInternetReachable();
    const auto& condition = HasCompletedInitialCondition();
    // An empty function counts as met, so a host may also clear the condition.
    const bool initial = !condition || condition();
    const bool lifetime = HasUserCompletedMinLoopsInLifetime();
    const bool session = HasUserCompletedMinLoopsThisSession();
    const bool allowed = CanBeTriggeredForUserThisSession();
    // With the popup switched off this rule holds nothing back. With it on, the configuration
    // chooses between asking whether the popup was ever displayed and asking whether it was shown
    // in this session.
    bool popupRule = true;
    if (_config && _config->ShowRatingsPopup())
        popupRule = _config->ShowRatingsPopupOnceLifetime() ? !RateThisAppAnalytics::PopupDisplayed()
                                                            : RateThisAppAnalytics::NeverShownForSession();
    const bool rated = IsAppRated();
    return online && initial && lifetime && session && allowed && popupRule && !rated && _showPlatformRatings;
}

void RateThisAppManager::TriggerRateThisApp() {
    if (!_platform) return;
    if (_config && _config->ShowRatingsPopup()) {
        // Show calls shared_from_this, which needs an object owned by a shared_ptr. This local
        // reference ends with the block, and from then on the dialog's close callback keeps the
        // popup alive.
        auto popup = std::make_shared<RateThisAppFacesPopup>();
        popup->TriggerRatings.Add(Tamsel::Delegate<void()>(this, &RateThisAppManager::TriggerPlatformRatings));
        popup->Show();
    } else if (_showPlatformRatings) {
        TriggerPlatformRatings();
    }
}

void RateThisAppManager::LogRequestEvent() const {
    const std::string view = CurrentViewKey();
    Analytics::TamselTelemetry::LogEvent(
        RequestEvent, Analytics::TamselTelemetry::Parameters{
                          {std::string(EntryPointProperty), view.empty() ? std::string("unkownLocation") : view}});
}

void RateThisAppManager::LogRateThisAppEvent() {
    const std::string view = CurrentViewKey();
    Analytics::TamselTelemetry::LogEvent(
        RatingEvent,
        Analytics::TamselTelemetry::Parameters{{std::string(LocationProperty), view.empty() ? "Unknown" : view}});
}

void RateThisAppManager::TriggerPlatformRatings() {
    LogRequestEvent();
    if (_platform) _platform->TriggerRating();
    // Rises even when there is no platform to ask. The rated mark is left as it was, since this
    // path does not learn whether the user rated.
    ++_triggersThisSession;
}

void RateThisAppManager::HandleRateItPressed() {
    LogRequestEvent();
    LogRateThisAppEvent();
    if (_platform) _platform->OpenProductPage(Engine::Application::identifier().c_str(), nullptr);
    // Once this mark is saved, ShouldShowRateThisApp answers false whatever the other rules say.
    // The session's trigger count is not touched.
    SetIsAppRated(true);
}

bool RateThisAppManager::IsInstalled(const char* id) const {
    // Checked before the service lookup, so a null id raises even where there is no platform
    // service; any other id then gives false.
    if (id == nullptr) throw ArgumentNullException("id");
    const auto platform = Core::CoreServices::Get<Platform::IPlatformService>();
    return platform != nullptr && platform->IsInstalled(id);
}

std::string RateThisAppManager::ToString() const {
    return Tamsel::Format(
        "[RateThisAppManager:\nGameLoopsCompletedLifetime={0}\nGameLoopsCompletedThisSession={1}\nTriggersThisSession={"
        "2}]",
        GameLoopsCompletedLifetime(), _gameLoopsCompletedThisSession, _triggersThisSession);
}

}  // namespace Tamsel::Meta
