// The free-play builder's grey look: pieces off the race path are taken as
// disconnected and greyed, those with a free end get a warning icon, the
// path itself stays as it is, and a piece about to go is given back its look.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/render/Shader.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/builder/DisconnectedTrackEffect.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/rendering/AssetVisual.h"
#include "tests/game/racing/tracks/RaceValidationTestScene.h"

namespace {

using namespace RoadTesting;

// The fixture joins a race configuration to the effect under test through the service registry,
// and the tests work on what the effect does in answer to a validation. Each test places pieces,
// sets the look if it needs one, initialises the effect and then validates the race; nothing calls
// the greying directly. Results are read from the effect's lists and from the material on a
// piece's mesh.
class DisconnectedTrackEffectTest : public RaceConfigurationTest {
protected:
    void SetUp() override {
        RaceConfigurationTest::SetUp();
        duplicator = std::make_shared<MaterialDuplicator>();
        RacingServices::Set(duplicator);
        // The race object is owned by the fixture, so the shared pointer gets a deleter that does
        // nothing; with the default one, dropping the last reference would delete an object that
        // was not handed over.
        RacingServices::Set(std::shared_ptr<RaceConfigurationManager>(&race, [](RaceConfigurationManager*) {}));
    }
    void TearDown() override {
        // The effect is a member and outlives this method, so it is cleaned up first, while the
        // services and the scene's pieces still exist.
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
        mesh->setSharedMaterial(material);
        auto* visual = node->AddComponent<AssetVisual>();
        visual->AddAsset(mesh);
        piece->OwnerGridObject()->SetVisual(visual);
        // Hands back the renderer so that a test can compare its material before and after the
        // greying.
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
    // The road fills column 0 from row 0; column 3 leaves two empty columns between, so the stray
    // piece touches none of it.
    TrackPieceComponent* stray = Place("1x1_Straight", 3, 4);
    Engine::MeshRenderer* mesh = GiveVisual(stray);
    // Holds the material from before the greying, both to prove that its white is never
    // overwritten and to recognise it when it is given back.
    const auto source = mesh->sharedMaterial();
    DisconnectedTrackEffect::Look look;
    look.m_HintColour = {0.2f, 0.3f, 0.4f, 1.0f};
    effect.SetLook(look);
    effect.Initialize(nullptr, nullptr);

    race.ValidateRaceConfiguration();
    ASSERT_TRUE(race.IsRaceValid());
    for (TrackPieceComponent* piece : road) EXPECT_FALSE(Disconnected(piece)) << "the race path keeps its look";
    EXPECT_TRUE(Disconnected(stray));
    // One icon for the piece, not one for each end: a straight has two ends and the count is still
    // 1.
    ASSERT_EQ(effect.ActiveBillboards().size(), 1u) << "the stray piece's free ends are marked";
    EXPECT_NE(mesh->sharedMaterial(), source) << "greyed on its own copy";
    EXPECT_EQ(mesh->sharedMaterial()->color(), look.m_HintColour);
    EXPECT_EQ(source->color(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)) << "the shared material is untouched";

    // Turning the icons off and on keeps them; a new validation rebuilds from nothing.
    effect.SetBillboardActive(false);
    // The icon is still in the list while switched off; only its game object is inactive.
    EXPECT_FALSE(effect.ActiveBillboards()[0]->gameObject()->activeSelf());
    effect.SetBillboardActive(true);
    // The icon of the first validation must be gone from the list before the second adds its own,
    // or the count would be 2.
    race.ValidateRaceConfiguration();
    EXPECT_EQ(effect.ActiveBillboards().size(), 1u) << "the icon comes back from the pool";

    GridObjectPreDeletionEvent::Dispatch(stray->OwnerGridObject(), true, false);
    EXPECT_FALSE(Disconnected(stray));
    // The very same material object is back, not a copy recoloured to white.
    EXPECT_EQ(mesh->sharedMaterial(), source) << "the piece is given back its look";
}

// The counterpart to the stray piece: the same three road pieces without it, so both lists must
// stay empty after a validation.
TEST_F(DisconnectedTrackEffectTest, ATrackWhollyOnTheRacePathGreysNothing) {
    MakeScene(1, 6);
    Place("RaceStartX1_5", 0, 0);
    Place("1x1_Straight", 0, 1);
    Place("1x2_Straight", 0, 2);
    effect.Initialize(nullptr, nullptr);
    race.ValidateRaceConfiguration();
    EXPECT_TRUE(effect.CurrentDisconnectedGridObjects().empty());
    EXPECT_TRUE(effect.ActiveBillboards().empty());
}

TEST_F(DisconnectedTrackEffectTest, TheSceneSettingsGreyThroughTheirShaderAndMarkWithCopiesOfTheirIcon) {
    // The settings below name their shaders by string, so the effect's own shaders are registered
    // before Configure looks them up.
    DisconnectedTrackEffect::RegisterShaders();
    MakeScene(4, 6);
    Place("RaceStartX1_5", 0, 0);
    TrackPieceComponent* stray = Place("1x1_Straight", 3, 4);
    Engine::MeshRenderer* mesh = GiveVisual(stray);
    Engine::GameObject* icon = Engine::GameObject::Create("WarningIcon");
    // A child under the template lets the end of the test tell a full copy of the icon from a bare
    // new object.
    Engine::GameObject::Create("Picture", icon->transform());
    DisconnectedTrackEffect::LookSettings settings;
    settings.m_IconTemplate = icon;
    settings.m_HintShader = std::string(DisconnectedTrackEffect::HINT_SHADER_NAME);
    settings.m_GrayscaleHintShader = "No/SuchShader";
    settings.m_GrayScaleLevel = 1.0f;
    settings.m_Boost = 0.1f;
    // The capture has to exist before Configure runs, since that is where the unknown name is
    // logged.
    Engine::ScopedLogCapture log;
    effect.Configure(settings);
    EXPECT_TRUE(log->Contains("No/SuchShader")) << "an unknown shader name is reported";
    EXPECT_EQ(effect.CurrentLook().m_GrayscaleHintShader, nullptr) << "and keeps the material's own shader";
    effect.Initialize(nullptr, nullptr);

    race.ValidateRaceConfiguration();
    const auto material = mesh->sharedMaterial();
    ASSERT_NE(material->shader(), nullptr);
    EXPECT_EQ(material->shader()->name(), DisconnectedTrackEffect::HINT_SHADER_NAME);
    // Runs the shader's fragment function directly on one made-up input, so the colour can be
    // checked without rendering a frame.
    Engine::FragmentInput red;
    red.material = material.get();
    red.baseColor = {1.0f, 0.0f, 0.0f, 1.0f};
    const Engine::Color drawn = material->shader()->program().fragment(red);
    // Pure red has a luminance of 0.299 x 1 + 0.587 x 0 + 0.114 x 0 = 0.299; at grey level 1 none
    // of the red is kept, and the boost of 0.1 lifts the result to 0.399.
    EXPECT_NEAR(drawn.r, 0.299f + 0.1f, 1e-4f) << "fully grey, lifted by the boost";
    // Equal red and green channels show that the hue is gone, not just dimmed.
    EXPECT_NEAR(drawn.g, drawn.r, 1e-4f);
    ASSERT_EQ(effect.ActiveBillboards().size(), 1u);
    Engine::GameObject* marked = effect.ActiveBillboards()[0]->gameObject();
    EXPECT_NE(marked, icon) << "a copy, not the template";
    EXPECT_EQ(marked->transform()->childCount(), 1) << "with the template's picture";
}

}  // namespace
