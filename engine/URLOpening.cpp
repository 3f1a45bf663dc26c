/*
 * Decides whether an address may be handed on, renders one for a log line, and runs an opener
 * program on it. The functions share no state and do not call one another: RunURLOpener passes on
 * whatever it is given, so its caller has to ask CheckURL first. Refusals and failures come back
 * as short texts for the caller to report.
 */
#include "engine/URLOpening.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/Format.h"

extern char** environ;

namespace Engine {

namespace {

constexpr std::size_t kPrintedLength = 200;

bool IsSchemeStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSchemeChar(char c) { return IsSchemeStart(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

std::string LowerScheme(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

URLCheck CheckURL(std::string_view url, const std::vector<std::string>& allowedSchemes) {
    // The unsigned type matters: as a signed char the byte 0xc3 would be -61 and count as a
    // control character, while here it is 195 and passes.
    for (const unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return {false, "it holds a control character or a blank"};
    }
    const std::size_t colon = url.find(':');
    // An empty address has no colon, so the first test ends the chain before url[0] is read.
    if (colon == std::string_view::npos || colon == 0 || !IsSchemeStart(url[0]) ||
        !std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeChar))
        return {false, "it has no scheme"};
    const std::string scheme = LowerScheme(url.substr(0, colon));
    if (scheme == "http" || scheme == "https") {
        const std::string_view rest = url.substr(colon + 1);
        if (!rest.starts_with("//") || rest.size() == 2 ||
            std::string_view("/?#").find(rest[2]) != std::string_view::npos)
            return {false, "it names no host"};
        return {true, {}};
    }
    for (const std::string& allowed : allowedSchemes)
        if (LowerScheme(allowed) == scheme) return {true, {}};
    return {false, "the scheme \"" + scheme + "\" is not allowed"};
}

std::string PrintableURL(std::string_view url) {
    std::string printed;
    // The cut counts input bytes, so the result can be longer: a newline alone becomes the four
    // characters \x0a.
    for (const unsigned char c : url.substr(0, kPrintedLength)) {
        if (c < 0x20 || c == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            printed += "\\x";
            printed += kHex[c >> 4];
            printed += kHex[c & 15];
        } else {
            printed += static_cast<char>(c);
        }
    }
    if (url.size() > kPrintedLength) printed += "...";
    return printed;
}

bool RunURLOpener(const std::filesystem::path& program, std::string_view url, std::string& error) {
    std::string programText = program.string();
    std::string argument(url);
    char* argv[] = {programText.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const bool searchPath = programText.find('/') == std::string::npos;
    const int started = searchPath ? posix_spawnp(&pid, programText.c_str(), nullptr, nullptr, argv, environ)
                                   : posix_spawn(&pid, programText.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawn returns its error number instead of reporting through errno, so the result
    // itself goes to strerror.
    if (started != 0) {
        error = std::string("cannot start it: ") + std::strerror(started);
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs; only then is the wait
        // repeated.
        if (errno != EINTR) {
            error = std::string("cannot wait for it: ") + std::strerror(errno);
            return false;
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    error = WIFEXITED(status) ? Tamsel::Format("it ended with code {0}", WEXITSTATUS(status))
                              : Tamsel::Format("it was stopped by signal {0}", WTERMSIG(status));
    return false;
}

}  // namespace Engine
