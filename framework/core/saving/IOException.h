// An input/output failure of a save store: a file that could not be read or
// written. The message names the file; Summary() is the same text without
// the file or the cause, fit for telemetry that must not carry local paths.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tamsel::Saving {

class IOException : public std::runtime_error {
public:
    /// `summary` ("Failed to read content from file"), the file and the cause.
    IOException(std::string_view summary, std::string_view path, std::string_view cause)
        : std::runtime_error(std::string(summary) + " (\"" + std::string(path) + "\")" +
                             (cause.empty() ? std::string() : ": " + std::string(cause))),
          m_Summary(summary),
          m_Cause(cause) {}

    /// The message without the file and the cause.
    const std::string& Summary() const noexcept { return m_Summary; }
    /// What caused the failure ("" when nothing more is known).
    const std::string& Cause() const noexcept { return m_Cause; }

private:
    std::string m_Summary;
    std::string m_Cause;
};

}  // namespace Tamsel::Saving
