// A frame-rate readout: every half second it writes the mean rate of the
// last interval and of the whole run. Only the latest reading is kept. While
// shown, the GUI pass draws it as a label in a box-styled row at the top left.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Debugging {

class ShowFPS : public Engine::Behaviour {
public:
    /// Seconds between two readings.
    static constexpr float UpdateInterval = 0.5f;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    /// Whether the readout is shown.
    bool IsShown() const { return _showFPS; }
    void SetShown(bool shown) { _showFPS = shown; }
    /// The latest reading, "{0:f2} fps {1:f2} avg fps"; empty before the first.
    const std::string& OutputText() const { return _outputText; }

    static void DescribeFields(Engine::FieldTable<ShowFPS>& f);

private:
    bool _showFPS = false;           // whether the readout is shown
    float _accumulatedTime = 0.0f;   // sum of the frame rates of this interval
    float _timeLeft = 0.0f;          // seconds left in this interval
    float _totalAccumulated = 0.0f;  // sum of the frame rates of the run
    int _frames = 0;                 // frames of this interval
    int _totalFrames = 0;            // frames of the run
    std::string _outputText;         // the latest reading
};

/// Marks the object the readout is shown on; no behaviour.
class FPSDisplay : public Engine::Behaviour {};

}  // namespace Tamsel::Debugging
