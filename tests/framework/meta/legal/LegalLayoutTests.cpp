// The popup's layout: the rich message doubles its largest size on a
// portrait screen and gets it back in landscape, a rectangle shortens on a
// portrait screen only, another keeps its share of its container, a text
// takes its sizes from the override of its locale and orientation, and an
// underline follows its label.
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/content/DataAsset.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasMeshText.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/legal/LegalLayout.h"
#include "framework/meta/legal/LegalLink.h"
#include "framework/meta/legal/LegalPromptView.h"
#include "framework/meta/legal/LegalTypes.h"
#include "framework/meta/legal/OpenLinkButtonEffect.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Legal;
using Tamsel::LegalRequirements::Popup::AdjustTextBasedOnLocale;
using Tamsel::LegalRequirements::Popup::TextOrientationOptions;
using Tamsel::LegalRequirements::Popup::TextOverrideData;

// Checks how the legal popup's parts size and fill themselves, calling the layout methods by hand
// with chosen ratios and container sizes instead of waiting for a real screen change. The fixture
// registers the legal types and installs a table-based localization service that tests can alter
// through a shared pointer. View tests build the object tree first, assign the view's fields, pass
// a parameter dictionary to OnViewLoaded and then inspect the result. Scaler tests change a
// rectangle and then call the matching method, so the order of these steps decides the numbers
// expected.
class LegalLayoutTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterLegalTypes();
        m_Texts = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        // The table has this one message, link tags included, so a test can tell a looked-up text
        // from a bare key.
        m_Texts->Texts = {{"LEGAL_POPUP_FIRST_MESSAGE", "Read our <link=\"PP\">privacy policy</link>."}};
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(m_Texts);
    }
    // The service sits in a global registry, so it is removed before the engine is torn down and
    // cannot reach the next test.
    void TearDown() override {
        Tamsel::Core::CoreServices::Remove<Tamsel::Localization::ILocalizationService>();
        EngineTest::TearDown();
    }
    // The registry shares this same object, so changing CurrentLocale here changes what the
    // components see.
    std::shared_ptr<Tamsel::Localization::TableLocalizationService> m_Texts;
};

TEST_F(LegalLayoutTest, TheRichMessageDoublesItsLargestSizeOnAPortraitScreen) {
    Engine::GameObject* root = Engine::GameObject::Create("LegalPrompt");
    Engine::GameObject* message = Engine::GameObject::Create("RichText");
    message->transform()->SetParent(root->transform());
    auto* text = message->AddComponent<Engine::CanvasMeshText>();
    // The size must be set before the view loads, because the view records it then as its initial
    // size.
    text->setFontSizeMax(30.0f);
    // Hidden first, so that the active check after loading proves the view switched the message
    // on.
    message->SetActive(false);
    auto* view = root->AddComponent<Views::LegalPromptView>();
    view->_meshText = text;

    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(Views::LegalPromptView::ConfigKey),
                       Engine::DataAsset::CreateInstance<LegalPopupConfiguration>());
    parameters.emplace(std::string(Tamsel::UI::Views::Dialogs::DialogPromptView::FlowParameterKeys::Text::MESSAGE),
                       std::string("LEGAL_POPUP_FIRST_MESSAGE"));
    // Marks the message as a key to look up; the text check below expects the sentence from the
    // table.
    parameters.emplace(std::string(Tamsel::UI::Views::Dialogs::DialogPromptView::FlowParameterKeys::IS_LOCALIZED),
                       true);
    view->OnViewLoaded(parameters);
    EXPECT_TRUE(message->activeSelf());
    EXPECT_EQ(text->text(), "Read our <link=\"PP\">privacy policy</link>.");
    EXPECT_EQ(view->InitialFontMaxSize(), 30.0f);

    // The ratio is width over height, so 0.5 is a portrait screen and the recorded 30 becomes 60;
    // 2.0 is landscape and brings back 30.
    view->ApplyAspectRatio(0.5f);
    EXPECT_EQ(text->fontSizeMax(), 60.0f);
    view->ApplyAspectRatio(2.0f);
    EXPECT_EQ(text->fontSizeMax(), 30.0f) << "landscape gets the size back";
}

