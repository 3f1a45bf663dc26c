#include "framework/crosspromo/ads/AdvertisementConsole.h"

#include <string>

#include "framework/core/logging/Detamsel.h"
#include "framework/crosspromo/network/BuildInfo.h"

namespace Tamsel::Advertisement {

namespace {

std::string_view LevelName(AdvertisementConsole::eLevel level) {
    switch (level) {
        case AdvertisementConsole::eLevel::SUCCESS:
            return "SUCCESS";
        case AdvertisementConsole::eLevel::INFO:
            return "INFO";
        case AdvertisementConsole::eLevel::WARNING:
            return "WARNING";
        case AdvertisementConsole::eLevel::ERROR:
            return "ERROR";
    }
    return "INFO";
}

void Write(AdvertisementConsole::eLevel level, std::string_view text) {
    if (!Network::BuildInfo::IsDevelopmentBuild()) return;
    const std::string line = "[" + std::string(LevelName(level)) + "] " + std::string(text);
    switch (level) {
        case AdvertisementConsole::eLevel::WARNING:
            Debugging::Detamsel::LogWarning(AdvertisementConsole::LogTag, line);
            break;
        case AdvertisementConsole::eLevel::ERROR:
            Debugging::Detamsel::LogError(AdvertisementConsole::LogTag, line);
            break;
        default:
            Debugging::Detamsel::Log(AdvertisementConsole::LogTag, line);
            break;
    }
}

}  // namespace

void AdvertisementConsole::LogMessage(eLevel level, std::string_view text) { Write(level, text); }

void AdvertisementConsole::LogServiceResponse(eLevel level, std::string_view text) { Write(level, text); }

}  // namespace Tamsel::Advertisement
