// The settings screen's other rows: the advertisement and suggested-apps
// switches (hidden unless the configuration offers them, the suggested-apps
// switch snapping back while its option is off), the how-to-play text, a
// text row's text kept across openings, the reset row without a handler, a
// stored "on" drawn with the switch's knob at its on end, the language list's
// names and pick, the rating-board tags following ShowESRB, and the screen's
// controller links across its groups.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/meta/settings/HelpConfiguration.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/settings/SettingsFunctionHandler.h"
#include "framework/meta/settings/SettingsInitializer.h"
#include "framework/meta/settings/SettingsNavigation.h"
#include "framework/meta/settings/SettingsSections.h"
#include "framework/meta/settings/SettingsTelemetry.h"
#include "framework/meta/settings/SettingsView.h"
#include "framework/meta/settings/UserPreferences.h"
#include "framework/meta/ui/controls/TUIExpandableLayoutElement.h"
#include "framework/meta/ui/graphics/TUITextPool.h"
#include "framework/meta/ui/navigation/NavigationGroup.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/texts/TUITextContent.h"
#include "framework/meta/ui/toggles/TUIToggleGroup.h"
#include "framework/meta/ui/toggles/TUIToggleSwitch.h"
#include "tests/framework/meta/settings/SettingsTestSupport.h"

namespace {

using namespace Tamsel::Settings;
using Configurations::SettingsConfiguration;
using Configurations::SettingsInitializer;
using Configurations::UserPreferences;

// Wakes settings rows, built by hand or around the shipped switch, and compares what they show
// with the configuration, the stored preferences and the localization service. AddRow leaves a row
// inactive with its own rect as the container; the test then attaches a configuration and
// refreshes or activates it. Offer publishes the configuration and sets the matching preference
// flag. The live configuration and the reset handler are static, so TearDown sets them back to
// null to keep them from the next test. Rating tags and the navigation layout are driven on the
// same fixture without such a row.
class SectionTest : public SettingsTesting::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        Tamsel::Saving::SaveManager::Instance();
    }
    void TearDown() override {
        // The statics are released before the base fixture is torn down, the reverse of the order
        // in SetUp.
        SettingsInitializer::SetConfiguration(nullptr);
        SettingsConfiguration::ResetHandler() = nullptr;
        SettingsTest::TearDown();
    }

    /// The live configuration with the two options as given.
    std::shared_ptr<SettingsConfiguration> Offer(bool advertisements, bool suggestedApps) {
        // Puts the text together from the two flags, for example {"CanToggleAdvertisement": true,
        // "ShowSuggestedAppsToggle": false}. The words true and false are spelled out because JSON
        // has no other form for a boolean.
        auto configuration = Read<SettingsConfiguration>(
            std::string(R"({"CanToggleAdvertisement": )") + (advertisements ? "true" : "false") +
            R"(, "ShowSuggestedAppsToggle": )" + (suggestedApps ? "true" : "false") + "}");
        SettingsInitializer::SetConfiguration(configuration);
        // The suggested-apps preference answers by this static flag and not by the configuration
        // object, so both are given the same value.
        UserPreferences::ShowSuggestedAppsToggle() = suggestedApps;
        return configuration;
    }

    /// A row (inactive until the test enables it) whose own object is shown or hidden.
    template <typename Section>
    Section* AddRow(const char* sectionId) {
        Engine::GameObject* row = Engine::GameObject::Create(sectionId);
        // Inactive from the start, so the section cannot wake before its id and container are set.
        row->SetActive(false);
        auto* rect = row->AddComponent<Engine::RectTransform>();
        auto* section = row->AddComponent<Section>();
        section->SectionId = sectionId;
        // The row is its own container here, so hiding the section switches off the object that
        // carries it. An update called from outside has to bring it back.
        section->SetSectionContainer(rect);
        return section;
    }

    // Adds a child with the switch and leaves it in toggle, replacing the one from an earlier
    // call.
    template <typename Section>
    Section* AddSwitchRow(const char* sectionId) {
        Section* section = AddRow<Section>(sectionId);
        Engine::GameObject* knob = Engine::GameObject::Create("Switch", section->transform());
        knob->AddComponent<Engine::RectTransform>();
        toggle = knob->AddComponent<Tamsel::UI::TUIToggleSwitch>();
        section->SetSwitch(toggle);
        return section;
    }

    // The switch of the row under test; null until a helper or the test itself sets it.
    Tamsel::UI::TUIToggleSwitch* toggle = nullptr;
};