// Three scalers share one child rectangle and are called one after another, so each expected size
// depends on what the previous step left.
TEST_F(LegalLayoutTest, RectanglesFollowTheScreenAndTheirContainers) {
    Engine::GameObject* container = Engine::GameObject::Create("Container");
    auto* containerRect = container->AddComponent<Engine::RectTransform>();
    containerRect->sizeDelta = Engine::Vector2(400.0f, 200.0f);
    Engine::GameObject* child = Engine::GameObject::Create("Child");
    auto* rect = child->AddComponent<Engine::RectTransform>();
    child->transform()->SetParent(container->transform());
    rect->sizeDelta = Engine::Vector2(100.0f, 50.0f);

    auto* aspect = child->AddComponent<UI::AspectRatioHeightScaler>();
    aspect->_rectTransform = rect;
    const Engine::Vector2 before = rect->sizeDelta;
    aspect->ApplyAspectRatio(2.0f);
    EXPECT_EQ(rect->sizeDelta, before) << "landscape changes nothing";
    aspect->ApplyAspectRatio(0.5f);
    // In portrait the height is multiplied by the ratio, 50 * 0.5 = 25, and the width delta
    // becomes 0.
    EXPECT_EQ(rect->sizeDelta, Engine::Vector2(0.0f, before.y * 0.5f));

    // The portrait step left (0, 25), so the size is put back before the share is measured.
    rect->sizeDelta = Engine::Vector2(100.0f, 50.0f);
    auto* share = child->AddComponent<UI::RelativeHeightScaler>();
    share->_containerRect = containerRect;
    share->_rectTransform = rect;
    // The share is 50 / 200 = 0.25 and has to be captured before the container changes; captured
    // afterwards it would be 50 / 400.
    share->CaptureShare();
    EXPECT_FLOAT_EQ(share->_percentOfContainer, 0.25f);
    containerRect->sizeDelta = Engine::Vector2(400.0f, 400.0f);
    // The container is now 400 high, so the child becomes 400 * 0.25 = 100 high and keeps its
    // width.
    share->OnRectTransformDimensionsChange();
    EXPECT_EQ(rect->sizeDelta, Engine::Vector2(100.0f, 100.0f));

    // This scaler is given no container: it takes the full height of the transform's parent, 400,
    // and leaves the width at 100.
    auto* toParent = child->AddComponent<UI::UIScaleToParent>();
    toParent->_rectTransform = rect;
    toParent->OnRectTransformDimensionsChange();
    EXPECT_EQ(rect->sizeDelta, Engine::Vector2(100.0f, 400.0f));
}

// An override applies only if both locale and orientation match; without a match the text keeps
// its own size.
TEST_F(LegalLayoutTest, ATextTakesTheSizesOfItsLocaleAndOrientation) {
    struct Case {
        std::string locale;
        int width, height;
        int fontSize;
    };
    // The cases are Japanese in landscape and in portrait, French in landscape, and English, which
    // has no override and so stays at 40.
    for (const Case& c :
         {Case{"ja", 1280, 720, 24}, Case{"ja", 720, 1280, 18}, Case{"fr", 1280, 720, 32}, Case{"en", 1280, 720, 40}}) {
        Tamsel::Localization::Locale locale;
        locale.ID = c.locale;
        m_Texts->CurrentLocale = locale;
        // Locale and resolution are both set before the object is activated, since the component
        // picks its override at that point.
        Engine::Screen::SetResolution(c.width, c.height);
        Engine::GameObject* object = Engine::GameObject::Create("Label");
        // Kept inactive until the text and the override list are assigned; activating it earlier
        // would run the component without them.
        object->SetActive(false);
        auto* text = object->AddComponent<Tamsel::UI::TUIText>();
        text->setFontSize(40);
        auto* adjust = object->AddComponent<AdjustTextBasedOnLocale>();
        adjust->_textToAdjust = text;
        // The first number in a row is the font size checked below. French has two landscape rows,
        // 32 and 20, and the expected 32 shows that the first match wins.
        adjust->_overrideData = {TextOverrideData{24, 12, 24, TextOrientationOptions::Landscape, "ja"},
                                 TextOverrideData{18, 10, 18, TextOrientationOptions::Portrait, "ja"},
                                 TextOverrideData{32, 16, 32, TextOrientationOptions::Landscape, "fr"},
                                 TextOverrideData{20, 10, 20, TextOrientationOptions::Landscape, "fr"}};
        object->SetActive(true);
        EXPECT_EQ(text->fontSize(), c.fontSize) << c.locale << " " << c.width << "x" << c.height;
    }
}

