// The mini garage: the showcase cars (monster trucks and featured leads)
// load from the saved index into both anchors on stencil materials, a
// stored index past the end or below zero restarts at 0, the swap plays once
// both are in and the idle state asked, and it advances the saved index.

#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/core/saving/SaveManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/MainMenuGarageManager.h"
#include "game/menus/MenusTypes.h"
#include "game/rendering/RenderingTypes.h"
#include "game/vehicles/VehicleTypes.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Saving::SaveManager;

// Builds a mini garage around two empty anchors and drives it through its openings: an index is
// saved, the cars load over some frames, the swap is asked for and the saved index is read back.
// The fixture registers the types and the progression service before it adds the garage component.
// The save carries the index from one opening to the next, so each test writes it through Open
// before it looks at the cars. The new car's anchor starts away from the old one's, which gives
// the swap a distance to cover.
class MiniGarageTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();
        RegisterVehicleTypes();
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterMenusTypes();
        rewards = std::make_shared<VehicleProgressionManager>();
        rewards->Initialize();
        RacingServices::Set(rewards);
        Engine::GameObject* root = Engine::GameObject::Create("MiniGarage");
        // The first test expects each loaded car object to carry this same layer.
        root->setLayer(11);
        garage = root->AddComponent<MainMenuGarageManager>();
        garage->m_OldCarAnchor = Engine::GameObject::Create("Old", root->transform())->transform();
        garage->m_NewCarAnchor = Engine::GameObject::Create("New", root->transform())->transform();
        garage->m_NewCarAnchor->setPosition({10.0f, 0.0f, 0.0f});
    }
    // Saves the index before Initialize, because the garage picks its cars from the saved value,
    // then steps at most 30 frames until both cars are in. A load that never finishes ends the
    // loop quietly, so a test that depends on both cars has to check LoadedCars itself.
    void Open(int savedIndex) {
        SaveManager::Instance()->Save(MainMenuGarageManager::CURRENT_INDEX, savedIndex);
        garage->Initialize(false);
        for (int frame = 0; frame < 30 && garage->LoadedCars() < 2; ++frame) Frame();
    }

    std::shared_ptr<VehicleProgressionManager> rewards;
    MainMenuGarageManager* garage = nullptr;
};

TEST_F(MiniGarageTest, OneShowcaseCarLoadsIntoBothAnchorsOnStencilMaterials) {
    Open(0);
    // With the shipped cars the one showcase car is the monster truck, so both handles load it.
    ASSERT_FALSE(garage->ShowcaseCars().empty());
    for (const auto& car : garage->ShowcaseCars()) EXPECT_TRUE(car->IsMonsterTruck() || car->IsFeaturedLead());
    ASSERT_EQ(garage->LoadedCars(), 2);
    for (Engine::Transform* anchor : {garage->m_OldCarAnchor.get(), garage->m_NewCarAnchor.get()}) {
        SCOPED_TRACE(anchor->name());
        ASSERT_EQ(anchor->childCount(), 1);
        EXPECT_FALSE(anchor->gameObject()->activeSelf()) << "hidden until the idle state starts the swap";
        // The smaller scale is checked only when the list holds a single car, the monster truck;
        // with more cars the anchors could hold different kinds.
        if (garage->ShowcaseCars().size() == 1u) {
            EXPECT_EQ(anchor->localScale(), Engine::Vector3(0.7f, 0.7f, 0.7f)) << "a monster truck stands smaller";
        }
        Engine::GameObject* car = anchor->GetChild(0)->gameObject();
        EXPECT_EQ(car->layer(), 11);
        // True takes in inactive objects, needed because the anchor above the car is still hidden.
        auto renderers = car->GetComponentsInChildren<Engine::MeshRenderer>(true);
        ASSERT_FALSE(renderers.empty());
        for (Engine::MeshRenderer* renderer : renderers) {
            const auto& material = renderer->sharedMaterial();
            ASSERT_NE(material, nullptr);
            EXPECT_EQ(material->shader()->name(), MainMenuGarageManager::SHADER_KEY);
            EXPECT_EQ(material->GetFloat(MainMenuGarageManager::STENCIL_REF), 1.0f);
            EXPECT_EQ(material->GetFloat(MainMenuGarageManager::STENCIL_COMP), 3.0f)
                << "drawn where the stencil equals 1";
        }
    }
    // One material for each renderer of each car. Doubling the old anchor's count holds because
    // both anchors carry the same car; with two different cars the sum would have to be taken over
    // both.
    EXPECT_EQ(garage->NewMaterials().size(), 2 * garage->m_OldCarAnchor->GetChild(0)
                                                     ->gameObject()
                                                     ->GetComponentsInChildren<Engine::MeshRenderer>(true)
                                                     .size());
    garage->CleanUp();
    EXPECT_TRUE(garage->NewMaterials().empty());
}

TEST_F(MiniGarageTest, AStoredIndexOutsideTheListRestartsAtZero) {
    // This first opening only serves to learn the length of the list, from which the cases below
    // are built.
    Open(0);
    const int count = static_cast<int>(garage->ShowcaseCars().size());
    garage->CleanUp();
    // For a list of one car these are 1, 5 and -3: the first index past the end, one further out
    // and one below zero.
    for (int stored : {count, count + 4, -3}) {
        SCOPED_TRACE(stored);
        Open(stored);
        EXPECT_EQ(garage->LastLoadedIndex(), 0);
        EXPECT_EQ(garage->LoadedCars(), 2);
        garage->CleanUp();
    }
}

TEST_F(MiniGarageTest, TheSwapPlaysOnceWhenBothCarsAreInAndAdvancesTheSavedIndex) {
    Open(0);
    Frames(120);
    EXPECT_FALSE(garage->Played()) << "waits for the idle state";
    // The cars are already loaded, so this request is the last condition and the swap starts
    // inside the call; the checks below need no frame in between.
    garage->TryStartAnimation();
    EXPECT_TRUE(garage->m_OldCarAnchor->gameObject()->activeSelf());
    EXPECT_TRUE(garage->Played());
    // The index goes from 0 to 1 when the swap starts, not when it ends. The default of -1 makes
    // an absent save show up as a failure.
    EXPECT_EQ(SaveManager::Instance()->Load(MainMenuGarageManager::CURRENT_INDEX, -1), 1);
    // 100 frames are about 1.67 s, past the 1.5 s that the wait and the move take together.
    Frames(100);  // 0.5 s wait, then 1 s
    EXPECT_NEAR(garage->m_OldCarAnchor->localPosition().x, 1.5f, 1e-4f);
    EXPECT_NEAR(garage->m_NewCarAnchor->position().x, 0.0f, 1e-4f) << "where the old car stood";
    garage->TryStartAnimation();
    EXPECT_EQ(SaveManager::Instance()->Load(MainMenuGarageManager::CURRENT_INDEX, -1), 1) << "once per opening";
}

}  // namespace
