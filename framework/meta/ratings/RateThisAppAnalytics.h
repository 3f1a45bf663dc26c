// The rating prompt's outcomes: the counts of RateThisAppTracking, kept in
// the user-data store (so they follow the user's backup) and published as
// user properties, and the event logged when a faces popup closes.
#pragma once

#include <string_view>

#include "framework/meta/ratings/RateThisAppTracking.h"

namespace Tamsel::Meta {

class RateThisAppAnalytics {
public:
    RateThisAppAnalytics() = delete;

    static constexpr std::string_view RatingsTrackingTelemetryKey = "RatingsTrackingTelemetry";
    static constexpr std::string_view CloseButtonProperty = "NB_RATING_POPUP_XBUTTON";
    static constexpr std::string_view HappyFaceProperty = "NB_RATING_POPUP_HAPPY";
    static constexpr std::string_view NeutralFaceProperty = "NB_RATING_POPUP_NEUTRAL";
    static constexpr std::string_view NoRatingsPopup = "NoRatingsPopup";
    static constexpr std::string_view CloseRatingPopupEventName = "CloseRatingPopup";
    static constexpr std::string_view EntryPointProperty = "entry_point";
    static constexpr std::string_view CloseReasonProperty = "close_reason";

    /// Reads the record (moving an old copy out of the save manager into the
    /// user-data store) and publishes the three user properties: the counts
    /// while the faces popup is on, else "NoRatingsPopup".
    static void Initialize();

    static void UpdateHappyFaceCount();
    static void UpdateNeutralFaceCount();
    static void UpdateCloseButtonCount();
    /// Stores the record's JSON and marks an outcome as saved in this run.
    static void SaveRatingsTrackingTelemetry();
    static void CloseRatingPopupEvent(std::string_view entryPoint, std::string_view closeReason);

    static RateThisAppTracking& RatingsTracking();
    /// True until an outcome was saved in this run.
    static bool NeverShownForSession();

    static bool RaterRejected();
    static bool RaterAccepted();
    static bool PopupDisplayed();

    /// Back to the state of a fresh run (all counts 0, never shown).
    static void Reset();
};

}  // namespace Tamsel::Meta
