// The layouts a hub may take (video popup, image popup, large icons), the
// view sections each is made of, and which layouts each kind of placement
// allows. Built-in values only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonValue.h"
#include "framework/crosspromo/ads/AdConfig.h"

namespace Tamsel::CrossPromo {

class TamselNetworkHubLayoutConfiguration {
public:
    enum class eLayout { VideoPopup = 0, ImagePopup = 1, LargeIcons = 2 };
    static std::string_view LayoutName(eLayout layout);
    static std::optional<eLayout> ParseLayout(std::string_view name);

    /// The keys of a layout document (nothing reads one).
    struct Keys {
        static constexpr std::string_view Layouts = "Layouts";
        static constexpr std::string_view ButtonTriggerLayouts = "ButtonTriggerLayouts";
        static constexpr std::string_view LocationTriggerStaticLayouts = "LocationTriggerStaticLayouts";
        static constexpr std::string_view LocationTriggerVideoLayouts = "LocationTriggerVideoLayouts";
        static constexpr std::string_view TargetedLocations = "TargetedLocations";
    };

    class Layout {
    public:
        eLayout m_Name = eLayout::VideoPopup;
        std::vector<std::string> Sections;
        eLayout Name() const { return m_Name; }
        static Layout FromHashTable(const Json::JsonObject& table);
    };

    class TargetedLocation {
    public:
        std::string Location;
        std::vector<eLayout> SupportedLayouts;
        /// An unknown layout name is logged and left out.
        static TargetedLocation FromHashTable(const Json::JsonObject& table);
    };

    static const std::vector<eLayout> m_HubButtonLayouts;
    static const std::vector<eLayout> m_LocationTriggerStaticLayouts;
    static const std::vector<eLayout> m_LocationTriggerVideoLayouts;
    /// Placements with a layout list of their own; none built in.
    static std::vector<TargetedLocation> m_TargetedLocations;

    TamselNetworkHubLayoutConfiguration();

    static bool IsValidLayout(eLayout layout, Advertisement::AdConfig::AdType adType);
    /// A layout allowed for the placement, drawn at random; VideoPopup when none is.
    Layout GetRandomLayout(const Advertisement::AdConfig::AdEntry& adEntry,
                           Advertisement::AdConfig::AdType adType) const;
    static std::vector<eLayout> FilterByLocationTargetedLayout(const Advertisement::AdConfig::AdEntry& adEntry,
                                                               std::vector<eLayout> layouts);
    /// The layout of the type; VideoPopup's when the map lacks it (logged).
    Layout GetLayoutFromType(eLayout type) const;

private:
    static const std::vector<eLayout>& AllowedFor(Advertisement::AdConfig::AdType adType);
    std::map<eLayout, Layout> m_Layouts;
};

}  // namespace Tamsel::CrossPromo
