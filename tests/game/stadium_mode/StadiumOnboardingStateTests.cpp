// The stadium's onboarding state: once a day (already done today it ends at
// once), an onboarding level of the wrong kind goes straight to the finish
// (the day recorded, the mode back in INITIALIZE), and the white flash works
// on a private copy of its material.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/saving/SaveManager.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/MonsterTruckStadiumOnboardingState.h"
#include "game/stadium_mode/StadiumModeTypes.h"
#include "tests/game/stadium_mode/StadiumModeDocument.h"
#include "tests/support/CountingMachineState.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using RXN::MonsterTruckStadiumOnboardingState;
using RXN::MTLevelListDataAsset;
using Tamsel::Platform::DateTime;

// Dereferences the singleton without a null check, so call it while a SaveManager exists, inside a
// test body.
Tamsel::Saving::SaveManager& OnboardingSaves() { return *Tamsel::Saving::SaveManager::Instance(); }

class StadiumOnboardingStateTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RXN::RegisterStadiumModeTypes();
        // The type has to be registered before the template is built, under the same string that
        // TestState passes below.
        Engine::TypeRegistry::Register<EngineTesting::CountingMachineState, Tamsel::Racing::MachineState>(
            "StadiumOnboardingStateTest.CountingState");
        using StadiumModeTesting::Ref;
        const nlohmann::json document =
            StadiumModeTesting::StadiumModeDocument()
                .TestState("INITIALIZE", "StadiumOnboardingStateTest.CountingState")
                .State("ONBOARDING_POPUP", "MonsterTruckStadiumOnboardingState",
                       {{"m_WhiteOverlay", Ref("White", "MeshRenderer")}})
                .Node({{"name", "White"},
                       {"components",
                        {{{"type", "MeshRenderer"},
                          {"fields", {{"sharedMaterials", {{{"resource", "Materials/Physics/Stack"}}}}}}}}}})
                .Build();
        m_Template = Engine::Content::BuildTemplate(document, "StadiumOnboardingStateTest");
        Engine::GameObject* root = Engine::Instantiate(m_Template.get());
        m_Context = root->GetComponent<RXN::MonsterTruckStadiumContext>();
        ASSERT_NE(m_Context, nullptr);
        // The asset's material is remembered before Initialize runs. The flash test later compares
        // it with what the renderer holds then, so reading it after Initialize would compare the
        // copy with itself.
        m_White = root->transform()->Find("White")->gameObject()->GetComponent<Engine::MeshRenderer>();
        m_Asset = m_White->sharedMaterial();
        auto list = Engine::DataAsset::CreateInstance<MTLevelListDataAsset>();
        list->SetLevels("MTStadium-Ftux", {"MTStadium-Lvl1"}, {});
        // A fixed clock makes Day(30) today and Day(29) yesterday, whatever day the tests run on.
        list->SetClock([] { return DateTime(2026, 12, 30, 15, 42, 7); });
        m_Context->LevelLoader()->SetLevelList(list);
        m_Context->Initialize();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the context may still
        // be null here.
        if (m_Context != nullptr) m_Context->Cleanup();
        EngineTest::TearDown();
    }
    // Goes through the list's own DateString so the saved text has the format the state writes.
    // The clock above carries a time of day and this date does not, yet both give the same text
    // for the same day.
    static std::string Day(int day) { return MTLevelListDataAsset::DateString(DateTime(2026, 12, day)); }
    static std::string SavedDay() {
        return OnboardingSaves().Load(MonsterTruckStadiumOnboardingState::LAST_FTUX_DATE_KEY, "");
    }
    EngineTesting::CountingMachineState* Initialize() const {
        return dynamic_cast<EngineTesting::CountingMachineState*>(m_Context->GetState("INITIALIZE"));
    }

    std::unique_ptr<Engine::GameObject> m_Template;
    RXN::MonsterTruckStadiumContext* m_Context = nullptr;
    Engine::MeshRenderer* m_White = nullptr;
    std::shared_ptr<Engine::Material> m_Asset;
};

// TrySetState still reports success here: the state is entered and has already ended when the call
// returns, with no frame run.
TEST_F(StadiumOnboardingStateTest, AlreadyDoneTodayItEndsAtOnce) {
    OnboardingSaves().Save(MonsterTruckStadiumOnboardingState::LAST_FTUX_DATE_KEY, Day(30));
    ASSERT_TRUE(m_Context->TrySetState("ONBOARDING_POPUP"));
    EXPECT_FALSE(m_Context->GetState("ONBOARDING_POPUP")->IsStateActive());
    // The context does not start its machine on Initialize, so a count of zero means that nothing
    // has entered INITIALIZE since SetUp.
    EXPECT_EQ(Initialize()->Starts, 0) << "no next level is asked for";
}

TEST_F(StadiumOnboardingStateTest, ALevelOfTheWrongKindGoesStraightToTheFinish) {
    // Yesterday's date gets past the once-a-day check, so the state goes on to look at the level.
    OnboardingSaves().Save(MonsterTruckStadiumOnboardingState::LAST_FTUX_DATE_KEY, Day(29));
    ASSERT_TRUE(m_Context->TrySetState("ONBOARDING_POPUP"));  // the loader holds no onboarding level
    EXPECT_EQ(SavedDay(), Day(30)) << "the day is recorded";
    EXPECT_EQ(Initialize()->Starts, 1) << "and the next level is loaded, instead of a stuck screen";
    // INITIALIZE is the counting state, which stays current, so the end of the chain can be read
    // without running frames.
    EXPECT_EQ(m_Context->CurrentState(), Initialize());
}

TEST_F(StadiumOnboardingStateTest, TheWhiteFlashUsesAPrivateCopyOfItsMaterial) {
    // Without this check a missing asset would let the comparison below pass for the wrong reason,
    // since any material differs from null.
    ASSERT_NE(m_Asset, nullptr);
    EXPECT_NE(m_White->sharedMaterial(), m_Asset) << "the shared asset is left alone";
    // At rest the overlay's colour has full red and zero alpha, so it is invisible until the flash
    // raises the alpha.
    const Engine::Color flash = m_White->sharedMaterial()->GetColor("_Color");
    EXPECT_FLOAT_EQ(flash.r, 1.0f);
    EXPECT_FLOAT_EQ(flash.a, 0.0f);
}

}  // namespace
