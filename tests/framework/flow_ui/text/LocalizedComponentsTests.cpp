// The localised text, font and sprite components against a table service
// in code: texts and their defaults, the locale's font with its scale and
// offset (re-applied at every switch, never compounding), and the sprite's
// candidate names with its single subscription.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "framework/content/localization/XmlContentProvider.h"
#include "framework/flow_ui/sprites/SpriteTypes.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/LocalizedFontText.h"
#include "framework/flow_ui/text/LocalizedSprite.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "tests/framework/flow_ui/text/TextTestSupport.h"

using Engine::GameObject;
using Engine::Vector3;
using Tamsel::Localization::Locale;
using Tamsel::Localization::LocalizedFont;
using Tamsel::UI::Components::LocalizedFontText;
using Tamsel::UI::Components::LocalizedSprite;
using Tamsel::UI::Components::Text::LocalizedText;

namespace {

// Sizes are products of float scales, such as 0.4 x 0.5, so they are compared within this
// tolerance rather than for exact equality.
constexpr float kLocalizedNear = 1e-4f;

class LocalizedComponentsTest : public TextComponentTesting::TextComponentTest {};

/// A sprite that records the names it is switched to.
class RecordingLocalizedTestSprite : public Tamsel::Sprites::TamselSprite {
public:
    // Holds every requested name in call order, repeats included, so a test can check both which
    // name came last and how many switches happened.
    std::vector<std::string> Switched;
    void SwitchSprite(std::string_view name) override {
        // Recorded before the base class runs, so a name the atlas lacks is still listed. The base
        // call then performs the real switch.
        Switched.emplace_back(name);
        TamselSprite::SwitchSprite(name);
    }
};

}  // namespace

