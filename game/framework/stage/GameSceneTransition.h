// A transition of a playable scene: a scene object that is activated when
// the scene is left from a given view with a given flow action, to carry
// something across the scene change (for example the finished puzzle track
// that stays in view while the next screen opens). The scene's view
// activates at most one transition per leave.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/SubjectObserver.h"

namespace Tamsel::Racing {

class GameSceneTransition : public Patterns::Observer::Observer {
public:
    /// True when the scene is left from the view `m_ViewNode` with the action `m_ActionKey`.
    bool IsTransition(std::string_view currentViewNodeKey, std::string_view actionKey) const {
        return currentViewNodeKey == m_ViewNode && actionKey == m_ActionKey;
    }
    virtual void Activate() = 0;

    const std::string& ViewNode() const { return m_ViewNode; }
    const std::string& ActionKey() const { return m_ActionKey; }
    void SetViewNode(std::string viewNode) { m_ViewNode = std::move(viewNode); }
    void SetActionKey(std::string actionKey) { m_ActionKey = std::move(actionKey); }

    static void DescribeFields(Engine::FieldTable<GameSceneTransition>& fields);

protected:
    std::string m_ViewNode;   // key of the view the scene is left from
    std::string m_ActionKey;  // the flow action that leaves it
};

}  // namespace Tamsel::Racing
