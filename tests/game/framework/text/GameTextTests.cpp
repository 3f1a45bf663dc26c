// The game's text components: key builders and car names (against the
// shipped tables and the car progression data), shadows, capitals, the
// mesh-library text, the unsupported-language swapper, the timeline colours
// and the underline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/text/MeshText.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/text/LocalizationUtility.h"
#include "game/framework/text/LocalizedTextAllCaps.h"
#include "game/framework/text/LocalizedTextShadows.h"
#include "game/framework/text/LocalizedTextTimeline.h"
#include "game/framework/text/MeshTextLocalizedText.h"
#include "game/framework/text/UnderlineText.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/framework/text/VehiclesUtility.h"
#include "tests/framework/flow_ui/text/TextTestSupport.h"

using Engine::GameObject;
using Engine::Vector3;
using Tamsel::Racing::GameEnums;
using Tamsel::Racing::LocalizationUtility;
using Tamsel::Racing::VehiclesUtility;

namespace {

// Tolerance for sizes and positions that are worked out from measured text widths, where float
// rounding rules out exact equality.
constexpr float kGameTextNear = 1e-3f;

// Adds two helpers to the text component fixture: one reads ids from shipped data, the other
// builds a fully wired language swapper.
class GameTextTest : public TextComponentTesting::TextComponentTest {
protected:
    /// The ids ("m_ID") of the data assets in a shipped resources folder.
    static std::vector<std::string> ShippedIds(const std::string& folder) {
        std::vector<std::string> ids;
        // The iteration order is unspecified and subfolders are not entered, so callers may treat
        // the result only as an unordered set of ids. A folder that does not exist throws and
        // fails the test.
        for (const auto& entry : std::filesystem::directory_iterator(EngineTesting::ResourcesDir() + "/" + folder)) {
            std::ifstream in(entry.path());
            // A file that is not valid JSON, or one without a text under fields and m_ID, throws
            // here, so a damaged asset fails the test instead of being skipped.
            ids.push_back(nlohmann::json::parse(in)["fields"]["m_ID"].get<std::string>());
        }
        return ids;
    }

    /// A swapper over a mesh text and a localised 3D text, started.
    Tamsel::Racing::UnsupportedLanguagesSwapper* MakeSwapper(const std::string& key) {
        GameObject* root = GameObject::Create("Name");
        // The root stays inactive until every reference below is filled in, so activation and the
        // frame after it meet a complete swapper. A new field that the swapper needs at its start
        // belongs before the SetActive(true) call.
        root->SetActive(false);
        GameObject* meshTextObject = GameObject::Create("MeshText", root->transform());
        auto* meshText = meshTextObject->AddComponent<Engine::MeshText>();
        GameObject* textObject = MakeTextObject("TextMesh", "", {1000, 100, 1}, root->transform());
        auto* localized = textObject->AddComponent<Tamsel::UI::Components::Text::LocalizedText>();
        auto* swapper = root->AddComponent<Tamsel::Racing::UnsupportedLanguagesSwapper>();
        swapper->m_MeshTextObject = meshTextObject;
        swapper->m_TextMeshObject = textObject;
        swapper->m_MeshText = meshText;
        swapper->m_TextMesh = localized;
        swapper->m_LocalizedKey = key;
        root->SetActive(true);
        // One frame lets the swapper start and choose its text, so tests can check the result as
        // soon as they get the pointer.
        Frame();
        return swapper;
    }
};

}  // namespace