TEST_F(LocalizedComponentsTest, ALocalizedTextShowsItsKeysTextOrTheDefaultText) {
    // SELF has its own key as text and EMPTY has an empty text. Both count as having no text, just
    // like a key the table lacks, so three of the four cases end at the default.
    UseLocalization("en", {{"PLAY", "Play"}, {"SELF", "SELF"}, {"EMPTY", ""}});
    struct Case {
        const char* key;
        const char* shown;
    } cases[] = {{"PLAY", "Play"}, {"MISSING", "Default"}, {"SELF", "Default"}, {"EMPTY", "Default"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        GameObject* object = MakeTextObject("Label", "", {1000, 100, 1});
        auto* text = object->AddComponent<LocalizedText>();
        text->DefaultText = "Default";
        text->LocalizedKey = c.key;
        Frame();
        EXPECT_EQ(object->GetComponent<Engine::TextMesh>()->text(), c.shown);
        Engine::Object::DestroyImmediate(object);
    }
    // PLAY did have a text in the loop above, so seeing the default now shows that the lookup
    // depends on the service being present. CurrentText() is read straight after SetKey, without a
    // frame in between.
    Tamsel::Core::CoreServices::Remove<Tamsel::Localization::ILocalizationService>();
    GameObject* object = MakeTextObject("Label", "", {1000, 100, 1});
    auto* text = object->AddComponent<LocalizedText>();
    text->DefaultText = "Offline";
    text->SetKey("PLAY");
    EXPECT_EQ(text->CurrentText(), "Offline") << "without a service the key counts as having no text";
}

TEST_F(LocalizedComponentsTest, TheLocalesFontComesWithItsScaleAndOffsetAndSwitchesNeverCompound) {
    auto service = UseLocalization("en", {{"TITLE", "Race"}});
    auto fallback = Engine::Font::Load("Fonts/DroidSansFallback");
    ASSERT_TRUE(fallback);
    LocalizedFont japanese;
    japanese.Font = fallback;
    japanese.Offset = {0, 2, 0};
    japanese.Scale = 0.5f;
    // The record covers only ja. For en there is no matching record, which is the case where the
    // component has to return to the authored font, sizes and position.
    japanese.Locales = {*Locale::Parse("ja")};
    service->Fonts = {japanese};

    GameObject* object = MakeTextObject("Title", "", {1000, 100, 1});
    // A position other than zero shows that the offset is added and does not replace the position:
    // (1, 1, 0) + (0, 2, 0) gives (1, 3, 0).
    object->transform()->setLocalPosition({1, 1, 0});
    auto* mesh = object->GetComponent<Engine::TextMesh>();
    // The size, the minimum and the position are set before LocalizedFontText is added, because
    // these are the authored values it must scale from and later restore.
    mesh->setCharacterSize(2.0f);
    const auto initialFont = mesh->font();
    auto* text = object->AddComponent<LocalizedText>();
    text->LocalizedKey = "TITLE";
    text->CharacterSizeMin = 0.4f;
    object->AddComponent<LocalizedFontText>();
    Frame();
    ASSERT_EQ(mesh->text(), "Race");

    // Captures by reference and reads the live objects at each call, so the same check serves
    // after every switch. DefaultCharacterSize() must follow the mesh's size, otherwise the text
    // would fit itself from a stale starting size.
    auto expect = [&](const char* what, const Engine::Font* font, float size, float minimum, Vector3 position) {
        SCOPED_TRACE(what);
        EXPECT_EQ(mesh->font().get(), font);
        EXPECT_NEAR(mesh->characterSize(), size, kLocalizedNear);
        EXPECT_NEAR(text->CharacterSizeMin, minimum, kLocalizedNear);
        EXPECT_NEAR(text->DefaultCharacterSize(), size, kLocalizedNear);
        EXPECT_EQ(object->transform()->localPosition(), position);
    };
    expect("en: authored", initialFont.get(), 2.0f, 0.4f, {1, 1, 0});
    // With scale 0.5 the size goes from 2.0 to 1.0 and the minimum from 0.4 to 0.2, while y rises
    // from 1 to 3.
    service->SetLocale(*Locale::Parse("ja"));
    expect("ja: scaled and moved", fallback.get(), 1.0f, 0.2f, {1, 3, 0});
    auto* renderer = object->GetComponent<Engine::Renderer>();
    EXPECT_EQ(renderer->material()->mainTexture(), fallback->material()->mainTexture())
        << "the text's own material draws the new font's atlas";
    // Setting the same locale again must start from the authored values. Working from the current
    // ones would give size 0.5, minimum 0.1 and y 5.
    service->SetLocale(*Locale::Parse("ja"));
    expect("ja again: not compounded", fallback.get(), 1.0f, 0.2f, {1, 3, 0});
    service->SetLocale(*Locale::Parse("en"));
    expect("en: back to the authored sizes", initialFont.get(), 2.0f, 0.4f, {1, 1, 0});
    EXPECT_EQ(mesh->text(), "Race") << "the localised text is shown again after each switch";
    EXPECT_EQ(renderer->material()->mainTexture(), initialFont->material()->mainTexture());
}

TEST_F(LocalizedComponentsTest, AFontRecordOfTheInitialFontDoesNotMoveTheText) {
    auto service = UseLocalization("fr");
    GameObject* object = MakeTextObject("Caption", "Bonjour");
    LocalizedFont same;
    // The record matches the locale but names the font the mesh already has, so its offset must be
    // ignored. If it were applied, the caption would land at (7, 5, 5).
    same.Font = object->GetComponent<Engine::TextMesh>()->font();
    same.Offset = {5, 5, 5};
    same.Locales = {*Locale::Parse("fr")};
    service->Fonts = {same};
    object->transform()->setLocalPosition({2, 0, 0});
    object->AddComponent<LocalizedFontText>();
    EXPECT_EQ(object->transform()->localPosition(), (Vector3{2, 0, 0}));
}

TEST_F(LocalizedComponentsTest, ALocalizedSpriteTriesTheOldStyleIdThenTheLocaleIdThenTheFallback) {
    // The atlas below is built from a document that names its type, so the sprite types have to be
    // registered before BuildAsset can resolve that name.
    Tamsel::Sprites::RegisterSpriteTypes();
    auto atlasWith = [](std::vector<std::string> names) {
        const nlohmann::json document = {{"type", "Tamsel.Sprites.TamselSpriteAtlasData"},
                                         {"fields", {{"_sprites", names}}}};
        return std::dynamic_pointer_cast<Tamsel::Sprites::TamselSpriteAtlasData>(
            Engine::Content::BuildAsset(document, "TestAtlas", nullptr));
    };
    // The first four cases take away one candidate at a time: Logo_FR_CA wins over Logo_fr-CA,
    // which wins over Logo_EN, and with none of them present the last candidate is still asked
    // for. The last two cover locales whose old-style id is not simply the upper-cased locale id:
    // zh-Hans-CN gives ZH and es-419 gives ES_LA.
    struct Case {
        const char* locale;
        std::vector<std::string> atlas;
        std::string chosen;
    } cases[] = {
        {"fr-CA", {"Logo_FR_CA", "Logo_fr-CA", "Logo_EN"}, "Logo_FR_CA"},
        {"fr-CA", {"Logo_fr-CA", "Logo_EN"}, "Logo_fr-CA"},
        {"fr-CA", {"Logo_EN"}, "Logo_EN"},
        {"fr-CA", {"Other"}, "Logo_EN"},
        {"zh-Hans-CN", {"Logo_ZH"}, "Logo_ZH"},
        {"es-419", {"Logo_ES_LA"}, "Logo_ES_LA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        UseLocalization(c.locale);
        GameObject* object = GameObject::Create("Logo");
        // The object stays inactive while the atlas and the fallback language are set, so the
        // components become active with both already in place.
        object->SetActive(false);
        auto* sprite = object->AddComponent<RecordingLocalizedTestSprite>();
        sprite->SetAtlasData(atlasWith(c.atlas));
        auto* localized = object->AddComponent<LocalizedSprite>();
        localized->SetFallbackLanguage("EN");
        object->SetActive(true);
        localized->Localize(std::string("Logo_"));
        // Must be an ASSERT, since calling back() on an empty vector in the next check would be
        // undefined behaviour.
        ASSERT_FALSE(sprite->Switched.empty());
        EXPECT_EQ(sprite->Switched.back(), c.chosen) << "the last candidate, also when the atlas lacks it";
        EXPECT_EQ(localized->SpriteBaseName(), "Logo_");
        Engine::Object::DestroyImmediate(object);
    }
}

TEST_F(LocalizedComponentsTest, ALocalizedSpriteFollowsEachLocaleChangeOnceUntilItIsDestroyed) {
    auto service = UseLocalization("en");
    GameObject* object = GameObject::Create("Banner");
    object->SetActive(false);
    auto* sprite = object->AddComponent<RecordingLocalizedTestSprite>();
    auto* localized = object->AddComponent<LocalizedSprite>();
    object->SetActive(true);
    localized->Localize(std::string("Banner_"));
    // The whole list is compared, not just its last entry, so a second subscription would show up
    // as a repeated name after the next locale change.
    EXPECT_EQ(sprite->Switched, (std::vector<std::string>{"Banner_EN"})) << "without an atlas the old-style name";
    service->SetLocale(*Locale::Parse("ja"));
    EXPECT_EQ(sprite->Switched, (std::vector<std::string>{"Banner_EN", "Banner_JA"})) << "one switch per change";
    // From here on sprite and localized point to destroyed components and must not be read. The
    // next locale change only checks that no subscription is left that would call into them.
    Engine::Object::DestroyImmediate(object);
    EXPECT_NO_THROW(service->SetLocale(*Locale::Parse("fr")));
    // GetLocalizedName is static, so it can be checked after the object is gone. The service has
    // to be removed first for the base name to come back unchanged.
    Tamsel::Core::CoreServices::Remove<Tamsel::Localization::ILocalizationService>();
    EXPECT_EQ(LocalizedSprite::GetLocalizedName("Banner_", true), "Banner_") << "no service: the base name";
}
