// The stage's grid-size asset as shipped, and a copy of its size that the
// grid's data manager may change without touching the asset.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/StageGridSizeDataAsset.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

class StageGridSizeDataAssetTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
    }
};

TEST_F(StageGridSizeDataAssetTest, TheShippedSizeLoadsAndACopyChangesAloneTheAssetDefaultsToATileMultiplierOfOne) {
    const auto asset = Engine::Content::LoadAsset<StageGridSizeDataAsset>("DataAssets/StageGridSize");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->DefaultGridSize().m_GridWidth, 200);
    EXPECT_EQ(asset->DefaultGridSize().m_GridHeight, 1);
    EXPECT_EQ(asset->DefaultGridSize().m_GridDepth, 150);
    EXPECT_FLOAT_EQ(asset->TileSizeMultiplier(), 10.0f);

    StageGridSizeDataAsset::GridSize copy = asset->DefaultGridSize();
    copy.m_GridWidth = 12;
    EXPECT_EQ(copy.m_GridWidth, 12);
    EXPECT_EQ(asset->DefaultGridSize().m_GridWidth, 200);
    EXPECT_FLOAT_EQ(StageGridSizeDataAsset().TileSizeMultiplier(), 1.0f);
}

}  // namespace
