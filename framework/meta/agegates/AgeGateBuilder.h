// The one way to guard an action meant for parents: a caller sets the
// builder's options, subscribes to its events and calls ShowAgeGate. The
// builder turns the options into flow parameters and triggers the gate's
// flow action; when the gate screen closes it reports Succeeded, Failed or
// Cancelled (and Closed with the result) exactly once.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"

namespace Tamsel::UI {
class TUIStyleResource;
}

namespace Tamsel::AgeGates {

class IAgeGateChallengeObserver;

class AgeGateBuilder : public std::enable_shared_from_this<AgeGateBuilder> {
public:
    static constexpr std::string_view DefaultFlowAction = "GO_TO_AGE_GATE";
    static constexpr std::string_view DefaultNoteMessage = "AGEGATE_LEAVING_APP";

    using ClosedHandler = Tamsel::Delegate<void(AgeGateChallengeResult)>;
    /// The callbacks the gate view calls when it opens and when it closes.
    using OpenedAction = std::function<void()>;
    using ClosedAction = std::function<void(AgeGateChallengeResult)>;

    /// The handlers of Closed; a request keeps the ones subscribed when its
    /// parameters were made.
    class ClosedEvent {
    public:
        void Add(ClosedHandler handler);
        void Remove(const ClosedHandler& handler);
        const std::vector<ClosedHandler>& Handlers() const { return _handlers; }

    private:
        std::vector<ClosedHandler> _handlers;
    };

    AgeGateBuilder();

    std::shared_ptr<UI::TUIStyleResource> Style;
    int MaxAttempts = 2;
    bool SaveBirthYear = false;
    bool ShowChallengeMessage = true;
    bool ShowTitle = true;
    bool ShowCloseButton = true;
    bool ShowResultMessage = true;
    bool ShowLeavingAgeGate = true;
    bool FullScreenCloseButtonEnabled = true;
    Flow::ParameterDictionary ChallengeParameters;
    std::string NoteMessage{DefaultNoteMessage};
    bool ForceBuilderChallengeType = false;
    std::string TitleMessage;
    std::shared_ptr<IAgeGateChallengeObserver> ChallengeObserver;
    AgeGateChallengeType ChallengeType = AgeGateChallengeType::Default;
    std::string FlowAction{DefaultFlowAction};
    /// Copied last into the parameters, replacing entries of the same key.
    Flow::ParameterDictionary FlowParameters;

    Tamsel::Event<> Opened;
    ClosedEvent Closed;
    Tamsel::Event<> Succeeded;
    Tamsel::Event<> Failed;
    Tamsel::Event<> Cancelled;

    Flow::ParameterDictionary CreateFlowParameters();
    /// Opens the gate; nothing when FlowAction is empty. True when the flow
    /// took the action.
    bool ShowAgeGate();
    bool ShowAgeGate(const Flow::ParameterDictionary& parameters);

    /// Raises the event of the result (its own close handler).
    void OnClosed(AgeGateChallengeResult result);
    void OnOpened();
};

}  // namespace Tamsel::AgeGates