TEST_F(GameTextTest, KeyBuildersWriteIdsInConstantCase) {
    std::string name, desc;
    LocalizationUtility::SetTrackLocalizationKeys("2x2_Corkscrew", name, desc);
    // A break goes between digits and letters as well as at an existing underscore, which is not
    // doubled: 2x2_Corkscrew splits into 2, X, 2 and CORKSCREW.
    EXPECT_EQ(name, "ITEM_NAME_2_X_2_CORKSCREW");
    EXPECT_EQ(desc, "ITEM_DESC_2_X_2_CORKSCREW");
    // Car ids are enum values whose enumerator name is split at capitals and digits, so Corvane3
    // gives CORVANE_3 and PelmaroGildmark gives PELMARO_GILDMARK. Renaming an enumerator therefore
    // changes the key that is looked up.
    EXPECT_EQ(LocalizationUtility::GetLocalizationKey(static_cast<int>(GameEnums::eVehicleID::Corvane3)),
              "CAR_NAME_CORVANE_3");
    LocalizationUtility::SetVehicleKeys(static_cast<int>(GameEnums::eVehicleID::PelmaroGildmark), name, desc);
    EXPECT_EQ(name, "CAR_NAME_PELMARO_GILDMARK");
    EXPECT_EQ(desc, "CAR_DESC_PELMARO_GILDMARK");
    EXPECT_EQ(LocalizationUtility::GetLocalizationKey(999), "CAR_NAME_999") << "an unnamed id by its number";
    EXPECT_EQ(VehiclesUtility::GetNumUniqueCars(), 21);
}

TEST_F(GameTextTest, ACarsNameIsItsModelsTextAndItsSkinsText) {
    std::string skin;
    const int id = static_cast<int>(GameEnums::eVehicleID::Corvane3Red);
    // A skinned car yields two keys: Corvane3Red gives the model key ending in BASE as the return
    // value, and its own key through the skin argument.
    EXPECT_EQ(VehiclesUtility::GetLocalizedVehicleName(id, skin), "CAR_NAME_CORVANE_3_BASE") << "no service: the keys";
    EXPECT_EQ(skin, "CAR_NAME_CORVANE_3_RED");
    UseLocalization("en", {{"CAR_NAME_CORVANE_3_BASE", "Corvane 3"}});
    EXPECT_EQ(VehiclesUtility::GetLocalizedVehicleName(id, skin), "Corvane 3");
    // The argument still held the skin's key from the first call, so this also shows that a
    // missing skin text overwrites the old value with an empty one.
    EXPECT_EQ(skin, "") << "a skin without text";
    UseLocalization("en");
    // Without a service the caller gets the key, but with a service that lacks the model's text it
    // gets no value at all. Callers must handle both.
    EXPECT_EQ(VehiclesUtility::GetLocalizedVehicleName(id, skin), std::nullopt) << "a model without text";
}

TEST_F(GameTextTest, TheShippedTablesNameEveryCarAndTrackPieceOfTheProgressionData) {
    const auto cars = ShippedIds("CarProgression/DataAssets/Vehicles");
    const auto tracks = ShippedIds("DataAssets/Rewards/Tracks");
    // With an empty list the car loop below would check nothing and still pass.
    ASSERT_FALSE(cars.empty());
    for (const char* locale : {"en", "fr", "ru", "ja", "zh-Hans"}) {
        SCOPED_TRACE(locale);
        auto service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        service->ReadsTables = true;
        service->SetLocale(*Tamsel::Localization::Locale::Parse(locale));
        // Each locale gets a new service that replaces the previous one, so no text from an
        // earlier locale can hide a gap in the current table.
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
        for (const auto& car : cars) {
            SCOPED_TRACE(car);
            const auto id = Engine::EnumFromName<GameEnums::eVehicleID>(car);
            // The id is dereferenced below, so a car in the data without a matching enumerator has
            // to stop the test here.
            ASSERT_TRUE(id);
            std::string skin, name, desc;
            const auto model = VehiclesUtility::GetLocalizedVehicleName(static_cast<int>(*id), skin);
            EXPECT_TRUE(model && !model->empty());
            EXPECT_FALSE(skin.empty());
            LocalizationUtility::SetVehicleKeys(static_cast<int>(*id), name, desc);
            // An empty fallback is passed so that a key without an entry comes back empty and
            // fails the check.
            EXPECT_NE(service->GetText(name, ""), "");
            EXPECT_NE(service->GetText(desc, ""), "");
        }
        for (const auto& track : tracks) {
            SCOPED_TRACE(track);
            std::string name, desc;
            LocalizationUtility::SetTrackLocalizationKeys(track, name, desc);
            EXPECT_NE(service->GetText(name, ""), "");
            EXPECT_NE(service->GetText(desc, ""), "");
        }
    }
}

