// The custom car's look: colour ramps per part, the pulse, decals with their
// tiling and offset, and the reverts.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/customization/CarCustomizationPalette.h"
#include "game/customization/CustomCarDecalDataItem.h"
#include "game/framework/ui/EliteUIButton.h"
#include "tests/game/customization/CustomizationTestSupport.h"

namespace {

using namespace CustomizationTesting;
using Tamsel::Racing::CarCustomizationPalette;

// Builds a custom car's look in code, changes its colours, pulse and decals, and reads the results
// back from the renderers' materials. Two things are followed throughout: what the materials show,
// and what the car stores as chosen. After a revert they differ on purpose, since the materials
// show the data's defaults while the store holds -1 or null for nothing chosen. The last two tests
// cover the palette that turns colour keys into ramps, and the tappable decal item.
class CustomVehicleVisualsTest : public CustomizationTest {};

TEST_F(CustomVehicleVisualsTest, BodyTakesBothRampsRimsAndWindowsOnlyTheFirst) {
    CustomVehicleVisuals* car = MakeVisuals(Data());
    // The second ramp of rims and windows gets a value used nowhere else in the test, so a stray
    // write to it would show.
    for (Engine::Renderer* part : {car->_rimRenderers[0].get(), car->_windowRenderers[0].get()})
        part->material()->SetFloat(CustomVehicleVisuals::ColorRampAltValue, 0.25f);
    car->UpdatePrimaryColors(0.7f);
    car->UpdateRimColors(0.7f);
    car->UpdateWindowColors(0.9f);
    for (const auto& body : car->_primaryRenderers) {
        EXPECT_FLOAT_EQ(Ramp(body.get()), 0.7f);
        EXPECT_FLOAT_EQ(Ramp(body.get(), CustomVehicleVisuals::ColorRampAltValue), 0.7f);
    }
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get()), 0.7f);
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get(), CustomVehicleVisuals::ColorRampAltValue), 0.25f);
    EXPECT_FLOAT_EQ(Ramp(car->_windowRenderers[0].get()), 0.9f);
    EXPECT_FLOAT_EQ(Ramp(car->_windowRenderers[0].get(), CustomVehicleVisuals::ColorRampAltValue), 0.25f);
    EXPECT_FLOAT_EQ(car->PrimaryColor(), 0.7f);
    EXPECT_FLOAT_EQ(car->RimColor(), 0.7f);
    // Each part wrote its own copy of the material.
    EXPECT_NE(car->_primaryRenderers[0]->material(), car->_primaryRenderers[1]->material());
}

TEST_F(CustomVehicleVisualsTest, RevertsShowTheDataDefaultsAndStoreMinusOne) {
    CustomVehicleVisuals* car = MakeVisuals(Data());
    // 0.9 is none of the defaults (0.7, 0.62 and 0.56), so each revert has to make a visible
    // change.
    car->UpdatePrimaryColors(0.9f);
    car->UpdateWindowColors(0.9f);
    car->UpdateRimColors(0.9f);
    car->RevertPrimaryColors();
    car->RevertWindowColors();
    car->RevertRimColors();
    EXPECT_FLOAT_EQ(Ramp(car->_primaryRenderers[0].get()), 0.7f);
    EXPECT_FLOAT_EQ(Ramp(car->_primaryRenderers[0].get(), CustomVehicleVisuals::ColorRampAltValue), 0.7f);
    EXPECT_FLOAT_EQ(Ramp(car->_windowRenderers[0].get()), 0.62f);
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get()), 0.56f);
    // The stored value is a marker, not a ramp, and must never reach a material. It is compared
    // exactly because it is assigned, not calculated.
    EXPECT_EQ(car->PrimaryColor(), -1.0f);
    EXPECT_EQ(car->WindowColor(), -1.0f);
    EXPECT_EQ(car->RimColor(), -1.0f);
}

TEST_F(CustomVehicleVisualsTest, SecondaryColoursWithoutAChosenBodyColourKeepTheDefaultBody) {
    CustomVehicleVisuals* car = MakeVisuals(Data());
    car->RevertPrimaryColors();  // no body colour chosen: -1 stored
    car->UpdateSecondaryColors(0.3f);
    EXPECT_FLOAT_EQ(Ramp(car->_primaryRenderers[0].get()), 0.7f) << "the data's default, not -1";
    // On the body the first ramp carries the primary colour and the second the secondary one, so
    // only this one moves to 0.3.
    EXPECT_FLOAT_EQ(Ramp(car->_primaryRenderers[0].get(), CustomVehicleVisuals::ColorRampAltValue), 0.3f);
    // Reverting the secondary colour makes the second ramp follow the body again: 0.7 here, where
    // the default is showing, and 0.9 further down, where a colour was chosen.
    car->RevertSecondaryColors();
    EXPECT_FLOAT_EQ(Ramp(car->_primaryRenderers[0].get()), 0.7f);
    EXPECT_FLOAT_EQ(Ramp(car->_primaryRenderers[0].get(), CustomVehicleVisuals::ColorRampAltValue), 0.7f);
    EXPECT_EQ(car->PrimaryColor(), -1.0f) << "still none chosen";

    // The primary colour has to be set first, because it writes both ramps and would wipe out a
    // secondary colour set before it.
    car->UpdatePrimaryColors(0.9f);
    car->UpdateSecondaryColors(0.3f);
    EXPECT_FLOAT_EQ(Ramp(car->_primaryRenderers[0].get()), 0.9f) << "a chosen body colour stays";
    car->RevertSecondaryColors();
    EXPECT_FLOAT_EQ(Ramp(car->_primaryRenderers[0].get(), CustomVehicleVisuals::ColorRampAltValue), 0.9f);
}

