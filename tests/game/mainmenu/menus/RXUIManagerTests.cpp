// The main menu's buttons: each leaves by its flow action with its touch
// effect, none while the cross-promotion hub is open, the hub button's
// status moves the settings and news buttons, and the news button exists
// only while the content release is enabled.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/hub/TamselNetworkHubButtonManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "game/mainmenu/NewWeekCalloutManager.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/menus/ContentReleaseConfiguration.h"
#include "game/menus/ContentReleaseData.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Type = MainMenu::eMainMenuUIButtonType;
using Hub = Tamsel::CrossPromo::TamselNetworkHubButtonManager;
using HubStatus = Tamsel::CrossPromo::TamselNetworkHubButtonStatus;
using Tamsel::Flow::FlowManager;
using Tamsel::Input::TouchManager;

// Builds a menu with seven buttons on top of a launched flow, so a test can fire a button and read
// the result from the flow manager's last action key. Initialize is left to the tests, because
// each passes its own news content and some set up more objects first.
class RXUIManagerTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterMainMenuTypes();
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        for (const char* key : {"GO_TO_CHALLENGE_ZONE", "GO_TO_STADIUM", "GO_TO_GARAGE", "GO_TO_COMMUNITY_TRACKS",
                                "GO_TO_CAR_CUSTOMIZATION"}) {
            auto action = std::make_shared<Tamsel::Flow::ActionNode>(key, "RX_MAIN_MENU");
            // Find returns a pointer to the stored entry, so an action already loaded from the
            // flow data is replaced in place and a missing one is added. Either way each key ends
            // up with a plain action node before the flow launches.
            if (auto* found = flow.FlowActions.Find(key))
                *found = action;
            else
                flow.FlowActions.Add(key, action);
        }
        flow.Launch();
        Frames(3);
        flow.SetIsIgnoringTouches(false);  // the touches are the buttons' to leave as they say
        root = Engine::GameObject::Create("Menu");
        ui = root->AddComponent<RXUIManager>();
        for (Type type : {Type::PUZZLE_MODE, Type::STADIUM, Type::GARAGE, Type::SETTINGS, Type::COMMUNITY,
                          Type::CUSTOMIZATION, Type::CONTENT_POPUP}) {
            // Each button gets a holder of its own because the menu moves the settings button
            // through its parent. With a shared parent, that move would shift the other buttons
            // too.
            Engine::GameObject* holder = Engine::GameObject::Create("Holder", root->transform());
            RXUIManager::UIButtonData data;
            data.m_ButtonType = type;
            data.m_Name = std::string(Engine::EnumName(type));
            data.m_UIButton =
                Engine::GameObject::Create(data.m_Name, holder->transform())->AddComponent<Tamsel::UI::UIButton>();
            // The badge is a sibling of the button, not its child, so deactivating the button
            // alone would leave it showing. It has to be switched through m_AdditionalVisuals.
            data.m_AdditionalVisuals.emplace_back(Engine::GameObject::Create("Badge", holder->transform()));
            ui->m_ButtonDatas.push_back(data);
        }
        news = Engine::GameObject::Create("NewsPanel", root->transform())->AddComponent<EliteUIPanel>();
        // A start position that is not zero lets a test tell a panel put back where it was from
        // one reset to the origin.
        news->transform()->setLocalPosition({10.0f, 20.0f, 0.0f});
        ui->m_PopupButton = news;
    }
    // Invokes the button's response directly, with no touch input involved, so what a test sees
    // comes from the menu's own handlers.
    void Fire(Type type) { ui->GetUIButton(type)->ButtonFiredResponse.Invoke(); }
    static const std::string& LastAction() { return FlowManager::Instance()->LastUsedActionKey(); }

    Engine::GameObject* root = nullptr;
    RXUIManager* ui = nullptr;
    EliteUIPanel* news = nullptr;
};

TEST_F(RXUIManagerTest, EveryButtonLeavesByItsActionWithItsTouchEffect) {
    ui->Initialize({"None", false});
    struct Case {
        Type type;
        const char* action;  // "" for none
        // Whether touches are still handled after the tap. Customization is the one case that
        // leaves them on; the other five switch them off.
        bool handlingAfter;
    };
    const Case cases[] = {
        {Type::PUZZLE_MODE, "GO_TO_CHALLENGE_ZONE", false},
        {Type::STADIUM, "GO_TO_STADIUM", false},
        {Type::GARAGE, "GO_TO_GARAGE", false},
        {Type::COMMUNITY, "GO_TO_COMMUNITY_TRACKS", false},
        {Type::CUSTOMIZATION, "GO_TO_CAR_CUSTOMIZATION", true},
        {Type::SETTINGS, "", false},
    };
    TouchManager& touches = *TouchManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.type));
        // Every round resets what the previous one changed. Without this, touches switched off by
        // the stadium case would still be off for garage, and an old action key could pass for a
        // new one.
        touches.SetIsHandlingTouches(true);
        FlowManager::Instance()->SetLastUsedActionKey("");
        Tamsel::Saving::SaveManager::Instance()->Save(RXUIManager::LAST_CHALLENGE_TYPE, "RACE_CHALLENGE");
        Fire(c.type);
        EXPECT_EQ(LastAction(), c.action);
        EXPECT_EQ(ui->LastMainMenuButtonTapped(), c.type);
        EXPECT_EQ(touches.IsHandlingTouches(), c.handlingAfter);
        // The default "?" matches neither expected value, so a key missing from the save fails the
        // check instead of looking like a cleared one.
        EXPECT_EQ(Tamsel::Saving::SaveManager::Instance()->Load(RXUIManager::LAST_CHALLENGE_TYPE, "?"),
                  c.type == Type::PUZZLE_MODE ? "" : "RACE_CHALLENGE")
            << "only the challenge button clears the last challenge type";
        // Gives the action just fired a few frames to run before the next case fires another.
        Frames(3);
    }
    ui->CleanUp();
    // The key is emptied after the clean-up, so a handler still attached to the garage button
    // would show up as GO_TO_GARAGE.
    FlowManager::Instance()->SetLastUsedActionKey("");
    Fire(Type::GARAGE);
    EXPECT_EQ(LastAction(), "") << "no handler after the clean-up";
}

