// The free-play builder's grey look: pieces off the race path are taken as
// disconnected and greyed, those with a free end get a warning icon, the
// path itself stays as it is, and a piece about to go is given back its look.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/builder/DisconnectedTrackEffect.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/rendering/AssetVisual.h"
#include "tests/game/tracks/RaceValidationTestScene.h"

namespace {

using namespace RoadTesting;

// The effect follows the race validation: each test places pieces, initialises the effect and then
// validates, after which the effect holds the pieces found off the path. The manager and the
// material duplicator are passed to it through the racing services.
class DisconnectedTrackEffectTest : public RaceConfigurationTest {
protected:
    void SetUp() override {
        RaceConfigurationTest::SetUp();
        duplicator = std::make_shared<MaterialDuplicator>();
        RacingServices::Set(duplicator);
        // The race manager is a member of the fixture, so the shared pointer gets a deleter that
        // does nothing and never frees it.
        RacingServices::Set(std::shared_ptr<RaceConfigurationManager>(&race, [](RaceConfigurationManager*) {}));
    }
    void TearDown() override {
        // The effect is cleaned up first, while the services it works with are still registered.
        effect.CleanUp();
        RacingServices::Remove<RaceConfigurationManager>();
        RacingServices::Remove<MaterialDuplicator>();
        RaceConfigurationTest::TearDown();
    }
    /// Gives the piece a visual of one mesh, coloured white.
    static Engine::MeshRenderer* GiveVisual(TrackPieceComponent* piece) {
        Engine::GameObject* node = Engine::GameObject::Create("Visual", piece->transform());
        auto* mesh = node->AddComponent<Engine::MeshRenderer>();
        auto material = std::make_shared<Engine::Material>("Rallux/Surface");
        material->setColor({1.0f, 1.0f, 1.0f, 1.0f});
        // The material is set as the shared one, so a test can see whether greying works on a copy
        // or changes the original.
        mesh->setSharedMaterial(material);
        auto* visual = node->AddComponent<AssetVisual>();
        visual->AddAsset(mesh);
        piece->OwnerGridObject()->SetVisual(visual);
        return mesh;
    }
    bool Disconnected(TrackPieceComponent* piece) const {
        return effect.IsGridObjectDisconnected(piece->OwnerGridObject());
    }

    std::shared_ptr<MaterialDuplicator> duplicator;
    DisconnectedTrackEffect effect;
};

TEST_F(DisconnectedTrackEffectTest, PiecesOffTheRacePathAreGreyedAndAFreeEndIsMarked) {
    MakeScene(4, 6);
    std::vector<TrackPieceComponent*> road{Place("RaceStartX1_5", 0, 0), Place("1x1_Straight", 0, 1),
                                           Place("1x2_Straight", 0, 2)};
    // Placed away from the road in column 0, so it joins nothing and cannot become part of the
    // race path.
    TrackPieceComponent* stray = Place("1x1_Straight", 3, 4);
    Engine::MeshRenderer* mesh = GiveVisual(stray);
    // Holding the original pointer lets the test check both that the mesh has moved to another
    // material and, later, that it gets this very one back.
    const auto source = mesh->sharedMaterial();
    DisconnectedTrackEffect::Look look;
    // Differs from the white of the visual in all three colour channels, so a match can only come
    // from the greying.
    look.m_HintColour = {0.2f, 0.3f, 0.4f, 1.0f};
    effect.SetLook(look);
    // Initialised before the validation, because the result of that validation is what makes it
    // grey pieces.
    effect.Initialize(nullptr, nullptr);

    race.ValidateRaceConfiguration();
    ASSERT_TRUE(race.IsRaceValid());
    for (TrackPieceComponent* piece : road) EXPECT_FALSE(Disconnected(piece)) << "the race path keeps its look";
    EXPECT_TRUE(Disconnected(stray));
    ASSERT_EQ(effect.ActiveBillboards().size(), 1u) << "the stray piece's free ends are marked";
    EXPECT_NE(mesh->sharedMaterial(), source) << "greyed on its own copy";
    EXPECT_EQ(mesh->sharedMaterial()->color(), look.m_HintColour);
    EXPECT_EQ(source->color(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)) << "the shared material is untouched";

    // Turning the icons off and on keeps them; a new validation rebuilds from nothing.
    effect.SetBillboardActive(false);
    // The icon is only switched off; it stays in the list, which is why it can still be read at
    // index 0.
    EXPECT_FALSE(effect.ActiveBillboards()[0]->gameObject()->activeSelf());
    effect.SetBillboardActive(true);
    race.ValidateRaceConfiguration();
    EXPECT_EQ(effect.ActiveBillboards().size(), 1u) << "the icon comes back from the pool";

    // Only the notice is sent and the piece itself lives on, so its look can be checked
    // afterwards.
    GridObjectPreDeletionEvent::Dispatch(stray->OwnerGridObject(), true, false);
    EXPECT_FALSE(Disconnected(stray));
    // The piece has been through two validations by now, so the second must not have taken the
    // grey copy for the original look.
    EXPECT_EQ(mesh->sharedMaterial(), source) << "the piece is given back its look";
}

TEST_F(DisconnectedTrackEffectTest, ATrackWhollyOnTheRacePathGreysNothing) {
    MakeScene(1, 6);
    Place("RaceStartX1_5", 0, 0);
    Place("1x1_Straight", 0, 1);
    Place("1x2_Straight", 0, 2);
    effect.Initialize(nullptr, nullptr);
    race.ValidateRaceConfiguration();
    // Both lists are checked, since a piece could be greyed without an icon if it had no free end.
    EXPECT_TRUE(effect.CurrentDisconnectedGridObjects().empty());
    EXPECT_TRUE(effect.ActiveBillboards().empty());
}

}  // namespace
