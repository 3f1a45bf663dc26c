// A reusable animation of one engine object: started, stopped or completed
// by its owner, which sets the subject before each start and hears the
// transition's events.
#pragma once

#include "engine/Event.h"

namespace Engine {
class Object;
}

namespace Tamsel::UI {

class ITransition {
public:
    using TransitionEvent = Tamsel::Event<ITransition*>;
    using UpdatedEvent = Tamsel::Event<ITransition*, float>;

    virtual ~ITransition() = default;

    virtual void StartTransition() = 0;
    virtual void StopTransition() = 0;
    virtual void CompleteTransition() = 0;

    /// Seconds before the animation starts, and its length.
    virtual float Delay() const = 0;
    virtual float Duration() const = 0;
    /// The object animated; set at run time before each start.
    virtual Engine::Object* Subject() const = 0;
    virtual void SetSubject(Engine::Object* subject) = 0;

    TransitionEvent Started;
    TransitionEvent Stopped;
    TransitionEvent Completed;
    UpdatedEvent Updated;
};

}  // namespace Tamsel::UI
