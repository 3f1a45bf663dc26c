// Styles: the stylers' colours from a style (the inverted ones keep alpha),
// the button styler's respect for the button's style mask, the per-platform
// masks when a platform is listed twice, the grayscale material only with a
// shader, and the shipped styles.
#include <memory>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/styles/ButtonStyler.h"
#include "framework/meta/ui/styles/GraphicColorStyler.h"
#include "framework/meta/ui/styles/PlatformStyleMaskDictionary.h"
#include "framework/meta/ui/styles/PlatformUtility.h"
#include "framework/meta/ui/styles/TUIStyle.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"
#include "tests/framework/meta/ui/TUITestSupport.h"

namespace {

using Engine::Color32;
using Engine::RuntimePlatform;
using Tamsel::UI::ButtonStyler;
using Tamsel::UI::GraphicColorStyler;
using Tamsel::UI::PlatformStyleMaskDictionary;
using Tamsel::UI::PlatformStyleMaskPair;
using Tamsel::UI::TUIButton;
using Tamsel::UI::TUIStyleMask;
using Tamsel::UI::TUIStyleResource;

class StyleTest : public TUITesting::TUITest {
protected:
    // GoogleTest builds a new fixture object for each test, so colours set in one test do not
    // reach the next. The initializer runs before SetUp, so creating the style may not depend on
    // the types registered there.
    std::shared_ptr<TUIStyleResource> style = Engine::DataAsset::CreateInstance<TUIStyleResource>();
};

TEST_F(StyleTest, GraphicColorStylerPicksTheStylesColourAndInvertsWithoutAlpha) {
    // The alphas 40 and 128 are not extremes, so a styler that inverted alpha too would show: 40
    // would become 215.
    style->SetPrimaryColor({10, 20, 30, 40});
    style->SetNeutralColor({200, 100, 50, 128});
    style->SetTextColor({1, 2, 3, 255});
    using Type = GraphicColorStyler::ColorType;
    struct Case {
        Type type;
        Color32 expected;
    };
    // An inverted colour is 255 minus each channel with alpha kept: {10, 20, 30, 40} gives {245,
    // 235, 225, 40}. Default and a value outside the enum, such as 99, both fall back to the text
    // colour.
    const Case cases[] = {
        {Type::PrimaryInverted, {245, 235, 225, 40}},
        {Type::Primary, {10, 20, 30, 40}},
        {Type::Neutral, {200, 100, 50, 128}},
        {Type::NeutralInverted, {55, 155, 205, 128}},
        {Type::Text, {1, 2, 3, 255}},
        {Type::Default, {1, 2, 3, 255}},
        {Type::TextInverted, {254, 253, 252, 255}},
        {static_cast<Type>(99), {1, 2, 3, 255}},
    };
    Engine::GameObject* go = Engine::GameObject::Create("Graphic");
    auto* image = go->AddComponent<Engine::Image>();
    auto* styler = go->AddComponent<GraphicColorStyler>();
    styler->SetTarget(image);
    for (const Case& c : cases) {
        // The type is set before the style, so that when the style is applied the styler already
        // knows which colour to take.
        styler->SetColorType(c.type);
        styler->SetStyle(style);
        // The image holds its colour as floats; converting back to Color32 compares whole bytes
        // and leaves no rounding to allow for.
        EXPECT_EQ(Color32(image->color()), c.expected) << static_cast<int>(c.type);
    }
    // No style: the colour stays.
    styler->SetStyle(nullptr);
    // The last case in the loop left the text colour on the image, so that is the colour a null
    // style must not touch.
    EXPECT_EQ(Color32(image->color()), Color32(1, 2, 3, 255));
}

TEST_F(StyleTest, ButtonStylerColoursOnlyButtonsWhoseMaskTakesTheBackground) {
    // The two blocks differ, so a styler that mixed up background and text colours would fail.
    Engine::ColorBlock buttonColors;
    buttonColors.normalColor = {0.2f, 0.4f, 0.6f, 1.0f};
    Engine::ColorBlock textColors;
    textColors.normalColor = {0.9f, 0.8f, 0.7f, 1.0f};
    style->SetButtonColors(buttonColors);
    style->SetButtonTextColors(textColors);

    struct Case {
        TUIStyleMask mask;
        bool styled;
    };
    // Neither of the first two masks has the background bit. The text bit alone does not let even
    // the text colours in: the background bit decides for both blocks, as the two expectations
    // below share one flag.
    for (const Case c : {Case{TUIStyleMask::Text, false}, Case{TUIStyleMask::SoundEffects | TUIStyleMask::Text, false},
                         Case{TUIStyleMask::Background, true}, Case{TUIStyleMask::Default, true}}) {
        Engine::GameObject* go = Engine::GameObject::Create("Button");
        auto* button = go->AddComponent<TUIButton>();
        // The mask is set before the styler gets its style, because the button resolves its active
        // mask once and keeps the result.
        button->DefaultStyleMask = c.mask;
        // Read before styling, to show later that an unstyled button keeps exactly these colours
        // and not merely some others.
        const Engine::ColorBlock ownColors = button->BackgroundColors();
        auto* styler = go->AddComponent<ButtonStyler>();
        styler->SetStyle(style);
        EXPECT_EQ(button->BackgroundColors() == buttonColors, c.styled) << static_cast<int>(c.mask);
        EXPECT_EQ(button->ForegroundColors() == textColors, c.styled) << static_cast<int>(c.mask);
        if (!c.styled) {
            EXPECT_EQ(button->BackgroundColors(), ownColors);
        }
    }
}

TEST_F(StyleTest, TheButtonsPlatformMaskWinsOverItsDefault) {
    Engine::Application::setPlatform(RuntimePlatform::LinuxPlayer);  // counted as Android
    EXPECT_EQ(Tamsel::UI::PlatformUtility::GetTargetPlatform(), RuntimePlatform::Android);
    Engine::GameObject* go = Engine::GameObject::Create("Button");
    auto* button = go->AddComponent<TUIButton>();
    button->DefaultStyleMask = TUIStyleMask::Default;
    // The pairs are the stored form of the dictionary. OnAfterDeserialize has to follow an edit of
    // the list for lookups to see it.
    button->PlatformSpecificStyleMasks.StoredPairs().push_back(
        PlatformStyleMaskPair(RuntimePlatform::Android, TUIStyleMask::Text));
    button->PlatformSpecificStyleMasks.OnAfterDeserialize();
    // This first question settles the mask, so the list must be complete before it is asked.
    EXPECT_EQ(button->ActiveStyleMask(), TUIStyleMask::Text);
    // Resolved once: a later change of the list is not read again.
    button->PlatformSpecificStyleMasks.StoredPairs().clear();
    button->PlatformSpecificStyleMasks.OnAfterDeserialize();
    // Text stays although the list is now empty; resolving afresh would have given the button's
    // Default mask.
    EXPECT_EQ(button->ActiveStyleMask(), TUIStyleMask::Text);
}

TEST_F(StyleTest, APlatformListedTwiceGoesUnderItsValuePlusItsIndex) {
    // Android (1) at indexes 0 and 2, the iPhone (2) at index 1.
    const nlohmann::json document = nlohmann::json::parse(R"({"name": "Button", "components": [
        {"type": "Tamsel.UI.TUIButton", "fields": {"PlatformSpecificStyleMasks": {"KeyValuePairList": [
            {"_key": 1, "_value": "Background"}, {"_key": 2, "_value": "Text"}, {"_key": 1, "_value": "SoundEffects"}]}}}]})");
    // Building from a document sends the list through the same reading as real content, with
    // numbers as keys and names as masks.
    std::unique_ptr<Engine::GameObject> go = Engine::Content::BuildTemplate(document, "Button");
    ASSERT_NE(go, nullptr);
    const PlatformStyleMaskDictionary& masks = go->GetComponent<TUIButton>()->PlatformSpecificStyleMasks;
    // No pair is lost: the repeated platform is filed under another key instead of replacing the
    // first pair or being dropped.
    ASSERT_EQ(masks.Count(), 3);
    ASSERT_NE(masks.Find(RuntimePlatform::Android), nullptr);
    // The first listing keeps the platform's own key, so a lookup for Android gives Background and
    // not the later SoundEffects.
    EXPECT_EQ(*masks.Find(RuntimePlatform::Android), TUIStyleMask::Background);
    EXPECT_EQ(*masks.Find(RuntimePlatform::IPhonePlayer), TUIStyleMask::Text);
    // The second Android pair sits at index 2, so its key is 1 + 2 = 3. That key is free here, as
    // the iPhone pair uses 2.
    const auto androidPlusTwo = static_cast<RuntimePlatform>(static_cast<int>(RuntimePlatform::Android) + 2);
    ASSERT_NE(masks.Find(androidPlusTwo), nullptr);
    EXPECT_EQ(*masks.Find(androidPlusTwo), TUIStyleMask::SoundEffects);
}

