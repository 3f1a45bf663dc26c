// The in-app rating dialog: a styled dialog asking for a rating ("RATE_APP_BTN",
// "RATE_THIS_APP_MSG", "RATE_THIS_APP_YES"), with the stars below the message
// outside Google Play. Confirming leaves the app for the store's page, so it
// asks a parental gate first in every store: a passed gate opens the page and
// marks the app rated; either way the dialog closes when the gate has.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Event.h"

namespace Tamsel::Meta {

class RateThisAppDialogBuilder {
public:
    static constexpr std::string_view TitleKey = "RATE_APP_BTN";
    static constexpr std::string_view MessageKey = "RATE_THIS_APP_MSG";
    static constexpr std::string_view ConfirmKey = "RATE_THIS_APP_YES";
    static constexpr std::string_view StarsPrefabPath = "RateThisApp/Prefabs/RateThisAppStars";

    RateThisAppDialogBuilder() : m_Closed(std::make_shared<Tamsel::Event<>>()) {}

    /// Raised when the dialog closes.
    Tamsel::Event<>& Closed() { return *m_Closed; }

    /// Fixed for a build: this is the Google Play build.
    static bool IsGooglePlay();
    static bool IsAmazon();
    /// For tests of the other stores' dialog.
    static void SetStoreFlags(bool isGooglePlay, bool isAmazon);

    /// Shows the dialog; true when the flow took it.
    bool Show();
    /// The parental gate, then the manager's explicit rating when it is passed.
    static void OnConfirmButtonPressed();
    /// The manager's explicit rating (product page, rated flag), then CloseView;
    /// nothing without the manager.
    static void RateApp();
    /// Closes the top view ("CLOSE").
    static void CloseView();

private:
    std::shared_ptr<Tamsel::Event<>> m_Closed;  // shared with the open dialog's callback
};

}  // namespace Tamsel::Meta
