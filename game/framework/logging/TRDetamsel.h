// The game's own category logger, beside the framework's tagged Detamsel.
// Game code logs with an optional category ("RacingServices", "Tiers",
// "Assets", "Grid", ...). In development builds the messages go to Detamsel
// under that category (DEFAULT_TAG when none is given); in release builds
// every call returns at once and costs only the evaluation of its
// arguments. Code that must always report something uses Detamsel or the
// engine's log instead.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/Format.h"

namespace Tamsel::Racing {

class TRDetamsel {
public:
    static constexpr std::string_view DEFAULT_TAG = "DEFAULT-TR";
    static constexpr std::string_view EXCEPTION_TAG = "EXCEPTION";

    TRDetamsel() = delete;

    static void Log(std::string_view message) { Log(DEFAULT_TAG, message); }
    static void Log(std::string_view tags, std::string_view message);
    static void LogWarning(std::string_view message) { LogWarning(DEFAULT_TAG, message); }
    static void LogWarning(std::string_view tags, std::string_view message);
    static void LogError(std::string_view message) { LogError(DEFAULT_TAG, message); }
    static void LogError(std::string_view tags, std::string_view message);
    static void LogException(std::string_view message) { LogException(EXCEPTION_TAG, message); }
    static void LogException(const std::exception& exception) { LogException(EXCEPTION_TAG, exception); }
    static void LogException(std::string_view tags, std::string_view message);
    static void LogException(std::string_view tags, const std::exception& exception);

    // The format variants take "{0}"-style texts. The category comes first;
    // use DEFAULT_TAG for a message without one.
    template <typename... Args>
    static void LogFormat(std::string_view tags, std::string_view format, const Args&... args) {
        if (IsEnabled()) Log(tags, std::string_view(Tamsel::Format(format, args...)));
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view tags, std::string_view format, const Args&... args) {
        if (IsEnabled()) LogWarning(tags, std::string_view(Tamsel::Format(format, args...)));
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view tags, std::string_view format, const Args&... args) {
        if (IsEnabled()) LogError(tags, std::string_view(Tamsel::Format(format, args...)));
    }
    template <typename... Args>
    static void LogExceptionFormat(std::string_view tags, std::string_view format, const Args&... args) {
        if (IsEnabled()) LogException(tags, std::string_view(Tamsel::Format(format, args...)));
    }

    /// True in development builds: only then does anything get logged.
    static bool IsEnabled();

    /// The message unchanged when it contains "Warning", else "[Warning]" in front.
    static std::string AddWarningText(std::string_view message);
    /// The message unchanged when it contains "Error", else "[Error]" in front.
    static std::string AddErrorText(std::string_view message);
};

}  // namespace Tamsel::Racing
