/*
 * Update sums per-frame rates and, when its countdown runs out, turns them into the text that
 * OnGUI draws. The interval sums then restart while the run's sums keep growing.
 */
#include "framework/core/logging/ShowFPS.h"

#include "engine/Format.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"

namespace Tamsel::Debugging {

void ShowFPS::DescribeFields(Engine::FieldTable<ShowFPS>& f) { f.Field("_showFPS", &ShowFPS::_showFPS); }

void ShowFPS::Start() { _timeLeft = UpdateInterval; }

void ShowFPS::Update() {
    const float dt = Engine::Time::deltaTime();
    _timeLeft -= dt;
    // A frame without time has no rate; it is left out of the means.
    if (dt > 0.0f) {
        // A time scale of 1 with a delta of 0.02 gives 50, as does 0.5 with 0.01.
        const float rate = Engine::Time::timeScale() / dt;
        _accumulatedTime += rate;
        _totalAccumulated += rate;
        ++_frames;
        ++_totalFrames;
    }
    if (_timeLeft > 0.0f) return;
    // This averages rates, not frames over time: deltas of 0.01 and 0.03 give 100 and 33.33, so
    // 66.67 rather than 50.
    const float mean = _frames > 0 ? _accumulatedTime / static_cast<float>(_frames) : 0.0f;
    const float total = _totalFrames > 0 ? _totalAccumulated / static_cast<float>(_totalFrames) : 0.0f;
    _outputText = Tamsel::Format("{0:F2} fps {1:F2} avg fps", mean, total);
    _frames = 0;
    _accumulatedTime = 0.0f;
    _timeLeft = UpdateInterval;
}

void ShowFPS::OnGUI() {
    if (!_showFPS || _outputText.empty()) return;
    Engine::GUILayout::BeginHorizontal(Engine::GUI::skin().box);
    Engine::GUILayout::Label(_outputText);
    Engine::GUILayout::EndHorizontal();
}

}  // namespace Tamsel::Debugging