TEST_F(GameTextTest, ShadowsCopyTheTextAndKeepTheirDistanceInProportion) {
    GameObject* probe = MakeTextObject("Probe", "Winner");
    // The probe measures how wide the word is at its normal size. The title's box is then made
    // half that width, which forces the text to shrink to exactly half.
    const float natural = TextComponentTesting::WorldWidthOf(probe->GetComponent<Engine::TextMesh>(), "Winner");
    Engine::Object::DestroyImmediate(probe);
    GameObject* object = MakeTextObject("Title", "", {natural / 2, 100, 1});
    object->SetActive(false);
    GameObject* shadowObject = MakeTextObject("Shadow", "", {}, object->transform());
    auto* shadows = object->AddComponent<Tamsel::Racing::LocalizedTextShadows>();
    shadows->m_ShadowTexts = {{shadowObject->GetComponent<Engine::TextMesh>(), {2, -2, 0}}};
    object->SetActive(true);
    shadows->UpdateText("Winner");
    auto* shadow = shadowObject->GetComponent<Engine::TextMesh>();
    EXPECT_EQ(shadow->text(), "Winner");
    EXPECT_NEAR(shadow->characterSize(), 0.5f, kGameTextNear);
    // The configured offset of (2, -2) shrinks with the text: at a character size of 0.5 it
    // becomes (1, -1). Unscaled, the shadow would sit too far from small text.
    const Vector3 at = shadowObject->transform()->localPosition();
    EXPECT_NEAR(at.x, 1.0f, kGameTextNear);
    EXPECT_NEAR(at.y, -1.0f, kGameTextNear);

    shadows->SetShadowColor(0, {0, 0, 1, 1});
    // Setting the alpha replaces only the fourth component, so the blue set just before stays and
    // its alpha goes from 1 to 0.5.
    shadows->SetShadowAlpha(0, 0.5f);
    EXPECT_EQ(shadow->color(), (Engine::Color{0, 0, 1, 0.5f}));
    // The list holds one shadow, so 1 is the first index past its end and -1 lies before its
    // start.
    shadows->SetShadowColor(1, {1, 0, 0, 1});
    shadows->SetShadowColor(-1, {1, 0, 0, 1});
    EXPECT_EQ(shadow->color(), (Engine::Color{0, 0, 1, 0.5f})) << "indices outside the list change nothing";
}

TEST_F(GameTextTest, AllCapsPutsTheSymbolsAroundTheTextButNotAroundTheDefault) {
    UseLocalization("ru", {{"WIN", "\xD0\xBF\xD0\xBE\xD0\xB1\xD0\xB5\xD0\xB4\xD0\xB0"}});  // победа
    auto make = [this](const std::string& key) {
        GameObject* object = MakeTextObject("Caps", "", {1000, 100, 1});
        auto* caps = object->AddComponent<Tamsel::Racing::Utilities::LocalizedTextAllCaps>();
        caps->m_PreTextSymbols = "- ";
        caps->m_PostTextSymbols = " -";
        // The literal is split because a hex escape takes in every hex digit that follows. Joined
        // up, the letter e would become part of the escape.
        caps->DefaultText =
            "stra\xC3\x9F"
            "e";
        caps->LocalizedKey = key;
        Frame();
        return object->GetComponent<Engine::TextMesh>()->text();
    };
    // Capitals must work on whole UTF-8 characters and not on single bytes, since each Cyrillic
    // letter here takes two.
    EXPECT_EQ(make("WIN"), "- \xD0\x9F\xD0\x9E\xD0\x91\xD0\x95\xD0\x94\xD0\x90 -");
    // The key has no text, so the default is shown, in capitals but without the symbols. The sharp
    // s turns into two letters, so the result may be longer than its source.
    EXPECT_EQ(make("NONE"), "STRASSE");
}