TEST_F(StyleTest, OnlyAStyleWithAShaderHasAGrayscaleMaterial) {
    EXPECT_EQ(style->GrayscaleMaterial(), nullptr);
    // Without a shader this call has nothing to build from and leaves the material null.
    style->CreateMaterials();
    EXPECT_EQ(style->GrayscaleMaterial(), nullptr);
    TUIStyleResource::SetColor(nullptr, TUIStyleResource::GRAYSCALE_BASE_COLOR, {1, 2, 3, 4});  // no material: nothing

    // A shader with the base and outline colours but no highlight.
    Engine::Shader::Description description;
    description.name = "Tests/GrayscaleTint";
    for (const char* name : {"_GrayscaleBaseColor", "_GrayscaleOutlineColor"})
        description.properties.push_back({name, Engine::ShaderPropertyType::Color, {}, ""});
    style->GrayscaleShader = Engine::Shader::Register(description);
    // The arguments are base, highlight and outline: red is read back as the base and blue as the
    // outline below, while green goes to the highlight the shader does not have.
    style->SetGrayscaleColors(Tamsel::UI::GrayscaleColorBlock({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}));
    EXPECT_EQ(style->GrayscaleMaterial(), nullptr) << "setting the colours builds nothing";
    // Materials are built only by this call, so it must come after both the shader and the colours
    // are set.
    style->CreateMaterials();
    // The test keeps its own reference, so the material can still be asked about after the style
    // has let go of it.
    const std::shared_ptr<Engine::Material> material = style->GrayscaleMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "Grayscale");
    for (const char* keyword : {"USE_GRAYSCALE_COLORING", "USE_ENGINE_UI", "USE_VERTEX_COLORS"})
        EXPECT_TRUE(material->IsKeywordEnabled(keyword)) << keyword;
    EXPECT_EQ(Color32(material->GetColor("_GrayscaleBaseColor")), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(material->GetColor("_GrayscaleOutlineColor")), Color32(0, 0, 255, 255));
    EXPECT_FALSE(material->HasProperty("_GrayscaleHighlightColor")) << "a colour the shader lacks is skipped";
    style->DestroyMaterials();
    EXPECT_EQ(style->GrayscaleMaterial(), nullptr);
    // Destroying marks the material itself; this shared pointer keeps the object in memory but not
    // in use.
    EXPECT_TRUE(material->IsDestroyed());
}

TEST_F(StyleTest, TheShippedStylesLoadWithTheirOwnColours) {
    auto appStyle = Tamsel::UI::TUIStyle::Instance();
    ASSERT_NE(appStyle, nullptr);
    ASSERT_NE(appStyle->Style(), nullptr) << "UI/TUIStyle names the app-wide style";
    auto fallback = Engine::Content::LoadAsset<TUIStyleResource>("UI/Styles/DefaultStyle");
    ASSERT_NE(fallback, nullptr);
    // Different colours show that these are two separate assets and that the app-wide style did
    // not simply fall back to the default one.
    EXPECT_NE(appStyle->Style()->PrimaryColor(), fallback->PrimaryColor());
    EXPECT_NE(appStyle->Style()->PrimaryColor(), appStyle->Style()->TextColor()) << "a label on a button stays legible";
    // An empty text is found in every message, so this counts each entry logged above the plain
    // log level.
    EXPECT_EQ(ProblemsWith(""), 0u);
}

}  // namespace
