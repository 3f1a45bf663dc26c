/*
 * Turns the three outcome counts into JSON text and back, reading damaged or incomplete text
 * without throwing.
 */
#include "framework/meta/ratings/RateThisAppTracking.h"

#include <nlohmann/json.hpp>

#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Meta {

namespace {

int Count(const nlohmann::json& record, const char* name) {
    const auto found = record.find(name);
    // A missing name, a string such as "3" or a fraction such as 2.5 gives 0; the integer 2 gives
    // 2.
    return found != record.end() && found->is_number_integer() ? found->get<int>() : 0;
}

}  // namespace

std::string RateThisAppTracking::ToJson() const {
    // These names must match the ones FromJson reads, or the counts come back as 0.
    return nlohmann::json{{"CloseButtonPopupCount", CloseButtonPopupCount},
                          {"HappyFacePopupCount", HappyFacePopupCount},
                          {"NeutralFacePopupCount", NeutralFacePopupCount}}
        .dump();
}

RateThisAppTracking RateThisAppTracking::FromJson(std::string_view json) {
    RateThisAppTracking tracking;
    // Empty text gives zero counts without an error in the log.
    if (json.empty()) return tracking;
    // With exceptions turned off, malformed text yields a discarded value, which fails the
    // is_object test below.
    const nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
    if (!record.is_object()) {
        Debugging::Detamsel::LogError("RateThisAppAnalytics",
                                      "The saved rating record is not a JSON object: a new one is used.");
        return tracking;
    }
    tracking.CloseButtonPopupCount = Count(record, "CloseButtonPopupCount");
    tracking.HappyFacePopupCount = Count(record, "HappyFacePopupCount");
    tracking.NeutralFacePopupCount = Count(record, "NeutralFacePopupCount");
    return tracking;
}

}  // namespace Tamsel::Meta
