// A track name split into the three slots the naming payoff and the slot
// machine show, and which names count as no name yet.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/grid/files/StageData.h"

namespace {

using Tamsel::Racing::BuilderModeSaveMapState;

// Checks two rules for track names: how a name is cut at its spaces into first, middle and last
// slots, and when a record counts as unnamed. Both run as tables of cases, with a trace naming the
// failing row. The naming rule also depends on a shared localization service, which is set up and
// removed within each case.
TEST(SaveMapNameTest, SplitNameFillsTheThreeSlots) {
    struct Case {
        const char* name;
        const char* first;
        const char* middle;
        const char* last;
    };
    // A lone word goes to the middle slot, and two words leave the last one empty. From three
    // pieces on, the outer two take the ends and the rest stay joined in the middle, as "Great Big
    // Loop" does.
    const Case cases[] = {
        {"Loop", "", "Loop", ""},
        {"Loop Town", "Loop", "Town", ""},
        {"Great Loop Town", "Great", "Loop", "Town"},
        {"The Great Big Loop Town", "The", "Great Big Loop", "Town"},
        {"Loop  Town", "Loop", "", "Town"},  // a double space keeps its empty piece
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slots start out filled, so a slot that SplitName leaves untouched fails where an
        // empty result is expected.
        std::string first = "x", middle = "x", last = "x";
        BuilderModeSaveMapState::SplitName(c.name, first, middle, last);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(middle, c.middle);
        EXPECT_EQ(last, c.last);
    }
}

TEST(SaveMapNameTest, ATrackIsUnnamedWithoutARecordOrWithTheNewOrTheLocalisedUntitledName) {
    using Tamsel::Localization::ILocalizationService;
    struct Case {
        const char* what;
        std::optional<std::string> name;  // none: no record
        bool withLocalisation;
        bool unnamed;
    };
    const Case cases[] = {
        {"no record", std::nullopt, true, true},
        {"NEW TRACK", "NEW TRACK", false, true},
        {"the localised untitled name", "Piste sans nom", true, true},
        {"the untitled name as it is saved", "Piste_sans_nom", true, true},
        {"NEW TRACK as it is saved", "NEW_TRACK", false, true},
        {"a chosen name", "Big Loop", true, false},
        {"the untitled text without a localisation", "Piste sans nom", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the service there is no untitled text to compare with, so "Piste sans nom"
        // counts as a chosen name in the last case.
        if (c.withLocalisation) {
            auto localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
            localization->Texts = {{"TRACK_UNTITLED", "Piste sans nom"}};
            Tamsel::Core::CoreServices::Set<ILocalizationService>(localization);
        }
        Tamsel::Racing::Grids::StageData record;
        if (c.name) record.StageName = *c.name;
        EXPECT_EQ(BuilderModeSaveMapState::IsUnnamed(c.name ? &record : nullptr), c.unnamed);
        // Removed after every case, even where none was set, so the next one doesn't inherit the
        // translation.
        Tamsel::Core::CoreServices::Remove<ILocalizationService>();
    }
}

}  // namespace
