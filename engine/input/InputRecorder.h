// Records the input of each frame as the input took it, and writes it as a
// scripted input document (see ScriptedInputSource) that plays the same
// frames back. Recording runs as a frame-loop step right after the input is
// taken, from Start to Stop.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputFrame.h"

namespace Engine {

class InputRecorder {
public:
    InputRecorder();
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    /// Records every frame from the next one on (and keeps what it has).
    void Start();
    void Stop();
    bool isRecording() const { return m_Recording; }

    /// Adds the input taken this frame (the recording step calls it).
    void Capture();
    const std::vector<InputFrame>& frames() const { return m_Frames; }
    int frameCount() const { return static_cast<int>(m_Frames.size()); }
    void Clear() { m_Frames.clear(); }

    /// The recording as a scripted input document; `desktop` is written when set.
    nlohmann::json ToJson(std::optional<bool> desktop = std::nullopt) const;
    /// Writes the document whole or not at all; false (logged) on failure.
    bool Save(const std::filesystem::path& path, std::optional<bool> desktop = std::nullopt) const;

private:
    std::vector<InputFrame> m_Frames;
    std::string m_StepTag;  // this recorder's own frame-loop step
    bool m_Recording = false;
};

}  // namespace Engine
