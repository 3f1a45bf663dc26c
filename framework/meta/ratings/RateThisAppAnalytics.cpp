/*
 * Keeps the counts of popup outcomes in one static record, mirrored as JSON in the user-data store
 * and as telemetry user properties. Initialize loads the record and publishes it; each Update
 * method raises one count, publishes it and saves the whole record. Initialize has to run before
 * the first Update, because an update on a fresh record would store counts starting from 0 over
 * the saved ones.
 */
#include "framework/meta/ratings/RateThisAppAnalytics.h"

#include <string>

#include "engine/Application.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/meta/ratings/RateThisAppConfiguration.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Meta {

namespace {

struct AnalyticsState {
    RateThisAppTracking tracking;
    bool neverShownForSession = true;
};

AnalyticsState& State() {
    static AnalyticsState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Meta.RateThisAppAnalytics", [] { s_State = AnalyticsState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

void SetCountProperty(std::string_view property, int count) {
    Analytics::TamselTelemetry::SetUserProperty(property, std::optional<std::string>(std::to_string(count)));
}

}  // namespace

RateThisAppTracking& RateThisAppAnalytics::RatingsTracking() { return State().tracking; }
bool RateThisAppAnalytics::NeverShownForSession() { return State().neverShownForSession; }

// One close or one neutral face is enough. This does not exclude RaterAccepted: with one neutral
// and one happy outcome on record, both return true.
bool RateThisAppAnalytics::RaterRejected() {
    const RateThisAppTracking& tracking = State().tracking;
    return tracking.CloseButtonPopupCount >= 1 || tracking.NeutralFacePopupCount > 0;
}
bool RateThisAppAnalytics::RaterAccepted() { return State().tracking.HappyFacePopupCount > 0; }
bool RateThisAppAnalytics::PopupDisplayed() { return RaterRejected() || RaterAccepted(); }

void RateThisAppAnalytics::Initialize() {
    const std::string key(RatingsTrackingTelemetryKey);
    std::string oldCopy;
    Saving::SaveManager* save = Saving::SaveManager::Instance();
    if (save != nullptr) oldCopy = save->Load(key, std::string_view());
    std::string json = UserData::UserDataManager::LoadString(key);
    // The user-data store wins: the old copy is used only when that store has nothing. It is
    // written to the new store before it is removed from the old one, so a stop between the two
    // steps does not lose the counts.
    if (json.empty()) {
        json = oldCopy;
        if (!oldCopy.empty()) UserData::UserDataManager::SaveString(key, oldCopy);
        if (save != nullptr) save->Remove(key);
    }
    // On a first run both sources are empty, so FromJson is given an empty string.
    State().tracking = RateThisAppTracking::FromJson(json);

    // The null checks run first and guard the calls after them. A manager or configuration that is
    // not there yet counts as popup off, so this should run once the configuration is loaded.
    const bool popupOn = !RateThisAppManager::IsInstanceNull() && RateThisAppManager::Instance()->Config() &&
                         RateThisAppManager::Instance()->Config()->ShowRatingsPopup();
    const RateThisAppTracking& tracking = State().tracking;
    if (popupOn) {
        SetCountProperty(CloseButtonProperty, tracking.CloseButtonPopupCount);
        SetCountProperty(HappyFaceProperty, tracking.HappyFacePopupCount);
        SetCountProperty(NeutralFaceProperty, tracking.NeutralFacePopupCount);
    } else {
        for (const std::string_view property : {CloseButtonProperty, HappyFaceProperty, NeutralFaceProperty})
            Analytics::TamselTelemetry::SetUserProperty(property, std::optional<std::string>(NoRatingsPopup));
    }
}

void RateThisAppAnalytics::UpdateHappyFaceCount() {
    // The count is raised before it is published, so a stored 2 goes out as "3" and the saved JSON
    // holds the same 3.
    SetCountProperty(HappyFaceProperty, ++State().tracking.HappyFacePopupCount);
    SaveRatingsTrackingTelemetry();
}

void RateThisAppAnalytics::UpdateNeutralFaceCount() {
    SetCountProperty(NeutralFaceProperty, ++State().tracking.NeutralFacePopupCount);
    SaveRatingsTrackingTelemetry();
}

void RateThisAppAnalytics::UpdateCloseButtonCount() {
    SetCountProperty(CloseButtonProperty, ++State().tracking.CloseButtonPopupCount);
    SaveRatingsTrackingTelemetry();
}

void RateThisAppAnalytics::SaveRatingsTrackingTelemetry() {
    UserData::UserDataManager::SaveString(RatingsTrackingTelemetryKey, State().tracking.ToJson());
    // It is the save that clears this flag, not the showing of a popup, so a direct call to this
    // method clears it too.
    State().neverShownForSession = false;
}

void RateThisAppAnalytics::CloseRatingPopupEvent(std::string_view entryPoint, std::string_view closeReason) {
    Analytics::TamselTelemetry::LogEvent(
        CloseRatingPopupEventName,
        Analytics::TamselTelemetry::Parameters{{std::string(EntryPointProperty), std::string(entryPoint)},
                                               {std::string(CloseReasonProperty), std::string(closeReason)}});
}

// Clears memory only: the stored JSON stays, and the next Initialize reads the counts back.
void RateThisAppAnalytics::Reset() { State() = AnalyticsState{}; }

}  // namespace Tamsel::Meta
