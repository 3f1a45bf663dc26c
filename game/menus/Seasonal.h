// One season of the seasonal events (winter holidays, Halloween, ...): its
// id, the season after it, its dates and its switches, as the "SeasonalConfig"
// configuration lists them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/EnumNames.h"
#include "framework/core/platform/DateTime.h"

namespace Tamsel::Racing::RXMainMenu {

#define RXMAINMENU_SEASONAL_ID_LIST(X) \
    X(NONE, 0) X(GENERIC, 1) X(WINTER, 2) X(HALLOWEEN, 3) X(VALENTINES, 4) X(EASTER, 5) X(SKYVANE, 6)

/// A season's id; its names are used in save keys and as Pascal-case ids.
/// GENERIC stands for any season in look-ups; SKYVANE, the brand-line
/// season, is also the look of the menus when no season is active.
ENGINE_ENUM(SeasonalID, int, RXMAINMENU_SEASONAL_ID_LIST)

/// One entry of the configuration's list. The season is active strictly
/// after StartDate and strictly before EndDate, when IsActive is set; with
/// IgnoreTime too, whatever the dates.
struct SeasonalEntry {
    SeasonalID ID = SeasonalID::NONE;
    SeasonalID NextEventID = SeasonalID::NONE;  // carried and exposed; nothing acts on it
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    bool IsActive = false;
    bool IgnoreTime = false;

    friend bool operator==(const SeasonalEntry&, const SeasonalEntry&) = default;
};

/// The configuration's document: the seasons in the order they are listed.
struct SeasonalEntryList {
    std::vector<SeasonalEntry> Entries;

    /// The list of a document's text ("Entries": [...]); entries that cannot
    /// be read are logged and left out, a document without the list gives an
    /// empty list.
    static SeasonalEntryList FromJson(std::string_view text);
};

/// A season: one entry, wrapped.
class Seasonal {
public:
    using SeasonalID = RXMainMenu::SeasonalID;

    explicit Seasonal(SeasonalEntry data) : m_Data(std::move(data)) {}

    SeasonalID ID() const { return m_Data.ID; }
    SeasonalID NextEventID() const { return m_Data.NextEventID; }
    const Platform::DateTime& StartDate() const { return m_Data.StartDate; }
    const Platform::DateTime& EndDate() const { return m_Data.EndDate; }
    bool IsActive() const { return m_Data.IsActive; }
    bool IgnoreTime() const { return m_Data.IgnoreTime; }
    const SeasonalEntry& Data() const { return m_Data; }

    /// The id's name in Pascal case ("WINTER" gives "Winter").
    static std::string PascalCaseName(SeasonalID id);

private:
    SeasonalEntry m_Data;
};

}  // namespace Tamsel::Racing::RXMainMenu