TEST_F(SectionTest, TheAdvertisementsRowShowsOnlyWhereOfferedWithTheStoredValue) {
    for (const bool offered : {false, true}) {
        auto configuration = Offer(offered, false);
        auto* section = AddSwitchRow<AdvertisementsSection>("ADVERTISEMENTS");
        // The test does not activate the row. It starts inactive, so the configuration and the
        // update that follows have to turn it on when the option is offered.
        section->SetSettingsConfiguration(configuration.get());
        section->UpdateEnabledStatus();
        EXPECT_EQ(section->gameObject()->activeSelf(), offered) << "offered " << offered;
        // A row that is not offered stays asleep, so there is no switch state to check.
        if (!offered) continue;
        EXPECT_TRUE(toggle->isOn()) << "a fresh install has advertisements on";
        toggle->setIsOn(false);
        EXPECT_FALSE(UserPreferences::AdvertisementsEnabled()) << "the flip is stored";
    }
}

TEST_F(SectionTest, TheSuggestedAppsSwitchSnapsBackOnceTheOptionGoesOff) {
    auto configuration = Offer(false, true);
    auto* section = AddSwitchRow<SuggestedAppsSection>("SUGGESTED_APPS");
    section->SetSettingsConfiguration(configuration.get());
    section->UpdateEnabledStatus();
    ASSERT_TRUE(section->gameObject()->activeSelf());
    // The counter belongs to the session's telemetry and may already stand above zero, so the test
    // compares against the count read here.
    const int tapsBefore =
        Telemetry::TamselSettingsEvents::SettingsSessionTelemetryTracking().AlternateStoreButtonTappedCount();

    // On means deactivated: the switch has the same sense as the preference, although the section
    // is named for the apps themselves.
    toggle->setIsOn(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(UserPreferences::DeactivateSuggestedApps());

    // The option goes off while the row is on screen: turning the switch on again snaps it back.
    toggle->setIsOn(false);
    // The row is not handed the new configuration. The local variable keeps the first one, which
    // the row still points to, alive.
    Offer(false, false);
    toggle->setIsOn(true);
    EXPECT_FALSE(toggle->isOn()) << "the preference reads off while the option is hidden";
    // The flips were on, off and on, which makes three. The snap back to off is a change of the
    // switch too, but it is not counted as a tap, or the difference would be 4.
    EXPECT_EQ(Telemetry::TamselSettingsEvents::SettingsSessionTelemetryTracking().AlternateStoreButtonTappedCount(),
              tapsBefore + 3);
    section->UpdateEnabledStatus();
    EXPECT_FALSE(section->gameObject()->activeSelf());
}

TEST_F(SectionTest, HowToPlayBoldsEachQuestionLineAndSkipsAnswersWithoutText) {
    // A3 is missing on purpose: its key exists in the pairs below, but it has no text.
    m_Localization->Texts = {{"Q1", "How do I drive?"},
                             {"A1", "Touch the screen."},
                             {"Q2", "Two\nlines?"},
                             {"A2", "Yes."},
                             {"Q3", "Unanswered?"}};
    // The map sorts by key, so the blocks come out as Q1, Q2, Q3 whatever the order in which the
    // pairs are written.
    const std::map<std::string, std::string, std::less<>> pairs{{"Q1", "A1"}, {"Q2", "A2"}, {"Q3", "A3"}};
    // The text of Q2 holds a line break, and each of its two lines gets bold tags of its own, so
    // no tag runs across a line. A blank line parts one pair from the next, and Q3 disappears
    // together with its missing answer.
    EXPECT_EQ(HowToPlaySection::Compose(pairs, m_Localization.get()),
              "<b>How do I drive?</b>\nTouch the screen.\n\n<b>Two</b>\n<b>lines?</b>\nYes.");
    EXPECT_EQ(HowToPlaySection::Compose({{"Q3", "A3"}, {"Q1", "A1"}}, m_Localization.get()),
              "<b>How do I drive?</b>\nTouch the screen.")
        << "an answer without text leaves only a blank line, trimmed at the start";
    // Without a localization service there is no text for any key, and the result is empty rather
    // than a list of bare keys.
    EXPECT_EQ(HowToPlaySection::Compose(pairs, nullptr), "");
}

TEST_F(SectionTest, ATextRowFillsItsTextAtTheFirstOpeningOnly) {
    m_Localization->Texts = {{"Q1", "How do I drive?"}, {"A1", "Touch the screen."}};
    auto configuration = Offer(false, false);
    auto help = Engine::DataAsset::CreateInstance<Configurations::HelpConfiguration>();
    help->SetHowToPlay({{"Q1", "A1"}});
    // The pairs reach the row by way of the configuration, which has to hold the help document
    // before the row is given it.
    configuration->SetHelpDocument(help);
    auto* section = AddRow<HowToPlaySection>("HOW_TO_PLAY");
    Engine::GameObject* body = Engine::GameObject::Create("Body", section->transform());
    body->AddComponent<Engine::RectTransform>();
    auto* element = body->AddComponent<Tamsel::UI::TUIExpandableLayoutElement>();
    Engine::GameObject* poolObject = Engine::GameObject::Create("TextPool");
    poolObject->AddComponent<Engine::RectTransform>();
    auto* pool = poolObject->AddComponent<Tamsel::UI::TUITextPool>();
    Engine::GameObject* text = Engine::GameObject::Create("Content", body->transform());
    text->AddComponent<Engine::RectTransform>();
    auto* display = text->AddComponent<Tamsel::UI::TUITextContent>();
    // The display takes its text objects from this pool, so the pool is set before the first
    // opening.
    display->SetPools(nullptr, pool);
    // Attached while the row is still inactive, so that both parts are in place when it wakes.
    section->SetTextParts(element, display);
    section->gameObject()->SetActive(true);
    section->SetSettingsConfiguration(configuration.get());
    // Preparing and showing are two steps: giving the row its configuration composes the text, and
    // opening the element puts it on screen. At this point the text is ready while Content has no
    // children.
    EXPECT_EQ(section->PreparedText(), "<b>How do I drive?</b>\nTouch the screen.");
    EXPECT_EQ(text->transform()->childCount(), 0) << "nothing is shown before the row opens";

    element->Open();
    ASSERT_EQ(text->transform()->childCount(), 2) << "the first opening shows the question and its answer";
    // The object is remembered rather than its words, since text built again would read the same.
    Engine::Transform* question = text->transform()->GetChild(0);
    element->Close();
    element->Open();
    ASSERT_EQ(text->transform()->childCount(), 2);
    EXPECT_EQ(text->transform()->GetChild(0), question) << "a second opening keeps the text shown the first time";
}

// The section is allowed by the configuration in both halves, so the handler alone makes the
// difference.
TEST_F(SectionTest, TheResetRowShowsOnlyWithAHandler) {
    auto configuration = Offer(false, false);
    auto* section = AddRow<ResetSection>("RESET");
    section->SetSettingsConfiguration(configuration.get());
    section->UpdateEnabledStatus();
    EXPECT_FALSE(section->gameObject()->activeSelf());
    // A handler without any actions is enough. The row looks at the static handler on each update,
    // so setting it later takes one more UpdateEnabledStatus and no new configuration.
    SettingsConfiguration::ResetHandler() = std::make_shared<Configurations::ResetHandler>();
    section->UpdateEnabledStatus();
    EXPECT_TRUE(section->gameObject()->activeSelf());
}

TEST_F(SectionTest, AStoredOnDrawsTheKnobAtTheOnEnd) {
    UserPreferences::SetMusicEnabled(true);
    // The shipped switch, whose parts are placed by the anchored positions it was loaded with.
    const Engine::GameObject* original = Engine::Content::LoadTemplate("Templates/UI/Controls/TUIToggleSwitch");
    ASSERT_NE(original, nullptr);
    // The test works on a copy; the loaded template is const and stays as it was.
    Engine::GameObject* switchObject = Engine::Instantiate(original);
    toggle = switchObject->GetComponent<Tamsel::UI::TUIToggleSwitch>();
    ASSERT_NE(toggle, nullptr);
    // The knob and its end point are found by the names of the switch's children, so the template
    // has to keep both names.
    auto* knob = switchObject->transform()->Find("Knob")->gameObject()->GetComponent<Engine::RectTransform>();
    auto* on = switchObject->transform()->Find("OnAnchor")->gameObject()->GetComponent<Engine::RectTransform>();
    // The row wakes after its switch and shows the stored value quietly, as in a loaded scene.
    Engine::GameObject* row = Engine::GameObject::Create("Row00");
    row->SetActive(false);
    row->AddComponent<Engine::RectTransform>();
    // This row has neither a section id nor a configuration: showing the stored value needs just
    // the switch.
    row->AddComponent<MusicSection>()->SetSwitch(toggle);
    row->SetActive(true);
    ASSERT_TRUE(toggle->isOn());
    // Two frames give the switch time to place its knob. Its isOn is already true before them, so
    // that check alone would not tell whether the drawing had followed.
    Frames(2);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, on->anchoredPosition().x) << "the knob stands at the on end";
}

