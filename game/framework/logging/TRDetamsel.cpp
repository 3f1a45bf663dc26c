/*
 * Filters log calls by build type, fills in a missing category and passes the text on to Detamsel.
 * Warnings and errors also get a marker in front unless the text already carries the word;
 * exceptions go through unmarked.
 */
#include "game/framework/logging/TRDetamsel.h"

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

namespace {
// Catches a category passed as empty text; the overloads without a category already supply their
// default.
std::string_view TagOrDefault(std::string_view tags, std::string_view fallback) {
    return tags.empty() ? fallback : tags;
}
}  // namespace

bool TRDetamsel::IsEnabled() { return Engine::Application::isDevelopmentBuild(); }

void TRDetamsel::Log(std::string_view tags, std::string_view message) {
    if (!IsEnabled()) return;
    Debugging::Detamsel::Log(TagOrDefault(tags, DEFAULT_TAG), message);
}

void TRDetamsel::LogWarning(std::string_view tags, std::string_view message) {
    if (!IsEnabled()) return;
    Debugging::Detamsel::LogWarning(TagOrDefault(tags, DEFAULT_TAG), AddWarningText(message));
}

void TRDetamsel::LogError(std::string_view tags, std::string_view message) {
    if (!IsEnabled()) return;
    Debugging::Detamsel::LogError(TagOrDefault(tags, DEFAULT_TAG), AddErrorText(message));
}

void TRDetamsel::LogException(std::string_view tags, std::string_view message) {
    if (!IsEnabled()) return;
    Debugging::Detamsel::LogException(TagOrDefault(tags, EXCEPTION_TAG), message);
}

void TRDetamsel::LogException(std::string_view tags, const std::exception& exception) {
    if (!IsEnabled()) return;
    Debugging::Detamsel::LogException(TagOrDefault(tags, EXCEPTION_TAG), exception);
}

std::string TRDetamsel::AddWarningText(std::string_view message) {
    // The search is case-sensitive: "Warning: low" stays as it is, while "warning: low" becomes
    // "[Warning]warning: low".
    if (message.find("Warning") != std::string_view::npos) return std::string(message);
    return "[Warning]" + std::string(message);
}

std::string TRDetamsel::AddErrorText(std::string_view message) {
    // The word counts anywhere in the text, so "NetworkError 3" gets no marker.
    if (message.find("Error") != std::string_view::npos) return std::string(message);
    return "[Error]" + std::string(message);
}

}  // namespace Tamsel::Racing
