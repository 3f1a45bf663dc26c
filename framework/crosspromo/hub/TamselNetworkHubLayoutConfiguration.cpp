/*
 * Picks the layout for a hub ad. The ad type gives a list of allowed layouts, a targeted location
 * may replace that list, and a random draw takes one entry. The map filled by the constructor then
 * turns the drawn value into a Layout with its section names, which the hub screen uses as names
 * of view templates. The FromHashTable readers build the same types from JSON and fall back to
 * default values for what they can't read.
 */
#include "framework/crosspromo/hub/TamselNetworkHubLayoutConfiguration.h"

#include <algorithm>
#include <random>

#include "framework/core/logging/Detamsel.h"

namespace Tamsel::CrossPromo {

using Layouts = TamselNetworkHubLayoutConfiguration;
using AdType = Advertisement::AdConfig::AdType;

const std::vector<Layouts::eLayout> Layouts::m_HubButtonLayouts{eLayout::LargeIcons};
const std::vector<Layouts::eLayout> Layouts::m_LocationTriggerStaticLayouts{eLayout::ImagePopup};
const std::vector<Layouts::eLayout> Layouts::m_LocationTriggerVideoLayouts{eLayout::VideoPopup};
std::vector<Layouts::TargetedLocation> Layouts::m_TargetedLocations;

std::string_view Layouts::LayoutName(eLayout layout) {
    switch (layout) {
        case eLayout::VideoPopup:
            return "VideoPopup";
        case eLayout::ImagePopup:
            return "ImagePopup";
        case eLayout::LargeIcons:
            return "LargeIcons";
    }
    return "VideoPopup";
}

std::optional<Layouts::eLayout> Layouts::ParseLayout(std::string_view name) {
    // Goes through LayoutName, so a new layout needs its name there and a place in this list to be
    // parsed.
    for (eLayout layout : {eLayout::VideoPopup, eLayout::ImagePopup, eLayout::LargeIcons})
        if (LayoutName(layout) == name) return layout;
    return std::nullopt;
}

// Each enum value gets an entry under its own key. VideoPopup must stay in the map, as
// GetLayoutFromType falls back on it. A section name may differ from its layout's name, as
// "VideoPopupTrigger" does.
Layouts::TamselNetworkHubLayoutConfiguration() {
    m_Layouts[eLayout::VideoPopup] = Layout{eLayout::VideoPopup, {"VideoPopupTrigger"}};
    m_Layouts[eLayout::ImagePopup] = Layout{eLayout::ImagePopup, {"ImagePopup"}};
    m_Layouts[eLayout::LargeIcons] = Layout{eLayout::LargeIcons, {"LargeIcons"}};
}

const std::vector<Layouts::eLayout>& Layouts::AllowedFor(AdType adType) {
    switch (adType) {
        case AdType::Interstitial:
            return m_LocationTriggerStaticLayouts;
        case AdType::HubButton:
            return m_HubButtonLayouts;
        // Ad types other than Interstitial and HubButton take the video list.
        default:
            return m_LocationTriggerVideoLayouts;
    }
}

// Looks at the ad type's own list; the lists of targeted locations play no part in the answer.
bool Layouts::IsValidLayout(eLayout layout, AdType adType) {
    const auto& allowed = AllowedFor(adType);
    return std::find(allowed.begin(), allowed.end(), layout) != allowed.end();
}

// A match replaces the given list instead of narrowing it, and with several matches the last one
// wins. A matching location with no supported layouts gives an empty list. An ad without a
// Location never matches.
std::vector<Layouts::eLayout> Layouts::FilterByLocationTargetedLayout(const Advertisement::AdConfig::AdEntry& adEntry,
                                                                      std::vector<eLayout> layouts) {
    for (auto it = m_TargetedLocations.rbegin(); it != m_TargetedLocations.rend(); ++it)
        if (adEntry.Location && it->Location == *adEntry.Location) return it->SupportedLayouts;
    return layouts;
}

Layouts::Layout Layouts::GetRandomLayout(const Advertisement::AdConfig::AdEntry& adEntry, AdType adType) const {
    const std::vector<eLayout> allowed = FilterByLocationTargetedLayout(adEntry, AllowedFor(adType));
    // Has to come before the draw: with an empty list, size() - 1 would wrap around to the largest
    // size_t.
    if (allowed.empty()) return GetLayoutFromType(eLayout::VideoPopup);
    std::mt19937 random(std::random_device{}());
    // Both bounds are inclusive, hence the - 1. A list of one layout leaves index 0 as the sole
    // outcome.
    std::uniform_int_distribution<std::size_t> pick(0, allowed.size() - 1);
    return GetLayoutFromType(allowed[pick(random)]);
}

Layouts::Layout Layouts::GetLayoutFromType(eLayout type) const {
    const auto found = m_Layouts.find(type);
    if (found != m_Layouts.end()) return found->second;
    Detamsel::LogWarningFormat("TamselNetworkHub", "No layout \"{0}\"; the video popup stands in.", LayoutName(type));
    // at() throws when the key is missing, so this relies on the entry made in the constructor.
    return m_Layouts.at(eLayout::VideoPopup);
}

Layouts::Layout Layouts::Layout::FromHashTable(const Json::JsonObject& table) {
    Layout layout;
    const Json::JsonValue* name = table.Find("Name");
    const std::string* text = name ? name->TryString() : nullptr;
    // Without a known name the sections are not read either: the result is a VideoPopup layout
    // with no sections.
    if (text == nullptr) return layout;
    const auto parsed = ParseLayout(*text);
    if (!parsed) return layout;
    layout.m_Name = *parsed;
    if (const Json::JsonValue* sections = table.Find("Sections"))
        if (const Json::JsonArray* list = sections->TryArray())
            for (const Json::JsonValue& item : *list)
                if (const std::string* section = item.TryString()) layout.Sections.push_back(*section);
    return layout;
}

// Missing or mistyped keys leave the location empty or the list without layouts; neither is
// reported.
Layouts::TargetedLocation Layouts::TargetedLocation::FromHashTable(const Json::JsonObject& table) {
    TargetedLocation targeted;
    if (const Json::JsonValue* location = table.Find("Location"))
        if (const std::string* text = location->TryString()) targeted.Location = *text;
    if (const Json::JsonValue* layouts = table.Find("SupportedLayouts"))
        if (const Json::JsonArray* list = layouts->TryArray())
            for (const Json::JsonValue& item : *list) {
                const std::string* text = item.TryString();
                // An item that is no string is handled like an unknown name, so it is logged as
                // well.
                const auto parsed = text ? ParseLayout(*text) : std::nullopt;
                if (parsed)
                    targeted.SupportedLayouts.push_back(*parsed);
                else
                    Detamsel::LogWarning("TamselNetworkHub", "An unknown layout of a targeted location is left out.");
            }
    return targeted;
}

}  // namespace Tamsel::CrossPromo
