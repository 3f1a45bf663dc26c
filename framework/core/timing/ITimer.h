// A countdown with events: started, paused, resumed, stopped, updated each
// frame that leaves time, and completed. Disposing it drops every handler.
#pragma once

#include "engine/Event.h"
#include "framework/core/types/IDisposable.h"

namespace Tamsel::Timing {

class ITimer : public IDisposable {
public:
    using TimerEvent = Tamsel::Event<ITimer&>;

    virtual TimerEvent& Completed() = 0;
    virtual TimerEvent& Paused() = 0;
    virtual TimerEvent& Resumed() = 0;
    virtual TimerEvent& Started() = 0;
    virtual TimerEvent& Stopped() = 0;
    virtual TimerEvent& Updated() = 0;

    virtual float CompletionRatio() const = 0;
    virtual float Duration() const = 0;
    virtual void SetDuration(float duration) = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsStarted() const = 0;
    virtual float TimeElapsed() const = 0;
    virtual float TimeRemaining() const = 0;

    virtual void Pause() = 0;
    virtual void Reset() = 0;
    virtual void Resume() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace Tamsel::Timing
