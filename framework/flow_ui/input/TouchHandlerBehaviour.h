// A scene component that receives the touches on its own node's collider
// and hands them to reactions: lists wired in content and events subscribed
// by code, each with (this component, the event). It claims every touch
// that reaches it unless its filter turns the touch down. While enabled its
// handler is registered with the touch manager (made on first use).
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/ITouchHandler.h"
#include "framework/flow_ui/input/TouchHandler.h"

namespace Tamsel::Input {

class TouchHandlerBehaviour : public Engine::Behaviour, public ITouchHandler {
public:
    using Reaction = Tamsel::Event<ITouchHandler*, TouchEvent>;
    using TouchFilter = std::function<bool(const TouchEvent&)>;

    TouchHandlerBehaviour();

    // Reactions wired in content, raised before the code events.
    Reaction _touchStarted;
    Reaction _touchMoved;
    Reaction _touchEnded;
    Reaction _touchCancelled;
    // Reactions subscribed by code.
    Reaction TouchStarted;
    Reaction TouchMoved;
    Reaction TouchEnded;
    Reaction TouchCancelled;

    /// When set, decides which beginning touches this component claims.
    const TouchFilter& Filter() const { return m_Filter; }
    void SetFilter(TouchFilter filter) { m_Filter = std::move(filter); }

    TouchHandler& Handler() { return _handler; }
    const TouchHandler& Handler() const { return _handler; }

    bool FingerBegin(const TouchEvent& touchEvent) override;
    void FingerCancel(const TouchEvent& touchEvent) override;
    void FingerEnd(const TouchEvent& touchEvent) override;
    void FingerMove(const TouchEvent& touchEvent) override;
    Engine::GameObject* Owner() const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<TouchHandlerBehaviour>& f);

private:
    TouchHandler _handler;  // configured in content: priority, swallowing, multi-touch
    TouchFilter m_Filter;
};

}  // namespace Tamsel::Input
