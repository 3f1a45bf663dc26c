// The setups of a new track: the device type's entry (a single entry serves
// every device, else the first of the type), the random, by-name and
// onboarding look-ups, and the shipped asset.
#include "game/framework/definitions/NewGridSetupDataAsset.h"

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/render/Screen.h"
#include "game/framework/definitions/DefinitionTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using GridSetup = NewGridSetupDataAsset::GridSetup;
using Entry = NewGridSetupDataAsset::DeviceTypeGridSetup;
using eDeviceType = DeviceInfo::eDeviceType;

GridSetup Named(std::string name, float width = 0.5f) {
    GridSetup setup;
    setup.m_Name = std::move(name);
    setup.m_StartPiecePlacement.m_WidthRatio = width;
    return setup;
}

Entry EntryOf(eDeviceType type, std::vector<GridSetup> setups, GridSetup ftux) {
    Entry entry;
    entry.m_DeviceType = type;
    entry.m_GridSetups = std::move(setups);
    entry.m_FTUXSetup = std::move(ftux);
    return entry;
}

class NewGridSetupTest : public EngineTesting::EngineTest {
protected:
    void TearDown() override {
        Engine::Screen::SetResolution(1920, 1080);
        EngineTest::TearDown();
    }
};

TEST_F(NewGridSetupTest, TheDeviceTypesEntryServesTheLookUps) {
    NewGridSetupDataAsset asset;
    asset.m_DeviceTypeGridSetup = {EntryOf(eDeviceType::IPAD, {Named("A", 0.1f), Named("Shared")}, Named("Ftux")),
                                   EntryOf(eDeviceType::IPAD, {Named("Late")}, Named("LateFtux")),
                                   EntryOf(eDeviceType::IPHONE, {Named("P")}, Named("Shared"))};
    Engine::Screen::SetResolution(1024, 768);  // a tablet
    EXPECT_EQ(asset.GetGridSetup("A")->m_StartPiecePlacement.m_WidthRatio, 0.1f);
    EXPECT_EQ(asset.GetGridSetup("Late"), nullptr) << "the first IPAD entry, not a later one";
    EXPECT_EQ(asset.GetGridSetup("Ftux"), asset.GetFTUXGridSetup()) << "a name only the onboarding setup has";
    EXPECT_EQ(asset.GetGridSetup("Nowhere"), nullptr);
    for (int i = 0; i < 8; ++i) {
        const GridSetup* picked = asset.GetRandomGridSetup();
        ASSERT_NE(picked, nullptr);
        EXPECT_TRUE(picked->m_Name == "A" || picked->m_Name == "Shared") << picked->m_Name;
    }

    Engine::Screen::SetResolution(1920, 1080);  // a phone
    EXPECT_EQ(asset.GetGridSetup("Shared"), asset.GetFTUXGridSetup()) << "the phone's onboarding setup";
    asset.m_DeviceTypeGridSetup[2].m_GridSetups.push_back(Named("Shared", 0.7f));
    EXPECT_EQ(asset.GetGridSetup("Shared")->m_StartPiecePlacement.m_WidthRatio, 0.7f)
        << "a list setup wins over the onboarding setup of the same name";
}

TEST_F(NewGridSetupTest, ASingleEntryServesEveryDeviceAndNoEntryGivesNone) {
    NewGridSetupDataAsset asset;
    EXPECT_EQ(asset.GetRandomGridSetup(), nullptr);
    EXPECT_EQ(asset.GetFTUXGridSetup(), nullptr);
    asset.m_DeviceTypeGridSetup = {EntryOf(eDeviceType::IPAD, {Named("Only")}, Named("Ftux"))};
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        Engine::Screen::SetResolution(width, height);
        ASSERT_NE(asset.GetRandomGridSetup(), nullptr);
        EXPECT_EQ(asset.GetRandomGridSetup()->m_Name, "Only");
    }
    asset.m_DeviceTypeGridSetup.push_back(EntryOf(eDeviceType::IPAD, {}, Named("Ftux")));
    Engine::Screen::SetResolution(1920, 1080);
    EXPECT_EQ(asset.GetRandomGridSetup(), nullptr) << "two tablet entries and a phone";
}

TEST_F(NewGridSetupTest, TheShippedAssetHasASetupForBothDevices) {
    RegisterDefinitionTypes();
    const auto asset = Engine::Content::LoadAsset<NewGridSetupDataAsset>("DataAssets/NewGridSetup");
    ASSERT_NE(asset, nullptr);
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        Engine::Screen::SetResolution(width, height);
        EXPECT_NE(asset->GetRandomGridSetup(), nullptr);
        ASSERT_NE(asset->GetFTUXGridSetup(), nullptr);
        EXPECT_EQ(asset->GetFTUXGridSetup()->m_Name, "Onboarding");
    }
}

}  // namespace
