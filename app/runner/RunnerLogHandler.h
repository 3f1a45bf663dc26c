// The app's log sink: one line a message, led by the frame it was logged in
// and its type. The rich-text tags the game writes for its editor console
// (<color=cyan>, <b>, <size=12> and their closing tags) are stripped, or
// turned into terminal colours and styles when the log goes to a terminal.
#pragma once

#include <atomic>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/Debug.h"

namespace Tamsel::Racing {

class RunnerLogHandler final : public Engine::ILogHandler {
public:
    /// Writes to `out`; `terminal` turns the tags into terminal colours.
    RunnerLogHandler(std::ostream& out, bool terminal) : m_Out(out), m_Terminal(terminal) {}

    void LogFormat(Engine::LogType type, const Engine::Object* context, std::string_view message) override;
    void LogException(std::string_view exception, const Engine::Object* context) override;

    /// Writes a message of the run itself (an error it ends with), as it is,
    /// never in the middle of another line.
    void WriteMessage(std::string_view text);

    /// The frame that the lines logged from now on are marked with.
    void SetFrame(long frame) { m_Frame = frame; }

    /// The text without its rich-text tags, or with them as terminal escape
    /// sequences. Text that only looks like a tag ("a <b" or "<unknown>") stays.
    static std::string RenderRichText(std::string_view text, bool terminal);

private:
    std::ostream& m_Out;
    const bool m_Terminal;
    std::atomic<long> m_Frame{0};  // set by the runner's frame loop, read by any thread that logs
    std::mutex m_Mutex;            // one line at a time
};

}  // namespace Tamsel::Racing
