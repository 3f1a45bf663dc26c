// The checks and the opener behind Application::OpenURL: which addresses
// may be handed to the system, and running the opener program with the
// address as its argument (an argument vector, never a shell).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct URLCheck {
    bool accepted = false;
    std::string why;  // when refused
};

/// Accepts http and https addresses with a host, and addresses of the
/// `allowedSchemes` (compared without case); refuses every other scheme, an
/// address without a scheme and one with a control character or a blank.
URLCheck CheckURL(std::string_view url, const std::vector<std::string>& allowedSchemes);

/// The address for a log line: control characters as \xNN, cut after 200 bytes.
std::string PrintableURL(std::string_view url);

/// Runs `program` (looked up in PATH when it names no folder) with the
/// address as its one argument and waits for it; false with the reason when
/// it cannot start or ends with another code than 0.
bool RunURLOpener(const std::filesystem::path& program, std::string_view url, std::string& error);

}  // namespace Engine
