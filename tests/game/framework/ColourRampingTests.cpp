// Colour ramping: registration, band-centre coordinates, the green channel
// written into sprites' tints by tag, shared ramp materials and the ramp
// shaders, over the sprite sample scene and the 3-band ramp texture.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/rendering/ColourRampingUtilities.h"
#include "game/framework/rendering/SpriteColourRamper.h"
#include "tests/support/EngineTestFixture.h"

namespace ColourRampTestTypes {
// Test-only enumerations: one without NONE, and a type that is no enumeration.
#define COLOUR_RAMP_TEST_NO_NONE_LIST(X) X(Red, 0) X(Blue, 1)
// With Red and Blue as its only entries, registration has no NONE to find and must refuse this
// type; adding a NONE here would take away the case that the refusal test relies on.
ENGINE_ENUM(eColourRampTestNoNone, int, COLOUR_RAMP_TEST_NO_NONE_LIST)
struct ColourRampTestNotAnEnum {};
}  // namespace ColourRampTestTypes

namespace {

using Engine::Color;
using Tamsel::Racing::GameEnums;
using Tamsel::Racing::ColourRamping::ColourRampingUtilities;
using Tamsel::Racing::ColourRamping::RampEnumType;
using Tamsel::Racing::ColourRamping::SpriteColourRamper;
using Tamsel::Sprites::TamselSprite;
using eVehicleColour = ColourRampingUtilities::eVehicleColour;

// Fixture for all the ramp tests. SetUp registers the framework types and loads the three-band
// ramp before each test body, while the helpers build tagged sprites and read back the material a
// sprite is drawn with.
class ColourRampingTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGameFrameworkTypes();
        Engine::Screen::setDpi(132.0f);
        ramp = Engine::RenderAssets::LoadTexture("UI/Ramps/ThreeBandRamp");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // ramp without checking it again.
        ASSERT_NE(ramp, nullptr);
    }

    // Sprites made here use the same atlas and image and differ only in name and tag. The sharing
    // test depends on this, since it expects two of them to start from one source material.
    TamselSprite* MakeSprite(const std::string& name, const std::string& tag = "Untagged") {
        auto* go = Engine::GameObject::Create(name);
        go->setTag(tag);
        auto* sprite = go->AddComponent<TamselSprite>();
        sprite->SetCurrentSprite("Star");
        sprite->SetAtlasData(Engine::Content::LoadAsset<Tamsel::Sprites::TamselSpriteAtlasData>("UI/Atlases/HudIcons"));
        return sprite;
    }
    // Returns the renderer's shared material itself, so tests can compare pointers to tell whether
    // two sprites use the same material object or whether a sprite still has its source one.
    static std::shared_ptr<Engine::Material> Shown(TamselSprite* sprite) {
        return sprite->gameObject()->GetComponent<Engine::MeshRenderer>()->sharedMaterial();
    }

    std::shared_ptr<Engine::Texture2D> ramp;
};