TEST_F(CustomVehicleVisualsTest, PulseStartsAndEndsOnItsPartOnly) {
    CustomVehicleVisuals* car = MakeVisuals(Data());
    car->StartRimPulse();
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseSpeed), 4.25f);
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseLevel), 0.5f);
    // `Ramp` reads any float property by name. The windows share the shader but have their own
    // material, so the rims' pulse must leave theirs at 0.
    EXPECT_FLOAT_EQ(Ramp(car->_windowRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseSpeed), 0.0f);
    // Ending the pulse clears both speed and level; the ramp colours are separate properties.
    car->EndRimPulse();
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseSpeed), 0.0f);
    EXPECT_FLOAT_EQ(Ramp(car->_rimRenderers[0].get(), CustomVehicleVisuals::s_emissionPulseLevel), 0.0f);
}

TEST_F(CustomVehicleVisualsTest, DecalsTakeTheirEntrysTilingAndPartsAndRevert) {
    auto data = Data();
    auto flames = Texture("Flames");
    auto stripes = Texture("Stripes");
    data->DefaultSideDecalTexture = Texture("SideBlank");
    data->DefaultTopDecalTexture = Texture("TopBlank");
    TextureData side;
    side.Texture = flames;
    side.UseSideDecals = true;
    side.SideModifiersData.Tiling = {2.0f, 1.0f};
    side.SideModifiersData.Offset = {0.25f, 0.0f};
    // This entry switches on the roof only. A top decal can cover roof and hood, so the hood's
    // flag is left alone to show that each part follows its own flag.
    TextureData roofOnly;
    roofOnly.Texture = stripes;
    roofOnly.UseRoofDecals = true;
    roofOnly.RoofModifiersData.Tiling = {1.0f, 3.0f};
    data->DecalData = {side, roofOnly};
    CustomVehicleVisuals* car = MakeVisuals(data);
    // All three parts start disabled, so an enabled renderer later on can only be the work of a
    // decal update.
    for (const auto* parts : {&car->_sideDecalRenderers, &car->_roofDecalRenderer, &car->_hoodDecalRenderer})
        (*parts)[0]->setEnabled(false);

    car->UpdateSideDecalTexture(flames);
    // The material is held across the revert, which shows that the same instance is written again
    // rather than replaced by a new one.
    const auto sideMaterial = car->_sideDecalRenderers[0]->material();
    EXPECT_EQ(sideMaterial->mainTexture(), flames);
    EXPECT_EQ(sideMaterial->mainTextureScale(), Engine::Vector2(2.0f, 1.0f));
    EXPECT_EQ(sideMaterial->mainTextureOffset(), Engine::Vector2(0.25f, 0.0f));
    EXPECT_TRUE(car->_sideDecalRenderers[0]->enabled());

    car->UpdateTopDecalTexture(stripes);
    EXPECT_EQ(car->_roofDecalRenderer[0]->material()->mainTextureScale(), Engine::Vector2(1.0f, 3.0f));
    EXPECT_TRUE(car->_roofDecalRenderer[0]->enabled());
    EXPECT_FALSE(car->_hoodDecalRenderer[0]->enabled());

    car->RevertSideDecalTexture();
    car->RevertTopDecalTexture();
    // A revert puts back the default texture and a tiling of 1 by 1, then hides the part. Without
    // the reset, the entry's 2 by 1 tiling would stay on the material.
    EXPECT_EQ(sideMaterial->mainTexture(), data->DefaultSideDecalTexture);
    EXPECT_EQ(sideMaterial->mainTextureScale(), Engine::Vector2(1.0f, 1.0f));
    EXPECT_FALSE(car->_sideDecalRenderers[0]->enabled());
    EXPECT_FALSE(car->_roofDecalRenderer[0]->enabled());
    // The getters tell what was chosen, so after a revert they give null and not the default
    // texture that the material now holds.
    EXPECT_EQ(car->SideDecalTexture(), nullptr);
    EXPECT_EQ(car->TopDecalTexture(), nullptr);
}

