/*
 * Turns a play-time record into JSON text and back, and gives access to the running tracker's
 * record. Writing and reading each spell out the same keys by hand, so a field added on one side
 * only is lost in a round trip. Reading starts from a default record and overwrites just the
 * fields the text holds.
 */
#include "framework/crosspromo/ads/PlayTimeTracking.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/crosspromo/ads/PlayTimeTrackerEvents.h"

namespace Tamsel::CrossPromo {

namespace {

// Returning early on an absent key leaves the caller's default in place. A key that is present
// must hold a whole number: null, "5" and 3.0 all throw.
void ReadPlayTimeField(const nlohmann::json& json, const char* key, int& field) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    if (!found->is_number_integer()) throw std::invalid_argument(std::string(key) + " is no integer");
    field = found->get<int>();
}

}  // namespace

std::string PlayTimeTracking::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["TotalPlaytime"] = TotalPlaytime;
    json["TotalPlaytimeCurrentInstall"] = TotalPlaytimeCurrentInstall;
    json["DailyPlayTime"] = DailyPlayTime;
    json["ActiveDays"] = ActiveDays;
    json["ActiveCalendarMonths"] = ActiveCalendarMonths;
    json["Active30DayMonths"] = Active30DayMonths;
    json["SessionsCurrentInstall"] = SessionsCurrentInstall;
    return json.dump();
}

PlayTimeTracking PlayTimeTracking::FromJson(std::string_view text) {
    // The last argument turns parser exceptions off: malformed text comes back as a discarded
    // value and ends in the same std::invalid_argument as a valid array or number.
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::invalid_argument("the text is no JSON object");
    PlayTimeTracking record;
    ReadPlayTimeField(json, "TotalPlaytime", record.TotalPlaytime);
    ReadPlayTimeField(json, "TotalPlaytimeCurrentInstall", record.TotalPlaytimeCurrentInstall);
    ReadPlayTimeField(json, "DailyPlayTime", record.DailyPlayTime);
    ReadPlayTimeField(json, "ActiveDays", record.ActiveDays);
    ReadPlayTimeField(json, "ActiveCalendarMonths", record.ActiveCalendarMonths);
    ReadPlayTimeField(json, "Active30DayMonths", record.Active30DayMonths);
    ReadPlayTimeField(json, "SessionsCurrentInstall", record.SessionsCurrentInstall);
    return record;
}

PlayTimeTracking& PlayTimeTracking::Current() { return PlayTimeTrackerEvents::CurrentRecord(); }

}  // namespace Tamsel::CrossPromo