TEST_F(ColourRampingTest, EntriesGetTheMiddleOfTheirBandFromTheTop) {
    // Terrain types have to be registered before they are looked up; a type that is not registered
    // yields -1, as the last check of this test shows.
    ColourRampingUtilities::AddColourRamp<GameEnums::eTerrainTypes>();
    // Entry i of n bands has the coordinate 1 - (i + 0.5) / n, counted from the top. With six
    // terrains, DIRT is entry 0 and gets 1 - 0.5 / 6 = 0.916667, while NONE is entry 5 and gets 1
    // - 5.5 / 6 = 0.083333.
    const struct {
        GameEnums::eTerrainTypes terrain;
        float value;
    } terrains[] = {{GameEnums::eTerrainTypes::DIRT, 0.916667f},  {GameEnums::eTerrainTypes::GRASS, 0.75f},
                    {GameEnums::eTerrainTypes::WATER, 0.583333f}, {GameEnums::eTerrainTypes::LAVA, 0.416667f},
                    {GameEnums::eTerrainTypes::ACID, 0.25f},      {GameEnums::eTerrainTypes::NONE, 0.083333f}};
    for (const auto& t : terrains)
        EXPECT_NEAR(ColourRampingUtilities::GetValue(t.terrain), t.value, 1e-6f) << Engine::EnumName(t.terrain);

    // The same rule with eight bands: the first middle is 1 - 0.5 / 8 = 0.9375 and each later
    // entry lies 0.125 lower. No test registers the vehicle colours, yet their lookup must work.
    const float colours[] = {0.9375f, 0.8125f, 0.6875f, 0.5625f, 0.4375f, 0.3125f, 0.1875f, 0.0625f};
    for (int v = 0; v < 8; ++v)
        EXPECT_FLOAT_EQ(ColourRampingUtilities::GetValue(static_cast<eVehicleColour>(v)), colours[v]) << v;

    const std::type_index terrainType(typeid(GameEnums::eTerrainTypes));
    // A name that the registered type does not have falls back to the middle of the bottom band,
    // which for terrains is the same coordinate as NONE. It is thus distinct from the -1 of an
    // unregistered type.
    EXPECT_FLOAT_EQ(ColourRampingUtilities::GetValue(terrainType, "MUD"), 0.5f / 6.0f) << "half a band";
    EXPECT_FLOAT_EQ(ColourRampingUtilities::GetValue(GameEnums::eStageType{}), -1.0f) << "not registered";
}

TEST_F(ColourRampingTest, RegistrationRefusesWhatIsNoRampAndRegistersOnce) {
    Engine::Application::setIsDevelopmentBuild(true);  // the messages read are a development build's
    Engine::ScopedLogCapture capture;
    ColourRampingUtilities::AddColourRamp<GameEnums::eTerrainTypes>();
    // The repeated registration must pass silently. The zero counts are read before the refusals
    // below, because those log errors into the same capture.
    ColourRampingUtilities::AddColourRamp<GameEnums::eTerrainTypes>();
    EXPECT_EQ(capture->Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(capture->Count(Engine::LogType::Warning), 0u);
    EXPECT_NE(ColourRampingUtilities::GetWrapper(typeid(GameEnums::eTerrainTypes)), nullptr);

    ColourRampingUtilities::AddColourRamp<ColourRampTestTypes::eColourRampTestNoNone>();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error,
                                  "ColourRampTestTypes::eColourRampTestNoNone is missing the expected NONE"));
    ColourRampingUtilities::AddColourRamp<ColourRampTestTypes::ColourRampTestNotAnEnum>();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "ColourRampTestNotAnEnum is not an Enum type!"));
    // Starts from a real enumeration's description and adds one name without a value, so the two
    // lists differ in length by one and the type must be refused.
    RampEnumType uneven = RampEnumType::Of<GameEnums::eMapQuality>();
    uneven.names.push_back("NONE");
    ColourRampingUtilities::AddColourRamp(uneven);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "enum name and value lists are not the same length!"));
    // A refusal must also leave nothing behind: looking up the wrapper of a refused type gives
    // null, so a logged error alone is not enough.
    for (std::type_index refused : {std::type_index(typeid(ColourRampTestTypes::eColourRampTestNoNone)),
                                    std::type_index(typeid(GameEnums::eMapQuality))})
        EXPECT_EQ(ColourRampingUtilities::GetWrapper(refused), nullptr);
}

TEST_F(ColourRampingTest, VehicleIdsTakeTheirColourAndIdsWithoutOneTakeBase) {
    EXPECT_FLOAT_EQ(ColourRampingUtilities::GetValue(GameEnums::eVehicleID::NONE), 0.9375f);
    // The capture starts after the NONE lookup, so the warning found below can only come from the
    // Pelmaro lookup.
    Engine::ScopedLogCapture capture;
    EXPECT_FLOAT_EQ(ColourRampingUtilities::GetValue(GameEnums::eVehicleID::Pelmaro), 0.9375f);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "Pelmaro"));
}