TEST_F(GameTextTest, AMeshTextShowsItsKeysTextOrTheKey) {
    UseLocalization("en", {{"ZONE", "Challenge Zone"}});
    GameObject* object = GameObject::Create("Zone");
    auto* text = object->AddComponent<Engine::MeshText>();
    auto* localized = object->AddComponent<Tamsel::Racing::MeshTextLocalizedText>();
    localized->m_Text = text;
    localized->m_LocalizedKey = "ZONE";
    Frame();
    EXPECT_EQ(text->text(), "Challenge Zone");
    // The new key takes effect at once, with no frame in between. A key without text is shown as
    // it stands.
    localized->SetKey("UNKNOWN");
    EXPECT_EQ(text->text(), "UNKNOWN");
}

TEST_F(GameTextTest, TheSwapperShowsThe3DTextForLanguagesTheLibraryLacks) {
    struct Case {
        const char* what;
        const char* locale;  // "" without a service
        bool meshText;
    } cases[] = {
        {"ja", "ja", false}, {"ru", "ru", false}, {"zh", "zh", false}, {"fr", "fr", true}, {"no service", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the last case would still find the French service from the round before
        // and would not test the missing service.
        Tamsel::Core::CoreServices::Remove<Tamsel::Localization::ILocalizationService>();
        if (*c.locale) UseLocalization(c.locale, {{"NAME", "Name"}});
        auto* swapper = MakeSwapper("NAME");
        EXPECT_EQ(swapper->IsMeshTextSupported(), c.meshText);
        EXPECT_EQ(swapper->m_MeshTextObject->activeSelf(), c.meshText);
        // Exactly one of the two objects is active in every case. If both were, the two texts
        // would be drawn over each other.
        EXPECT_EQ(swapper->m_TextMeshObject->activeSelf(), !c.meshText);
        // Without a service the text is empty and not the key, unlike the mesh text component
        // tested above.
        EXPECT_EQ(swapper->CurrentText(), *c.locale ? "Name" : "");
        Engine::Object::DestroyImmediate(swapper->gameObject());
    }
}

TEST_F(GameTextTest, TheSwapperIgnoresKeysWithoutTextAndCapitalisesTheSymbolsToo) {
    UseLocalization("ja", {{"NAME", "Kart"}});
    auto* swapper = MakeSwapper("NAME");
    auto* localized = dynamic_cast<Tamsel::UI::Components::Text::LocalizedText*>(swapper->m_TextMesh.get());
    // MakeSwapper leaves this key unset on the 3D text, so the value shows that the swapper hands
    // its own key on.
    EXPECT_EQ(localized->LocalizedKey, "NAME");
    swapper->SetLocalizedKey("MISSING");
    EXPECT_EQ(swapper->m_LocalizedKey, "NAME") << "a key without text changes nothing";
    EXPECT_EQ(swapper->CurrentText(), "Kart");

    swapper->SetForceAllCaps(true);
    swapper->SetPreTextSymbols("x-");
    swapper->UpdateText("go");
    // The prefix is joined on before the capitals are applied, so x- and go become X-GO. The mesh
    // text is updated as well, although Japanese shows the 3D text.
    EXPECT_EQ(swapper->m_MeshText->text(), "X-GO");
    EXPECT_EQ(swapper->CurrentText(), "X-GO");
    // The 3D text falls back to its default when it refreshes, so the swapper has to store the new
    // text there as well as display it.
    EXPECT_EQ(localized->DefaultText, "X-GO") << "a later refresh keeps the text";

    swapper->SetTextAlpha(0.25f);
    // The alpha goes to both texts, whichever of them is active.
    EXPECT_FLOAT_EQ(swapper->m_MeshText->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(localized->TextMesh()->color().a, 0.25f);
}

TEST_F(GameTextTest, TheTimelineDrivesTheFirstTextThatIsSet) {
    GameObject* object = MakeTextObject("Badge", "1st", {1000, 100, 1});
    object->SetActive(false);
    GameObject* shadowObject = MakeTextObject("Shadow", "", {}, object->transform());
    auto* shadows = object->AddComponent<Tamsel::Racing::LocalizedTextShadows>();
    shadows->m_ShadowTexts = {{shadowObject->GetComponent<Engine::TextMesh>(), {}}};
    auto* timeline = object->AddComponent<Tamsel::Racing::LocalizedTextTimeline>();
    object->SetActive(true);
    auto* main = object->GetComponent<Engine::TextMesh>();
    auto* shadow = shadowObject->GetComponent<Engine::TextMesh>();

    // Both timeline fields will point to this same component. Which of them is set decides how it
    // is driven, and here only the plain text field is.
    timeline->m_LocalizedText = shadows;
    timeline->m_TextColor = {1, 0, 0, 0.5f};
    timeline->ApplyColor();
    EXPECT_EQ(main->color(), (Engine::Color{1, 0, 0, 0.5f})) << "a fitted text: its own colour";
    timeline->m_AlphaOnly = true;
    timeline->m_TextColor = {0, 1, 0, 0.75f};
    timeline->ApplyColor();
    // The new green is ignored and the earlier red stays. Only the alpha moves, from 0.5 to 0.75.
    EXPECT_EQ(main->color(), (Engine::Color{1, 0, 0, 0.75f})) << "only the alpha";

    timeline->m_LocalizedTextShadow = shadows;
    timeline->m_AlphaOnly = false;
    timeline->m_TextColor = {0, 0, 1, 1};
    timeline->m_ShadowColor = {0.5f, 0.5f, 0.5f, 1};
    timeline->ApplyColor();
    // The plain text field is still set, so the shadow's changed colour is what shows that the
    // shadow field was used.
    EXPECT_EQ(main->color(), (Engine::Color{0, 0, 1, 1})) << "the shadows come before the fitted text";
    EXPECT_EQ(shadow->color(), (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(GameTextTest, AnUnderlineRunsUnderTheTextAndFollowsItOnTheNextFrame) {
    Tamsel::Racing::RegisterGameFrameworkTypes();
    GameObject* object = MakeTextObject("Link", "Terms");
    object->AddComponent<Engine::LineRenderer>();
    auto* underline = object->AddComponent<Tamsel::Racing::UnderlineText>();
    underline->m_SpaceBetweenLineAndText = 0.5f;
    underline->m_LineColor = {0, 0, 1, 1};
    Frame();
    auto* line = object->GetComponent<Engine::LineRenderer>();
    // The checks below read positions 0 and 1, so a line with fewer points has to stop the test.
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->sharedMaterial()->shader()->name(), Tamsel::Racing::UnderlineText::LINE_SHADER);
    EXPECT_EQ(line->sharedMaterial()->color(), (Engine::Color{0, 0, 1, 1}));
    auto* mesh = object->GetComponent<Engine::TextMesh>();
    const float half = TextComponentTesting::WorldWidthOf(mesh, "Terms") / 2;
    // The text is centred on its origin, so its lower edge lies half its height below zero. The
    // configured gap of 0.5 is then taken off as well.
    const float bottom = -mesh->GetComponent<Engine::Renderer>()->bounds().extents.y - 0.5f;
    EXPECT_NEAR(line->GetPosition(0).x, -half, kGameTextNear);
    EXPECT_NEAR(line->GetPosition(1).x, half, kGameTextNear);
    EXPECT_NEAR(line->GetPosition(0).y, bottom, kGameTextNear);

    // Changing the text does not move the line. The underline measures the text again in its frame
    // update, so until then it keeps the old width.
    mesh->setText("Terms of use");
    EXPECT_NEAR(line->GetPosition(1).x, half, kGameTextNear) << "not before the next frame";
    Frame();
    EXPECT_NEAR(line->GetPosition(1).x, TextComponentTesting::WorldWidthOf(mesh, "Terms of use") / 2, kGameTextNear);
}
