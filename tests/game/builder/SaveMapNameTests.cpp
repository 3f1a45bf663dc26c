// A track name split into the three slots the naming payoff and the slot
// machine show.
#include <gtest/gtest.h>

#include "game/builder/BuilderModeStates.h"

namespace {

using Tamsel::Racing::BuilderModeSaveMapState;

TEST(SaveMapNameTest, SplitNameFillsTheThreeSlots) {
    struct Case {
        const char* name;
        const char* first;
        const char* middle;
        const char* last;
    };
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
        std::string first = "x", middle = "x", last = "x";
        BuilderModeSaveMapState::SplitName(c.name, first, middle, last);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(middle, c.middle);
        EXPECT_EQ(last, c.last);
    }
}

}  // namespace
