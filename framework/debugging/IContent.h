// One content of the developer dashboard: a named tab that reads and writes
// its own state and builds its interface under a parent when it is opened.
#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Tamsel::Debugging::Dashboard {

class IContent {
public:
    virtual ~IContent() = default;

    /// Unique name: shown on the tab button and in the drop-down, used for
    /// authorisation and in the saved keys.
    virtual std::string ContentName() const = 0;
    /// Whether the drop-down lists it.
    virtual bool DisplayInDashboard() const = 0;
    /// Position of its tab button; -1 when it has no remembered button.
    virtual int TabIndex() const = 0;
    virtual void SetTabIndex(int index) = 0;
    /// Reads the tab's saved state (window opening, tab opening, start-up prewarm).
    virtual void Load() = 0;
    /// Builds the tab's interface under `parent`.
    virtual void LoadElements(Engine::Transform* parent) = 0;
    /// Writes the tab's state.
    virtual void Save() = 0;
    /// Removes the tab's interface.
    virtual void UnloadElements() = 0;
};

}  // namespace Tamsel::Debugging::Dashboard
