#include "framework/core/logging/ShowFPS.h"

#include "engine/Format.h"
#include "engine/Time.h"

namespace Tamsel::Debugging {

void ShowFPS::Start() { _timeLeft = UpdateInterval; }

void ShowFPS::Update() {
    const float dt = Engine::Time::deltaTime();
    _timeLeft -= dt;
    // A frame without time has no rate; it is left out of the means.
    if (dt > 0.0f) {
        const float rate = Engine::Time::timeScale() / dt;
        _accumulatedTime += rate;
        _totalAccumulated += rate;
        ++_frames;
        ++_totalFrames;
    }
    if (_timeLeft > 0.0f) return;
    const float mean = _frames > 0 ? _accumulatedTime / static_cast<float>(_frames) : 0.0f;
    const float total = _totalFrames > 0 ? _totalAccumulated / static_cast<float>(_totalFrames) : 0.0f;
    _outputText = Tamsel::Format("{0:F2} fps {1:F2} avg fps", mean, total);
    _frames = 0;
    _accumulatedTime = 0.0f;
    _timeLeft = UpdateInterval;
}

}  // namespace Tamsel::Debugging