TEST_F(CustomVehicleVisualsTest, ADecalWithoutAnEntryChangesNothingAndIsNoLongerChosenOnceReverted) {
    CustomVehicleVisuals* car = MakeVisuals(Data());
    car->_sideDecalRenderers[0]->setEnabled(false);
    auto unknown = Texture("Unknown");
    car->UpdateSideDecalTexture(unknown);
    // The choice is stored even though the data has no entry for this texture, while the renderer
    // stays as it was. Choice and look can therefore disagree until the revert clears the store.
    EXPECT_EQ(car->SideDecalTexture(), unknown);
    EXPECT_FALSE(car->_sideDecalRenderers[0]->enabled());
    car->RevertSideDecalTexture();
    // The saved file must not name a decal the car does not show.
    EXPECT_EQ(car->SideDecalTexture(), nullptr);
    car->UpdateTopDecalTexture(unknown);
    car->RevertTopDecalTexture();
    EXPECT_EQ(car->TopDecalTexture(), nullptr);
}

TEST_F(CustomVehicleVisualsTest, PaletteEndsAndShaderColours) {
    // Keys are six hex digits, red, green and blue, and the values are positions on the colour
    // ramp. The exact comparisons below fit because the table's values are constants.
    const auto& palette = CarCustomizationPalette::ColorToRamp();
    EXPECT_EQ(palette.size(), 26u);
    EXPECT_EQ(palette.at("00B9FF"), 0.5f);
    EXPECT_EQ(palette.at("FFFFFF"), 1.0f);
    EXPECT_EQ(palette.at("0084D0"), 0.52f);
    EXPECT_EQ(palette.at("FF7800"), 0.70f);
    // Every ramp maps back to its own colour.
    for (const auto& [key, ramp] : palette) {
        // A key and its ramp reach a colour by two separate functions. A palette entry added or
        // moved has to agree in both, or the car would show another colour than the one tapped.
        const Engine::Color expected = CarCustomizationPalette::KeyToColor(key);
        const Engine::Color actual = CarCustomizationPalette::RampToColor(ramp);
        EXPECT_FLOAT_EQ(actual.r, expected.r) << key;
        EXPECT_FLOAT_EQ(actual.g, expected.g) << key;
        EXPECT_FLOAT_EQ(actual.b, expected.b) << key;
    }
}

TEST_F(CustomVehicleVisualsTest, DecalItemShowsItsLooksAndTellsTheStepOnATapWithoutASound) {
    Engine::GameObject* root = Engine::GameObject::Create("Decal");
    auto* item = root->AddComponent<Tamsel::CustomCarDecalDataItem>();
    item->_button =
        Engine::GameObject::Create("Button", root->transform())->AddComponent<Tamsel::Racing::EliteUIButton>();
    item->_renderer = Engine::GameObject::Create("Sprite", root->transform())->AddComponent<Engine::SpriteRenderer>();
    auto selectedTexture = Texture("Flames");
    // The two looks use different textures on purpose: the item must report the selected sprite's
    // texture as its decal, never the one named FlamesOff.
    item->_spriteSelected =
        Engine::Sprite::Create(selectedTexture, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
    item->_spriteUnselected =
        Engine::Sprite::Create(Texture("FlamesOff"), Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
    // The button, renderer and both sprites have to be in place first, since this call puts the
    // unselected look and its scale of 45 on the renderer.
    item->Initialize();
    EXPECT_EQ(item->_renderer->sprite(), item->_spriteUnselected);
    EXPECT_FLOAT_EQ(item->_renderer->transform()->localScale().x, 45.0f);
    Tamsel::CustomCarDecalDataItem* tapped = nullptr;
    item->OnTapped().Add(Tamsel::Delegate<void(Tamsel::CustomCarDecalDataItem*)>(
        &tapped, [&tapped](Tamsel::CustomCarDecalDataItem* i) { tapped = i; }));
    // Firing the button's response directly stands for a tap; the item passes it on with itself as
    // the argument.
    item->_button->ButtonFiredResponse.Invoke();
    EXPECT_EQ(tapped, item);
    EXPECT_EQ(item->DecalTexture(), selectedTexture);
    item->Select();
    // Selecting enlarges the sprite from 45 to 55.
    EXPECT_FLOAT_EQ(item->_renderer->transform()->localScale().x, 55.0f);
    item->CleanUp();
    // Cleared so that the old tap cannot be mistaken for a new one: after the clean-up, firing the
    // button must no longer reach the listener.
    tapped = nullptr;
    item->_button->ButtonFiredResponse.Invoke();
    EXPECT_EQ(tapped, nullptr);
}

}  // namespace
