// One showing of the two-faces popup: a styled dialog holding the message
// and the faces. The happy face raises TriggerRatings (the store's rating)
// once the popup has closed;
// the neutral face, the close button, the background and leaving the app
// stop the prompts for the run. Each outcome is counted and logged.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Tamsel::UI::Interfaces {
class ITUIButton;
}

namespace Tamsel::Meta {

class RateThisAppFacesPopup : public std::enable_shared_from_this<RateThisAppFacesPopup> {
public:
    static constexpr std::string_view FacesPrefabPath = "RateThisApp/Prefabs/TwoFaces";
    static constexpr std::string_view RTAMessagePath = "RateThisApp/Prefabs/RateThisAppMessage";
    static constexpr std::string_view HappyFace = "Happy";
    static constexpr std::string_view CloseButton = "CloseButton";
    static constexpr std::string_view LeaveApp = "LeaveApp";

    Tamsel::Event<> TriggerRatings;

    /// Shows the dialog; it holds this popup until it closes.
    void Show();

    void ShowRatings(UI::Interfaces::ITUIButton* button);
    void DisableRatingsAndClose(UI::Interfaces::ITUIButton* button);
    void ClosePrompt(UI::Interfaces::ITUIButton* button);
    void TriggerCloseAction();
    void OnFocusLost();
    void OnPopupClosed();

    const std::string& FaceTriggerName() const { return _faceTriggerName; }
    const std::string& EntryPoint() const { return _entryPoint; }

private:
    std::string _faceTriggerName;
    std::string _entryPoint;
    bool _ratingsRequested = false;  // the happy face was tapped: rate once the popup closed
};

}  // namespace Tamsel::Meta
