// The onboarding states of a player's car selection: the guided first
// choice at the race step (buttons hidden, after a second the intro line and
// hints on the unselected cards, the first loaded car bringing the race
// button and the saved one-shot step), nothing once the onboarding is done,
// and back to the main menu right after the first free race.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/audio/VOController.h"
#include "game/cars/CarCardScrollData.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionState.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/cars/FtuxCarSelectionState.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "tests/game/cars/CarsTestSupport.h"

namespace {

using namespace CarsTesting;

class TestCarSelectionOnboarding : public IFtuxProgress {
public:
    int step = 99990;
    bool trackSelectionSeen = false;
    bool IsFtuxCompleted() const override { return step == 99990; }
    bool IsChallengeFTUXCompleted() const override { return IsFtuxCompleted(); }
    int CurrentFtuxStepNumber() const override { return step; }
    bool IsPostRaceTrackSelectionSeen() const override { return trackSelectionSeen; }
};

class CarSelectionOnboardingTest : public CarsTest {
protected:
    void SetUp() override {
        CarsTest::SetUp();
        StartAudio();
        onboarding = std::make_shared<TestCarSelectionOnboarding>();
        RacingServices::Set<IFtuxProgress>(onboarding);
        AddCar(eVehicleID::Pelmaro, true);
        AddCar(eVehicleID::Quintrel, true);
    }

    struct Player {
        CarSelectionContext* context = nullptr;
        CarSelectionUIManager* ui = nullptr;
        FtuxCarSelectionState* ftux = nullptr;
        CarSelectionPostRaceFtuxState* postRace = nullptr;
        CarSelectionState* idle = nullptr;
    };

    /// A player whose context runs FTUX, POST_RACE_FTUX, IDLE, with race and back buttons in panels.
    static Player MakePlayer() {
        Engine::GameObject* node = Engine::GameObject::Create("PlayerOne");
        node->SetActive(false);
        Player p;
        p.context = node->AddComponent<CarSelectionContext>();
        p.ui = node->AddComponent<CarSelectionUIManager>();
        p.ui->m_CarSelectionContext = p.context;
        p.context->m_CarSelectionUIManager = p.ui;
        p.ui->m_VehicleAnchor = Engine::GameObject::Create("Anchor", node->transform())->transform();
        for (const char* name : {"Race", "Back"}) {
            Engine::GameObject* panelNode = Engine::GameObject::Create(name, node->transform());
            auto* panel = panelNode->AddComponent<EliteUIPanel>();
            auto* button =
                Engine::GameObject::Create("Button", panelNode->transform())->AddComponent<Tamsel::UI::UIButton>();
            if (std::string(name) == "Race") {
                p.ui->m_RaceButtonPanel = panel;
                p.ui->m_RaceButton = button;
            } else {
                p.ui->m_BackButtonPanel = panel;
                p.ui->m_BackButton = button;
            }
        }
        auto* list = Engine::GameObject::Create("List", node->transform())->AddComponent<CarCardScrollData>();
        list->m_CarSelectionUIManager = p.ui;
        p.ui->m_CurrentScrollData = list;
        const auto state = [&](const char* name) { return Engine::GameObject::Create(name, node->transform()); };
        p.ftux = state("Ftux")->AddComponent<FtuxCarSelectionState>();
        p.ftux->m_CarSelectionStateID = "FTUX";
        p.postRace = state("PostRace")->AddComponent<CarSelectionPostRaceFtuxState>();
        p.postRace->m_CarSelectionStateID = "POST_RACE_FTUX";
        p.idle = state("Idle")->AddComponent<CarSelectionState>();
        p.ftux->SetNextStateReference(p.postRace);
        p.postRace->SetNextStateReference(p.idle);
        for (MachineState* s : std::initializer_list<MachineState*>{p.ftux, p.postRace, p.idle}) p.context->AddState(s);
        p.context->SetInitialState(p.ftux);
        node->SetActive(true);
        return p;
    }

    static bool Played(std::string_view line) {
        for (const auto& played : VOController::PlayedVoiceOvers())
            if (played.Name == line) return true;
        return false;
    }

    std::shared_ptr<TestCarSelectionOnboarding> onboarding;
};

TEST_F(CarSelectionOnboardingTest, AtTheRaceStepThePlayerIsGuidedToAFirstCar) {
    onboarding->step = 80;
    Player p = MakePlayer();
    p.context->Initialize();
    EXPECT_EQ(p.context->CurrentState(), p.ftux);
    EXPECT_TRUE(p.ftux->IsInFtux());
    EXPECT_EQ(p.ui->CurrentSelectedCarCard(), nullptr) << "the player picks the first car";
    EXPECT_EQ(p.ui->RaceButtonPanel()->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDDEN);
    EXPECT_FALSE(p.ui->BackButton()->gameObject()->activeSelf());
    Frames(30);
    EXPECT_FALSE(Played(FtuxCarSelectionState::INTRO_VOICEOVER)) << "not before a second";
    for (int i = 0; i < 40; ++i) p.context->UpdateContext(1.0f / 60.0f);
    EXPECT_TRUE(Played(FtuxCarSelectionState::INTRO_VOICEOVER));

    // The first car loaded: the race button slides in and the one-shot step is saved.
    p.context->TriggerCarLoadedAction();
    Frames(30);
    EXPECT_NE(p.ui->RaceButtonPanel()->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDDEN);
    EXPECT_TRUE(ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::FIRST_CAR_SELECTION_KEY));
    EXPECT_EQ(p.ftux->CardHintCount(), 0u);
    EXPECT_EQ(p.context->CurrentState(), p.idle) << "the guided choice made, the chain moves on";
    EXPECT_FALSE(p.ui->BackButton()->gameObject()->activeSelf());
    p.context->Cleanup();
}

// Completed, the guidance ends at once; at the step after the first race the
// guided choice (the list's own car, loaded) leads to the post-race state,
// which sends back to the main menu once the track selection was seen.
TEST_F(CarSelectionOnboardingTest, OnlyTheStatesThatApplyStayCurrent) {
    struct Case {
        const char* what;
        int step;
        bool trackSelectionSeen;
        const char* backAction;
        bool endsIdle;
    };
    for (const Case& c : {Case{"completed", 99990, false, "CLOSE", true},
                          Case{"after the first race", 90, true, "GO_TO_RX_MAIN_MENU", false},
                          Case{"at 90 before the track selection", 90, false, "CLOSE", true}}) {
        SCOPED_TRACE(c.what);
        onboarding->step = c.step;
        onboarding->trackSelectionSeen = c.trackSelectionSeen;
        Player p = MakePlayer();
        p.context->Initialize();
        EXPECT_EQ(p.ftux->IsInFtux(), c.step != 99990);
        if (c.step == 99990) {
            EXPECT_TRUE(p.ui->BackButton()->gameObject()->activeSelf()) << "kept as the scene has it";
        }
        for (int i = 0; i < 120 && p.ui->LoadedVehicleGridObject() == nullptr; ++i) Frame();
        ASSERT_NE(p.ui->LoadedVehicleGridObject(), nullptr);
        EXPECT_EQ(p.context->CurrentState(), c.endsIdle ? static_cast<MachineState*>(p.idle) : p.postRace);
        EXPECT_EQ(p.ui->BackButtonFlowAction(), c.backAction);
        p.context->Cleanup();
        Engine::Object::DestroyImmediate(p.context->gameObject());
    }
}

}  // namespace