/// A localization service that lists the locales the app supports.
struct ListingLocalization : Tamsel::Localization::TableLocalizationService {
    // Filled by the test before the row wakes; callers of SupportedLocales get a copy.
    std::vector<Tamsel::Localization::Locale> listed;
    std::vector<Tamsel::Localization::Locale> SupportedLocales() const override { return listed; }
};

TEST_F(SectionTest, TheLanguageListQualifiesALanguageThatOccursTwiceAndPicksByTap) {
    auto localization = std::make_shared<ListingLocalization>();
    // The member and the registered service have to be the same object: the test reads and writes
    // through the member, while code under test finds the service in CoreServices.
    m_Localization = localization;
    Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(localization);
    // The two English entries have keys with a region and French has a plain language key, so the
    // labels tell the English buttons apart and leave French unqualified.
    m_Localization->Texts = {
        {"LANGUAGE_EN_GB", "English (UK)"}, {"LANGUAGE_EN_US", "English (US)"}, {"LANGUAGE_NAME_FR", "Fran\u00e7ais"}};
    using Tamsel::Localization::Locale;
    // Each id has to be one that Parse accepts, since its result is dereferenced at once. The tag
    // xx parses but has no entry in LanguageData, so it gets a button with an empty label.
    for (const char* id : {"en-GB", "en-US", "fr", "xx"}) localization->listed.push_back(*Locale::Parse(id));
    // Set before the row is activated, so that the row finds the current locale when it wakes and
    // can turn on the button at index 1.
    SetLocale("en-US");
    auto* section = AddRow<LanguageSection>("LANGUAGE");
    Engine::GameObject* list = Engine::GameObject::Create("Languages", section->transform());
    list->AddComponent<Engine::RectTransform>();
    section->SetToggleGroup(list->AddComponent<Tamsel::UI::TUIToggleGroup>());
    section->gameObject()->SetActive(true);

    const std::vector<LanguageToggleButton*>& buttons = section->Buttons();
    ASSERT_EQ(buttons.size(), 4u);
    const char* expected[] = {"English (UK)", "English (US)", "Fran\u00e7ais", ""};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->Label()->text(), expected[i])
            << buttons[i]->Locale().ID << " (none for a tag without an entry)";
    EXPECT_TRUE(buttons[1]->isOn()) << "the current locale's button is on";

    // Turning the button on plays the tap. Buttons follow the order of the listed locales, so
    // index 2 is fr.
    buttons[2]->setIsOn(true);
    // Both locales are optionals; the ASSERTs stop the test before an empty one is dereferenced.
    ASSERT_TRUE(m_Localization->CurrentLocale.has_value());
    EXPECT_EQ(m_Localization->CurrentLocale->ID, "fr");
    ASSERT_TRUE(m_Localization->UserLocale.has_value());
    EXPECT_EQ(m_Localization->UserLocale->ID, "fr") << "the pick is also the preferred locale";
}

