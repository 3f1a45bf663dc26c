// Installs the console logger at load time (after the program's code has
// loaded): reads the known and the switched-off tags from the preference
// store, builds the logger, keeps the two sets in the store as tags are seen,
// switched and removed, and makes it the engine's current logger.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Debugging {

class ConsoleLogger;

class ConsoleLoggerInitializer {
public:
    static constexpr std::string_view TagsKey = "ConsoleLogger.Tags";
    static constexpr std::string_view DisabledTagsKey = "ConsoleLogger.DisabledTags";

    /// Builds and installs the logger; returns it.
    static std::shared_ptr<ConsoleLogger> Install();

    /// A preference value split on ";" (empty parts dropped).
    static std::vector<std::string> ReadSet(std::string_view key);

    // The persistence handlers; a null logger or tag raises ArgumentNullException.
    static void OnTagAdded(ConsoleLogger* logger, const std::string& tag);
    static void OnTagDisabled(ConsoleLogger* logger, const std::string& tag);
    static void OnTagEnabled(ConsoleLogger* logger, const std::string& tag);
    static void OnTagRemoved(ConsoleLogger* logger, const std::string& tag);
};

}  // namespace Tamsel::Debugging