// Loads one popup with three configured links and another with none, covering both the copying of
// the template and the hiding of the list.
TEST_F(LegalLayoutTest, TheLegacyPopupListsTheLinksAndHidesAnEmptyList) {
    Engine::GameObject* root = Engine::GameObject::Create("LegalPrompt");
    Engine::GameObject* list = Engine::GameObject::Create("Links");
    list->transform()->SetParent(root->transform());
    Engine::GameObject* linkObject = Engine::GameObject::Create("LinkTemplate");
    // The template lives inside the list that receives its copies, so it counts as a child in the
    // check below.
    linkObject->transform()->SetParent(list->transform());
    auto* label = linkObject->AddComponent<Tamsel::UI::TUIText>();
    auto* effect = linkObject->AddComponent<UI::OpenLinkButtonEffect>();
    auto* link = linkObject->AddComponent<UI::LegalLink>();
    link->_text = label;
    link->_buttonEffect = effect;
    auto* view = root->AddComponent<Views::LegalPromptView>();
    view->_linkParent = list->transform();
    view->_linkAnchor = list->transform();
    view->_linkTemplate = link;

    auto configuration = Engine::DataAsset::CreateInstance<LegalPopupConfiguration>();
    // The items vary on purpose: a tag given by name, a tag given as the number 2, which must read
    // as Eula, and an item with only a text, which must still get its copy.
    configuration->LoadFromJsonString(R"({"Links": [
        {"Text": "PP", "LinkTag": "PrivacyPolicy", "URL": {"DEFAULT": "https://rallux.invalid/pp"}},
        {"Text": "EULA", "LinkTag": 2, "UseAgeGate": false, "URL": {"DEFAULT": "https://rallux.invalid/eula"}},
        {"Text": "MORE"}]})");
    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(Views::LegalPromptView::ConfigKey), configuration);
    parameters.emplace(std::string(Views::LegalPromptView::MessageKey), true);
    view->OnViewLoaded(parameters);
    // One template plus three copies makes 4. The asserts here and on the two links stop the test
    // before a null link is used.
    ASSERT_EQ(list->transform()->childCount(), 4) << "the template and a copy per item";
    ASSERT_NE(view->EulaLink(), nullptr);
    ASSERT_NE(view->PrivacyPolicyLink(), nullptr);
    const auto* eula = view->EulaLink()->GetComponent<UI::OpenLinkButtonEffect>();
    EXPECT_EQ(eula->URL, "https://rallux.invalid/eula");
    EXPECT_FALSE(eula->UseAgeGate);
    EXPECT_EQ(eula->Tag, LegalPopupConfiguration::LinkTag::Eula);
    // The label is given "PP" as a localization key, not as finished text.
    EXPECT_EQ(view->PrivacyPolicyLink()->GetComponent<Tamsel::UI::TUIText>()->LocalizationKey(), "PP");
    EXPECT_TRUE(view->EulaLink()->activeSelf()) << "the legacy popup shows its link buttons";

    Engine::GameObject* other = Engine::GameObject::Create("Other");
    Engine::GameObject* otherList = Engine::GameObject::Create("Links");
    otherList->transform()->SetParent(other->transform());
    // No template or anchor is assigned, so loading without links must work without them.
    auto* empty = other->AddComponent<Views::LegalPromptView>();
    empty->_linkParent = otherList->transform();
    Tamsel::Flow::ParameterDictionary none;
    none.emplace(std::string(Views::LegalPromptView::ConfigKey),
                 Engine::DataAsset::CreateInstance<LegalPopupConfiguration>());
    empty->OnViewLoaded(none);
    // The list's object is switched off as a whole, so an empty list takes no place in the popup.
    EXPECT_FALSE(otherList->activeSelf()) << "no links: no list";
}

}  // namespace