TEST_F(SectionTest, EveryLiveRatingTagFollowsShowESRB) {
    auto configuration = Offer(false, false);
    std::vector<Engine::GameObject*> tags;
    // Two holders are used so that a tag which replaced the other as listener would be noticed.
    for (const char* name : {"TagA", "TagB"}) {
        Engine::GameObject* holder = Engine::GameObject::Create(name);
        // Inactive until SetTag has run, so the component knows its tag when it wakes.
        holder->SetActive(false);
        Engine::GameObject* tag = Engine::GameObject::Create("Tag", holder->transform());
        auto* component = holder->AddComponent<ESRBTag>();
        component->SetTag(tag->AddComponent<Engine::RectTransform>());
        holder->SetActive(true);
        tags.push_back(tag);
    }
    for (Engine::GameObject* tag : tags) EXPECT_TRUE(tag->activeSelf());
    configuration->ShowESRB = false;
    // Writing the field tells nobody; the event is what makes the tags look at ShowESRB again. No
    // frame passes before the check.
    configuration->InvokeUpdatedEvent(configuration.get());
    for (Engine::GameObject* tag : tags) EXPECT_FALSE(tag->activeSelf()) << "hidden at once by the update";
}

TEST_F(SectionTest, TheNavigationLinksAcrossActiveGroupsAndToTheSides) {
    // Builds a group around one control at the given height. The heights 200, 100 and 0 put the
    // three groups from top to bottom, and the NavigationGroup is added last, when its control is
    // already beneath it.
    auto group = [](const char* name, float y) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::RectTransform>();
        Engine::GameObject* control = Engine::GameObject::Create("Button", object->transform());
        control->AddComponent<Engine::RectTransform>();
        control->transform()->setPosition({0, y, 0});
        auto* selectable = control->AddComponent<Engine::Selectable>();
        return std::pair{object->AddComponent<Tamsel::UI::NavigationGroup>(), selectable};
    };
    auto [top, topButton] = group("Top", 200);
    auto [hidden, hiddenButton] = group("Hidden", 100);
    auto [bottom, bottomButton] = group("Bottom", 0);
    // The hidden group lies between the other two in height and in the list, so the link from top
    // to bottom has to pass over it.
    hidden->gameObject()->SetActive(false);
    Engine::GameObject* home = Engine::GameObject::Create("Home");
    home->AddComponent<Engine::RectTransform>();
    auto* homeButton = home->AddComponent<Engine::Selectable>();
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    auto* layout = screen->AddComponent<TamselSettingsNavigationLayout>();
    // The groups are listed from top to bottom. The home button lies outside them and is reached
    // by going left from a control that has nothing on that side.
    layout->SetLayout({top, hidden, bottom}, homeButton, nullptr);

    // The links are made here, so the hidden group has to be switched off beforehand.
    layout->Initialize(nullptr);
    ASSERT_EQ(layout->ActiveNavigationGroups().size(), 2u) << "an inactive group is left out";
    EXPECT_EQ(topButton->navigation().selectOnDown.get(), bottomButton) << "down leads to the next active group";
    EXPECT_EQ(bottomButton->navigation().selectOnUp.get(), topButton);
    EXPECT_EQ(topButton->navigation().selectOnUp.get(), nullptr) << "the first group has none above";
    EXPECT_EQ(bottomButton->navigation().selectOnLeft.get(), homeButton) << "an empty side leads to the side control";
    // The control that was left out gets no upward link of its own, although topButton stands
    // above it.
    EXPECT_EQ(hiddenButton->navigation().selectOnUp.get(), nullptr);
}

}  // namespace
