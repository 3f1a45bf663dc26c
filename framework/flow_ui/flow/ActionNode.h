// One named action of the screen-flow graph (an `action` element): the view
// it leads to (none: it closes the top view), how it gets there (loading
// screen, popup, reload, placement in depth, overlay, queueing while busy,
// closing popups first) and its parameters, which always start with
// "ACTION" = the action's key.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "framework/flow_ui/flow/FlowTypes.h"

namespace pugi {
class xml_node;
}

namespace Tamsel::Flow {

class ActionNode {
public:
    /// The parameter keys the flow itself creates.
    static constexpr std::string_view ActionParam = "ACTION";
    static constexpr std::string_view FromParam = "FROM";

    /// Reads an `action` element: its attributes, then its `parameter` children.
    explicit ActionNode(const pugi::xml_node& element);
    ActionNode(std::string key, std::string view, bool loading = false, bool popup = false, bool reload = false,
               bool reposition = true, bool overlay = true, bool unstackAllPopup = false,
               bool unstackPreviousPopup = false, bool queue = false);

    const std::string& Key() const { return m_Key; }
    /// The target view's key; empty: the action closes the top view.
    const std::string& View() const { return m_View; }
    bool Loading() const { return m_Loading; }
    bool Popup() const { return m_Popup; }
    bool Reload() const { return m_Reload; }
    bool Reposition() const { return m_Reposition; }
    bool Overlay() const { return m_Overlay; }
    bool Queue() const { return m_Queue; }
    bool UnstackAllPopup() const { return m_UnstackAllPopup; }
    bool UnstackPreviousPopup() const { return m_UnstackPreviousPopup; }
    const ParameterDictionary& Parameters() const { return m_Parameters; }

    /// Adds the entry; a key already there is logged and keeps its first value.
    void AddParameter(std::string_view key, std::any value);
    /// The value, or null when absent.
    const std::any* GetParameter(std::string_view key) const;

private:
    std::string m_Key;
    std::string m_View;
    bool m_Loading = false;               // show the loading screen and free memory
    bool m_Popup = false;                 // open over the current view
    bool m_Reload = false;                // reload the target even when it is on the stack
    bool m_Reposition = true;             // set the new view's depth when it is pushed
    bool m_Overlay = true;                // a popup gets the dimming overlay behind it
    bool m_Queue = false;                 // kept and run later when the flow is busy
    bool m_UnstackAllPopup = false;       // close every popup above the bottom view
    bool m_UnstackPreviousPopup = false;  // close the top popup first
    ParameterDictionary m_Parameters;
};

}  // namespace Tamsel::Flow