TEST_F(ColourRampingTest, OnlyTheGreenChannelCarriesTheEntry) {
    TamselSprite* sprite = MakeSprite("Nova", "ColourRamped");
    sprite->SetColor(Color(1.0f, 0.2f, 1.0f, 0.5f));
    // Nova is entry 2 of the eight colours, so green goes from 0.2 to 1 - 2.5 / 8 = 0.6875. Red,
    // blue and alpha must come through unchanged, which is why the sprite starts with a
    // half-transparent colour.
    ColourRampingUtilities::SetSpriteColour(*sprite, eVehicleColour::Nova);
    EXPECT_EQ(sprite->Color(), Color(1.0f, 0.6875f, 1.0f, 0.5f));

    Engine::ScopedLogCapture capture;
    Color colour(0.1f, 0.2f, 0.3f, 0.4f);
    // The wrapper writes into the colour passed by reference. An unknown name still changes green,
    // to 0.5 / 8 = 0.0625, and logs a warning.
    ColourRampingUtilities::GetWrapper(typeid(eVehicleColour))->SetMultiRampColor("Sparkle", colour);
    EXPECT_EQ(colour, Color(0.1f, 0.0625f, 0.3f, 0.4f)) << "a missing name gets half a band";
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "does not have defined entry for Sparkle"));
}

TEST_F(ColourRampingTest, SpritesSharingAMaterialShareOneRampMaterialAndAreLeftAloneTheSecondTime) {
    TamselSprite* first = MakeSprite("First", "ColourRamped");
    TamselSprite* second = MakeSprite("Second", "ColourRamped");
    TamselSprite* ignored = MakeSprite("Ignored", "IgnoreColourRamp");
    // Has to be read before the ramp is applied, because afterwards the first sprite shows the
    // ramp material and the key into the shared map would be lost.
    const auto source = Shown(first);
    ColourRampingUtilities::SharedMaterials shared;
    const ColourRampingUtilities::SpriteList sprites = {first, second, ignored};
    ColourRampingUtilities::SetSpriteColour(sprites, eVehicleColour::Zoom, shared, ramp,
                                            ColourRampingUtilities::eRampingShader::REGULAR);
    // The map goes from source material to ramp material. Two sprites with one source therefore
    // add a single entry, and the ignored sprite adds none.
    ASSERT_EQ(shared.size(), 1u);
    const auto rampMaterial = shared.at(source);
    EXPECT_EQ(Shown(first), rampMaterial);
    EXPECT_EQ(Shown(second), rampMaterial);
    EXPECT_EQ(Shown(ignored), source);
    EXPECT_EQ(rampMaterial->shader()->name(), ColourRampingUtilities::COLOUR_RAMP_SHADER_NAME);
    EXPECT_EQ(rampMaterial->GetTexture("_RampTex"), ramp);
    EXPECT_EQ(rampMaterial->mainTexture(), source->mainTexture());
    EXPECT_FLOAT_EQ(first->Color().g, 0.4375f);
    EXPECT_FLOAT_EQ(ignored->Color().g, 1.0f);

    // Both tagged sprites now show a material that is a value in the map, not a key. The call must
    // recognise this and skip them; otherwise it would add a second entry made from the ramp
    // material and overwrite Zoom's green.
    ColourRampingUtilities::SetSpriteColour(sprites, eVehicleColour::Surge, shared, ramp,
                                            ColourRampingUtilities::eRampingShader::DIFFUSE);
    EXPECT_EQ(shared.size(), 1u);
    EXPECT_FLOAT_EQ(first->Color().g, 0.4375f) << "a sprite on a ramp material of the map is left alone";

    first->SwitchSprite("Heart");
    EXPECT_EQ(Shown(first), rampMaterial) << "an image switch keeps the ramp";
    EXPECT_EQ(ColourRampingUtilities::CreateMaterial(nullptr, ramp, ColourRampingUtilities::eRampingShader::DIFFUSE),
              nullptr);
    // Called directly, CreateMaterial takes no shared map, and the shader argument alone decides
    // between the regular and the diffuse ramp shader.
    EXPECT_EQ(ColourRampingUtilities::CreateMaterial(source, ramp, ColourRampingUtilities::eRampingShader::DIFFUSE)
                  ->shader()
                  ->name(),
              ColourRampingUtilities::DIFFUSE_SHADER_NAME);
}