TEST_F(RXUIManagerTest, NoButtonReactsWhileTheHubIsOpenAndTheHubMovesSettingsAndNews) {
    Hub& hub = Hub::Instance();
    ui->Initialize({"None", false});
    ui->ShowMainMenuButtons(true);
    EXPECT_EQ(hub.Location(), RXUIManager::HUB_BUTTON_LOCATION);
    // The hub moves the button's holder, not the button itself, so the position is read from the
    // parent.
    Engine::Transform* settingsParent = ui->GetUIButton(Type::SETTINGS)->transform()->parent();
    EXPECT_EQ(settingsParent->localPosition(), RXUIManager::s_settingsPositionWithoutHubButton);
    EXPECT_EQ(news->transform()->localPosition(), RXUIManager::s_whatsNewPositionWithHubButton);
    // The panel keeps a default position apart from its transform. Both have to change together,
    // and checking the transform alone would miss an outdated default.
    EXPECT_EQ(news->DefaultLocalPosition(), RXUIManager::s_whatsNewPositionWithHubButton);

    hub.Tap();
    FlowManager::Instance()->SetLastUsedActionKey("");
    for (Type type : {Type::PUZZLE_MODE, Type::STADIUM, Type::GARAGE, Type::COMMUNITY, Type::CUSTOMIZATION}) Fire(type);
    EXPECT_EQ(LastAction(), "") << "the hub is open";
    // A blocked tap is not recorded either: the handler has to test for the open hub before it
    // stores the last button or uses an action.
    EXPECT_EQ(ui->LastMainMenuButtonTapped(), Type::NONE);
    hub.Finish();
    Fire(Type::STADIUM);
    EXPECT_EQ(LastAction(), "GO_TO_STADIUM") << "the hub closed";

    // Moves settings off the position checked above, so the next checks can tell whether the menu
    // placed it again. Hiding has to leave it at zero, and the SlidingIn status has to move it
    // back.
    settingsParent->setLocalPosition(Engine::Vector3::zero);
    ui->HideMainMenuButtons(true);
    EXPECT_EQ(hub.Status(), HubStatus::Hidden);
    EXPECT_TRUE(hub.LastRemovalClearedCache());
    EXPECT_EQ(news->transform()->localPosition(), Engine::Vector3(10.0f, 20.0f, 0.0f)) << "back where it was";
    EXPECT_EQ(settingsParent->localPosition(), Engine::Vector3::zero) << "a hidden hub leaves settings alone";
    hub.SetStatus(HubStatus::SlidingIn);
    EXPECT_EQ(settingsParent->localPosition(), RXUIManager::s_settingsPositionWithoutHubButton);
    for (const RXUIManager::UIButtonData& data : ui->m_ButtonDatas)
        EXPECT_FALSE(data.m_AdditionalVisuals.front()->activeSelf()) << "hidden with their buttons";

    // The list names the buttons to keep, not the ones to hide: garage ends up active and stadium,
    // which is not listed, inactive.
    ui->HideUIButtons({Type::GARAGE});
    EXPECT_TRUE(ui->GetUIButton(Type::GARAGE)->gameObject()->activeSelf());
    EXPECT_FALSE(ui->GetUIButton(Type::STADIUM)->gameObject()->activeSelf());
    ui->CleanUp();
}

