/*
 * Copies the latched input of each frame into m_Frames through a step of its own in the PreUpdate
 * phase. The step must sit after the latch step, or it would copy the previous frame's input.
 * ToJson and Save pass the list to ScriptedInputSource, which defines the written form.
 */
#include "engine/input/InputRecorder.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

namespace Engine {

namespace {
int s_NextRecorder = 0;
}  // namespace

InputRecorder::InputRecorder() : m_StepTag("Engine.InputRecorder." + std::to_string(++s_NextRecorder)) {}

// The step's lambda holds this, so it has to leave the frame loop before the recorder is gone.
InputRecorder::~InputRecorder() { Stop(); }

void InputRecorder::Start() {
    m_Recording = true;
    // A second Start keeps the step already there, so no frame is captured twice.
    if (PlayerLoop::HasStep(PlayerLoopPhase::PreUpdate, m_StepTag)) return;
    // Make sure the input is taken every frame, then record right after it.
    if (!PlayerLoop::HasStep(PlayerLoopPhase::PreUpdate, Input::kLatchStepTag)) Input::SetSource(Input::source());
    // The slot after the latch: a latch at index 0 gives 1.
    int after = 0;
    for (const auto& system : PlayerLoop::GetCurrentPlayerLoop())
        if (system.phase == PlayerLoopPhase::PreUpdate) after = system.IndexOf(Input::kLatchStepTag) + 1;
    auto capture = [this] {
        if (m_Recording) Capture();
    };
    PlayerLoop::InsertStep(PlayerLoopPhase::PreUpdate, static_cast<std::size_t>(after), {m_StepTag, capture});
}

void InputRecorder::Stop() {
    m_Recording = false;
    PlayerLoop::RemoveStep(PlayerLoopPhase::PreUpdate, m_StepTag);
}

void InputRecorder::Capture() { m_Frames.push_back(Input::latchedFrame()); }

nlohmann::json InputRecorder::ToJson(std::optional<bool> desktop) const {
    return ScriptedInputSource::ToJson(m_Frames, desktop);
}

bool InputRecorder::Save(const std::filesystem::path& path, std::optional<bool> desktop) const {
    std::string error;
    if (!FileUtil::WriteAllAtomic(path, ToJson(desktop).dump(2) + "\n", &error)) {
        Debug::LogError("InputRecorder: cannot write \"" + path.string() + "\": " + error);
        return false;
    }
    return true;
}

}  // namespace Engine
