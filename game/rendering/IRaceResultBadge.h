// What a race camera asks of the end-of-race badge it shows over its car: to
// show it for the car (its place and times), to advance its sequence each
// frame (true while it runs), its length, and its clean-up. The racing mode
// brings the badge itself.
#pragma once

namespace Engine {
class Component;
}

namespace Tamsel::Racing {

class IRaceResultBadge {
public:
    virtual ~IRaceResultBadge() = default;

    /// Shows the badge for the car (its car component).
    virtual void ShowBadge(Engine::Component* vehicle) = 0;
    /// Advances the badge's sequence; true while it still runs.
    virtual bool UpdateResultBadge(float deltaTime) = 0;
    virtual void CleanUp() = 0;
    /// The sequence's length in seconds.
    virtual float Duration() const = 0;
};

}  // namespace Tamsel::Racing
