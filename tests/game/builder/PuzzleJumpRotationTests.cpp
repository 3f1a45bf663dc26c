// The puzzle scene's jump rule against the builder's: one rotation of a
// dropped jump lands on a jump end no other jump faces, another makes more
// connections. The builder's rule takes the connections, the puzzle's the
// landing; and the puzzle handler asks its own jump rule in second place.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/builder/AutomaticRotationHandler.h"
#include "game/builder/RotationBehaviours.h"

namespace {

using namespace Tamsel::Racing;
using JumpConnection = JumpRotationBehaviour::JumpAnchorConnection;

/// A rule with two candidate rotations, 90 (lands on an unpaired jump end) and 180 (two plain connections).
template <typename Rule>
struct TestJumpRuleProbe : Rule {
    TestJumpRuleProbe() {
        auto landing = std::make_unique<RotationResult>(90.0f);
        auto jump = std::make_unique<JumpConnection>();
        jump->RotatedAnchorIsJump = true;
        jump->ConnectToIsJumpAnchor = true;
        jump->ConnectToIsPaired = false;
        jump->DragDistanceToAnchor = 2.0f;
        landing->m_Connections.push_back(std::move(jump));
        auto connected = std::make_unique<RotationResult>(180.0f);
        for (int i = 0; i < 2; ++i) {
            auto plain = std::make_unique<JumpConnection>();
            plain->DragDistanceToAnchor = 1.0f + float(i);
            plain->ConnectAnchorIsFree = true;
            connected->m_Connections.push_back(std::move(plain));
        }
        this->m_RotationResults.clear();
        this->m_RotationResults.push_back(std::move(connected));
        this->m_RotationResults.push_back(std::move(landing));
    }
};

TEST(PuzzleJumpRotationTest, ThePuzzleRulePrefersTheLandingWhereTheBuilderPrefersMoreConnections) {
    TestJumpRuleProbe<JumpRotationBehaviour> builder;
    ASSERT_TRUE(builder.SortResults());
    EXPECT_FLOAT_EQ(builder.GetRotationResult(), 180.0f) << "the builder counts connections first";

    TestJumpRuleProbe<PuzzleJumpRotationBehaviour> puzzle;
    ASSERT_TRUE(puzzle.SortResults());
    EXPECT_FLOAT_EQ(puzzle.GetRotationResult(), 90.0f) << "the puzzle lands on the jump first";
}

TEST(PuzzleJumpRotationTest, WithoutAnyConnectionNothingIsSorted) {
    TestJumpRuleProbe<PuzzleJumpRotationBehaviour> puzzle;
    for (const auto& result : puzzle.Results()) const_cast<RotationResult&>(*result).m_Connections.clear();
    EXPECT_FALSE(puzzle.SortResults());
}

TEST(PuzzleJumpRotationTest, ThePuzzleHandlerAsksThePuzzleJumpRuleSecond) {
    PuzzleAutomaticRotationHandler puzzle;
    AutomaticRotationHandler builder;
    ASSERT_EQ(puzzle.RotationBehaviours().size(), 5u);
    EXPECT_NE(dynamic_cast<LauncherRotationBehaviour*>(puzzle.RotationBehaviours()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<PuzzleJumpRotationBehaviour*>(puzzle.RotationBehaviours()[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<DefaultRotationBehaviour*>(puzzle.RotationBehaviours()[4].get()), nullptr);
    EXPECT_EQ(dynamic_cast<PuzzleJumpRotationBehaviour*>(builder.RotationBehaviours()[1].get()), nullptr);
}

}  // namespace