TEST_F(RXUIManagerTest, TheNewsButtonFollowsTheContentRelease) {
    // The test supplies its own release data with a single theme entry, so the sprite name
    // expected below comes from here and not from the shipped data.
    auto data = std::make_shared<ContentReleaseData>();
    ContentReleaseData::ContentData theme;
    theme.m_ContentType = ContentReleaseData::eContentType::NEW_THEME;
    theme.m_MiniNewsSpriteName = "UI_2_GS";
    data->m_ContentDatas = {theme};
    ui->m_ContentReleaseData = data;
    auto* sprite =
        Engine::GameObject::Create("NewsSprite", root->transform())->AddComponent<Tamsel::Sprites::TamselSprite>();
    // The atlas has to be set before Initialize, because the news sprite is then chosen by name.
    sprite->SetAtlasData(Engine::Content::LoadAsset<Tamsel::Sprites::TamselSpriteAtlasData>("UI/Atlases/LapNumbers"));
    ui->m_PopupButtonSprite = sprite;
    Engine::GameObject* tag = Engine::GameObject::Create("NewTag", root->transform());
    ui->_newTagText = tag;

    ui->Initialize(RXUIManager::NewsContent::FromConfiguration());
    EXPECT_NE(ui->GetUIButtonData(Type::CONTENT_POPUP), nullptr) << "the shipped configuration enables it";
    EXPECT_EQ(sprite->CurrentSprite(), "UI_2_GS");
    EXPECT_TRUE(tag->activeSelf());
    ui->CleanUp();

    // The first value selects the content entry and the second switches the new tag, independently
    // of each other. "SomethingElse" matches no entry, so the sprite stays UI_2_GS, yet the tag
    // still goes off.
    ui->SetMiniNewsPopup({"SomethingElse", false});
    EXPECT_EQ(sprite->CurrentSprite(), "UI_2_GS") << "an unknown content keeps the sprite";
    EXPECT_FALSE(tag->activeSelf());

    auto off = Tamsel::Configurations::DynamicConfiguration::Create<ContentReleaseConfiguration>();
    off->LoadFromJsonString(R"({"EnableContentRelease": false})");
    // Confirms that the JSON was applied; otherwise the removal checks below would run against an
    // enabled release.
    ASSERT_FALSE(off->EnableContentRelease);
    ui->CheckToHideContentReleaseButton(*off);
    EXPECT_NE(ui->GetUIButton(Type::STADIUM), nullptr) << "the other entries stay";
    EXPECT_EQ(ui->GetUIButtonData(Type::CONTENT_POPUP), nullptr) << "disabled: the entry goes";
    // Showing the buttons again must not bring the removed entry back. The loop reads the list
    // itself, so the result does not depend on the lookup used above.
    ui->ShowMainMenuButtons(true);
    bool anyNews = false;
    for (const auto& button : ui->m_ButtonDatas) anyNews |= button.m_ButtonType == Type::CONTENT_POPUP;
    EXPECT_FALSE(anyNews);
}

// The menu's buttons as shipped: an entry with its button, hint and sliding
// panel for every type the menu uses, the new-week marker on the community
// button, and the news button dressed from the shipped content release.
TEST_F(RXUIManagerTest, TheMenusButtonTemplateWiresEveryButtonItsPanelAndTheNews) {
    Engine::GameObject* source = Engine::Resources::Load<Engine::GameObject>("Templates/MainMenu/MainMenuButtons");
    ASSERT_NE(source, nullptr);
    // Works on an instance, so initializing it and switching its layout do not alter the loaded
    // template.
    auto* shipped = Engine::Instantiate(source)->GetComponent<RXUIManager>();
    ASSERT_NE(shipped, nullptr);
    for (Type type : {Type::PUZZLE_MODE, Type::STADIUM, Type::GARAGE, Type::SETTINGS, Type::COMMUNITY,
                      Type::CUSTOMIZATION, Type::CONTENT_POPUP}) {
        SCOPED_TRACE(std::string(Engine::EnumName(type)));
        const RXUIManager::UIButtonData* data = shipped->GetUIButtonData(type);
        // A missing entry ends the test here because the next lines dereference it, whereas a
        // missing button, hint or panel is reported and the loop goes on to the next type.
        ASSERT_NE(data, nullptr);
        EXPECT_NE(data->m_UIButton.get(), nullptr);
        EXPECT_NE(data->m_HintButtonEffect.get(), nullptr);
        EXPECT_NE(data->m_UIPanel.get(), nullptr);
    }
    const RXUIManager::UIButtonData* community = shipped->GetUIButtonData(Type::COMMUNITY);
    EXPECT_NE(community->m_UIPanel->GetComponentInChildren<NewWeekCalloutManager>(true), nullptr)
        << "the new-week marker sits on the community button";

    shipped->Initialize(RXUIManager::NewsContent::FromConfiguration());
    ASSERT_NE(shipped->GetUIButtonData(Type::CONTENT_POPUP), nullptr);
    // This name comes from the release data carried by the template, unlike the test above, which
    // installs its own entry and expects UI_2_GS.
    EXPECT_EQ(shipped->m_PopupButtonSprite->CurrentSprite(), "Icon_News") << "the announced theme's news sprite";
    EXPECT_TRUE(shipped->_newTagText->activeSelf()) << "the shipped release asks for the new tag";
    // The stadium button has two alternative sprites, and passing true must switch one on and the
    // other off. Both are checked, since leaving the old one active would draw them together.
    shipped->SetStadiumButtonLayout(true);
    EXPECT_TRUE(shipped->m_StadiumTwoButtonSprite->activeSelf());
    EXPECT_FALSE(shipped->m_StadiumOneButtonSprite->activeSelf());
    shipped->CleanUp();
}

}  // namespace