TEST_F(ColourRampingTest, TheRamperColoursTheSampleSceneByItsTags) {
    Engine::SceneManager::LoadScene("SpriteSample");
    // A frame runs after the load and before any object of the scene is looked up by name.
    Frame();
    ColourRampingUtilities::SharedMaterials shared;
    SpriteColourRamper ramper;
    ramper.Initialize(Engine::GameObject::Find("RampedIcons"), shared, ramp);
    EXPECT_EQ(ramper.Sprites().size(), 3u);
    // The NONE vehicle takes the first colour entry, 0.9375, for tagged sprites. Untagged ones get
    // the colour list's own NONE, the last of eight bands, at 1 - 7.5 / 8 = 0.0625.
    ramper.UpdateColour(GameEnums::eVehicleID::NONE);

    auto sprite = [](const char* name) { return Engine::GameObject::Find(name)->GetComponent<TamselSprite>(); };
    EXPECT_EQ(sprite("RampedStar")->Color(), Color(1.0f, 0.9375f, 1.0f, 0.5f)) << "tagged: the car's entry";
    EXPECT_FLOAT_EQ(sprite("PlainHeart")->Color().g, 0.0625f) << "untagged: NONE";
    EXPECT_EQ(sprite("IgnoredStar")->Color(), Color(1, 1, 1, 1));
    EXPECT_FALSE(Shown(sprite("IgnoredStar"))->HasTexture("_RampTex"));
    // An untagged sprite still receives a ramp material; only its band differs from a tagged one.
    // The ignore tag is what keeps a sprite off the ramp altogether.
    EXPECT_TRUE(Shown(sprite("PlainHeart"))->HasTexture("_RampTex"));
}

TEST_F(ColourRampingTest, TheRampShadersColourByTheGreenCoordinate) {
    for (std::string_view name :
         {ColourRampingUtilities::COLOUR_RAMP_SHADER_NAME, ColourRampingUtilities::DIFFUSE_SHADER_NAME}) {
        const auto shader = Engine::Shader::Find(name);
        ASSERT_NE(shader, nullptr) << name;
        ASSERT_TRUE(shader->program().fragment);
        EXPECT_GE(shader->FindPropertyIndex("_RampTex"), 0);
        Engine::Material material(shader);
        material.SetTexture("_RampTex", ramp);
        Engine::FragmentInput input;
        // The input holds a plain pointer to the local material, which must stay alive until the
        // fragment function has run.
        input.material = &material;
        // Green 5/6 is 1 - 0.5 / 3, the middle of the first of three bands. Texture rows count
        // from the bottom, so that band is row 2.
        input.vertexColor = Color(1.0f, 5.0f / 6.0f, 1.0f, 0.5f);
        input.baseColor = Color(1.0f, 1.0f, 1.0f, 0.25f);
        const Color top = shader->program().fragment(input);
        // Alpha is set to 1 before comparing because the shader's output carries the base colour's
        // alpha, not the ramp's. The next check expects 0.25, so the vertex alpha of 0.5 is not
        // multiplied in, which would give 0.125.
        EXPECT_EQ(Color(top.r, top.g, top.b, 1.0f), ramp->GetPixel(0, 2)) << "the first band (top row) " << name;
        EXPECT_FLOAT_EQ(top.a, 0.25f);
    }
}

}  // namespace
