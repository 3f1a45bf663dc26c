// The puzzle help button over a two-gap map: the hint chosen from the best
// remaining solution, holograms hidden when their piece is laid or their
// solution is gone, taps that show nothing, the button's fill, readiness and
// onboarding, the hologram's piece loading and the ground it clears, the
// jet's flight, and the automatic rotation's preference for a shown hint.
// The help button is the puzzle scene's template, holograms and jet included.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/core/saving/SaveManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/RotationBehaviours.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/puzzles/PuzzleHelpButton.h"
#include "game/puzzles/PuzzleHelpButtonVisual.h"
#include "game/puzzles/PuzzleHintJet.h"
#include "game/puzzles/PuzzleHintTypes.h"
#include "game/puzzles/PuzzleHintVisual.h"
#include "game/rendering/AssetLoader.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "tests/game/puzzles/PuzzleSolutionFixture.h"
#include "tests/support/TelemetryTrackers.h"

namespace {

using namespace PuzzleTesting;
using Tamsel::Racing::Audio::BuilderModeAudioEvents;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using Sound = BuilderModeAudioEvents::eEventType;

// Drives the button the way the puzzle interface does: UseSolutions stores the solutions and makes
// the button, OnRaceValidated compares them with the laid pieces, and Tap shows the next hint.
// Sounds and telemetry are recorded so that tests can check side effects too.
class PuzzleHintTest : public PuzzleSolutionFixture {
protected:
    void SetUp() override {
        PuzzleSolutionFixture::SetUp();
        telemetry.emplace();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterPuzzleHintTypes();
        // The manager is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing. Without it, clearing the service would try to delete an object that was not
        // allocated on its own.
        RacingServices::Set(std::shared_ptr<PuzzleSolutionManager>(&manager, [](auto*) {}));
        RacingServices::Set(duplicator);
        GameEventDispatcher::AddEventHandler<BuilderModeAudioEvents>(
            {this, [this](BuilderModeAudioEvents& event) { sounds.push_back(event.EventType()); }});

        // Gap 1 straight on (two straights) or by a right turn; gap 2 by one straight.
        straightOn = Gap({Laid("1x1_Straight", 2, 2, 0), Laid("1x1_Straight", 2, 3, 0)});
        rightTurn = Gap({Laid("1x1_Curve", 2, 2, 0), Laid("1x1_Straight", 3, 2, 90)});
        second = Gap({Laid("1x1_Straight", 2, 6, 0)});
    }
    void TearDown() override {
        // The button is null when a test has already cleaned it up itself, or when it was not
        // made.
        if (button != nullptr) button->CleanUp();
        // The handler is taken off by its owner, this fixture; the empty callback just fills the
        // second field. Left registered, it would write to the sounds of a destroyed fixture.
        GameEventDispatcher::RemoveEventHandler<BuilderModeAudioEvents>({this, [](BuilderModeAudioEvents&) {}});
        manager.CleanUp();
        RacingServices::Set<PuzzleSolutionManager>(nullptr);
        RacingServices::Set<MaterialDuplicator>(nullptr);
        // Shadow quality is global and the jet test changes it, so it is put back for the tests
        // that follow.
        Engine::QualitySettings::setShadows(Engine::ShadowQuality::All);
        telemetry.reset();
        PuzzleSolutionFixture::TearDown();
    }

    /// The stored solutions in this order, and the help button made from the scene's template.
    void UseSolutions(std::vector<std::vector<PuzzleSegmentSolutionPtr>> complete) {
        // The order of the argument is kept, because the first matching solution supplies the hint
        // while no hologram is shown.
        std::vector<PuzzleSolution> solutions(complete.size());
        for (std::size_t i = 0; i < complete.size(); ++i)
            for (const PuzzleSegmentSolutionPtr& gap : complete[i]) solutions[i].AddPuzzleSegmentSolution(gap);
        // The solutions reach the manager as JSON text. Both alternatives of the first gap are
        // listed in its segment even when a test passes just one of them in a complete solution.
        UseSolvedPuzzle(manager,
                        SolvedPuzzle(solutions, {Segment({straightOn, rightTurn}, 1), Segment({second}, 5)}).ToJson());
        MakeButton();
    }
    void MakeButton() {
        const Engine::GameObject* help = Engine::Content::LoadTemplate("Templates/Puzzle/PuzzleHelpButton");
        ASSERT_NE(help, nullptr);
        button = Engine::Instantiate(help)->GetComponent<PuzzleHelpButton>();
        ASSERT_NE(button, nullptr);
        button->Initialize();
    }
    /// A tap on the full button, then the refresh the puzzle interface runs after it.
    void Tap() {
        // Firing the response directly skips the wait for the button to fill, which takes 15
        // seconds of updates.
        button->ButtonVisual()->ButtonFiredResponse.Invoke();
        button->OnRaceValidated();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // A frame is 1/60 s, so Frames(150) plays 2.5 seconds. The true argument says the
            // button is shown, which the fill depends on.
            button->UpdateHelpButton(1.0f / 60.0f, true);
            Frame();
        }
    }
    void Unlay(TrackPieceComponent* piece) {
        // The owner is fetched before the piece is removed, because it is needed afterwards to
        // take it out of the registered grid objects as well.
        GridObject* gridObject = piece->OwnerGridObject();
        Remove(piece);
        gridObjects->UnregisterGridObject(gridObject);
    }
    static bool Is(const GridObjectPlacement* placement, const char* item, int column, int row) {
        // A null placement counts as no match, and positions may differ by less than 0.001 units.
        // Rotation is not compared, so tests that care about it use IsHintShownAt.
        return placement != nullptr && placement->GridObjectID() == item &&
               (placement->Position() - TileAtCell(column, row)).sqrMagnitude() < 1e-6f;
    }
    std::vector<std::string> ShownItems() const {
        std::vector<std::string> items;
        for (const PuzzleHintVisual* visual : button->ActiveHintVisuals()) {
            const auto& placement = visual->GetGridObjectPlacement();
            items.push_back(placement ? placement->GridObjectID() : "none");
        }
        return items;
    }

    PuzzleSolutionManager manager;
    // Optional, so that the trackers start after the base fixture is set up and end before it is
    // torn down.
    std::optional<GameTesting::TelemetryTrackers> telemetry;
    std::shared_ptr<MaterialDuplicator> duplicator = std::make_shared<MaterialDuplicator>();
    PuzzleHelpButton* button = nullptr;
    std::vector<Sound> sounds;
    PuzzleSegmentSolutionPtr straightOn, rightTurn, second;
};

TEST_F(PuzzleHintTest, TheHintComesFromTheSolutionThatHoldsTheShownHolograms) {
    // The right turn is stored first on purpose: a later preference for the straight-on solution
    // can then come only from the shown hologram, not from the stored order.
    UseSolutions({{rightTurn, second}, {straightOn, second}});
    ASSERT_TRUE(button->OnRaceValidated());
    EXPECT_TRUE(Is(button->NextHintPiecePlacement(), "1x1_Curve", 2, 2)) << "without holograms the first solution";

    // With the straight laid only the straight-on solution is left: its second straight is shown.
    TrackPieceComponent* laid = Place("1x1_Straight", 2, 2, 0);
    button->OnRaceValidated();
    ASSERT_TRUE(Is(button->NextHintPiecePlacement(), "1x1_Straight", 2, 3));
    Tap();
    EXPECT_EQ(ShownItems(), std::vector<std::string>{"1x1_Straight"});
    EXPECT_EQ(telemetry->Challenge().TimesHelpButtonUsed, 1);

    // Taken up again, both solutions agree with the player; the one holding the hologram stays the best:
    // its hologram stays and its first piece is the next hint, not the first solution's curve.
    Unlay(laid);
    ASSERT_EQ(button->OnRaceValidated(), true);
    EXPECT_EQ(manager.CurrentPuzzleSolutions().size(), 2u);
    // The hologram already covers (2, 3), so the remaining piece of that solution, the straight on
    // (2, 2), is next.
    EXPECT_TRUE(Is(button->NextHintPiecePlacement(), "1x1_Straight", 2, 2));
    EXPECT_EQ(ShownItems(), std::vector<std::string>{"1x1_Straight"});
    EXPECT_TRUE(button->IsHintShownAt("1x1_Straight", TileAtCell(2, 3), {0, 0, 0}));
    EXPECT_FALSE(button->IsHintShownAt("1x1_Straight", TileAtCell(2, 3), {0, 90, 0}));
}

TEST_F(PuzzleHintTest, AHintLaidExactlyGoesWithItsSoundAndAHologramOfAnotherSolutionGoesToo) {
    UseSolutions({{straightOn, second}, {rightTurn, second}});
    button->OnRaceValidated();
    Tap();
    ASSERT_EQ(button->ActiveHintVisuals().size(), 1u);
    PuzzleHintVisual* hologram = button->ActiveHintVisuals().front();
    Frames(150);
    ASSERT_NE(hologram->VisualInstance(), nullptr) << "the piece's template loads";
    EXPECT_GT(hologram->JetRatio(), 1.0f) << "the appear sequence has played";
    EXPECT_FALSE(button->Jet()->IsFlying());

    // Laid across it is no match; laid exactly, the hologram goes.
    TrackPieceComponent* wrong = Place("1x1_Straight", 2, 2, 90);
    // Showing the hologram may have added sounds, so the list is emptied to leave just those of
    // the refreshes below.
    sounds.clear();
    button->OnRaceValidated();
    // A straight laid across fits neither solution and leaves the hologram standing. The curve
    // laid further down fits the other solution, and that sends the hologram away.
    EXPECT_EQ(button->ActiveHintVisuals().size(), 1u);
    Unlay(wrong);
    TrackPieceComponent* exact = Place("1x1_Straight", 2, 2, 0);
    button->OnRaceValidated();
    // The hologram leaves the active list as soon as hiding starts, although its object stays
    // active until the hide sequence ends. Code that needs the object gone has to wait, as the 60
    // frames below do.
    EXPECT_TRUE(button->ActiveHintVisuals().empty());
    EXPECT_EQ(sounds, std::vector<Sound>{Sound::HOLO_GUIDE_PIECE_IN_PLACE});
    EXPECT_FALSE(button->Jet()->IsFlying()) << "the jet goes with the current hologram";
    button->OnRaceValidated();
    EXPECT_EQ(sounds.size(), 1u) << "a hide under way is not started again";
    Frames(60);
    EXPECT_FALSE(hologram->IsActive());
    EXPECT_FALSE(hologram->gameObject()->activeSelf());
    EXPECT_FALSE(hologram->GetGridObjectPlacement().has_value());

    // The next hint reuses the pooled hologram; a turn laid instead of the straight rules its
    // solution out, and the hologram goes.
    Tap();
    ASSERT_EQ(ShownItems(), std::vector<std::string>{"1x1_Straight"});
    // A pool size of one shows that the hidden hologram was taken again instead of a second one
    // being made.
    EXPECT_EQ(button->HintVisualPool().size(), 1u);
    Frames(1);
    EXPECT_TRUE(button->Jet()->IsFlying()) << "the reused hologram's jet starts afresh";
    Unlay(exact);
    Place("1x1_Curve", 2, 2, 0);
    sounds.clear();
    button->OnRaceValidated();
    EXPECT_TRUE(button->ActiveHintVisuals().empty());
    EXPECT_EQ(sounds, std::vector<Sound>{Sound::HOLO_GUIDE_PIECE_IN_PLACE});
    // With the curve on (2, 2) the right turn is the solution left, and its remaining piece is the
    // straight on (3, 2).
    EXPECT_TRUE(Is(button->NextHintPiecePlacement(), "1x1_Straight", 3, 2));
}

TEST_F(PuzzleHintTest, ATapThatHasNothingNewToShowEmptiesTheButtonOnly) {
    UseSolutions({{straightOn, second}});
    button->OnRaceValidated();
    // The refresh that Tap would run is left out here, so the next hint stays the one just shown
    // and the second press meets it again.
    button->ButtonVisual()->ButtonFiredResponse.Invoke();
    ASSERT_EQ(button->HintVisualPool().size(), 1u);
    // The hint's hologram is shown and no refresh ran: the same hint again.
    button->ButtonVisual()->ButtonFiredResponse.Invoke();
    EXPECT_EQ(button->HintVisualPool().size(), 1u);
    // The active list is rebuilt by OnRaceValidated, so it is still empty although the pool holds
    // the hologram.
    EXPECT_EQ(button->ActiveHintVisuals().size(), 0u) << "no refresh ran";
    EXPECT_EQ(telemetry->Challenge().TimesHelpButtonUsed, 1);
    EXPECT_EQ(button->ButtonVisual()->LastHintRatio(), 0.0f);

    // Without a solved puzzle there is no hint at all.
    manager.CleanUp();
    EXPECT_FALSE(button->OnRaceValidated());
    button->ButtonVisual()->ButtonFiredResponse.Invoke();
    EXPECT_EQ(telemetry->Challenge().TimesHelpButtonUsed, 1);
}

TEST_F(PuzzleHintTest, TheButtonFillsOnlyWhileShownAndKeepsItsLevel) {
    UseSolutions({{straightOn, second}});
    // The onboarding is marked as done beforehand; otherwise the full button could wait for it, as
    // the next test shows.
    Tamsel::Saving::SaveManager::Instance()->Save(PuzzleHelpButtonVisual::HAS_TRIGGERED_FTUX_VO, true);
    PuzzleHelpButtonVisual* visual = button->ButtonVisual();
    EXPECT_FALSE(visual->IsEnabled);
    button->SetActive(true);
    // 450 updates of 1/60 s make 7.5 s, half of the 15 s fill.
    for (int i = 0; i < 450; ++i) button->UpdateHelpButton(1.0f / 60.0f, true);  // 7.5 s
    EXPECT_NEAR(visual->LastHintRatio(), 0.5f, 0.01f);

    // Hidden, the fill stands still; disabled and shown again, it goes on from there.
    for (int i = 0; i < 300; ++i) button->UpdateHelpButton(1.0f / 60.0f, false);
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_NEAR(visual->LastHintRatio(), 0.5f, 0.01f);
    sounds.clear();
    // One update more than the missing half: 901 steps in all come to just over 15 s, so rounding
    // in the added 1/60 s steps cannot leave the button short of full.
    for (int i = 0; i < 451; ++i) button->UpdateHelpButton(1.0f / 60.0f, true);
    EXPECT_TRUE(visual->IsReady());
    EXPECT_TRUE(visual->IsEnabled);
    EXPECT_EQ(sounds, std::vector<Sound>{Sound::HOLO_GUIDE_READY});
    EXPECT_TRUE(visual->CallToActionTimer().IsStarted());

    // Full, hidden and shown again: ready at once.
    button->SetActive(false);
    EXPECT_FALSE(visual->IsEnabled);
    button->SetActive(true);
    EXPECT_TRUE(visual->IsEnabled);
    EXPECT_EQ(visual->LastHintRatio(), 1.0f);

    // Pressed, it empties, and fills again once the deplete sequence has played.
    visual->ButtonFiredResponse.Invoke();
    EXPECT_FALSE(visual->IsEnabled);
    for (int i = 0; i < 60; ++i) button->UpdateHelpButton(1.0f / 60.0f, true);
    EXPECT_TRUE(visual->FillTimer().IsStarted());
    // Even if the whole second had gone into filling, the level would be 1/15, about 0.07, so the
    // bound holds whatever the length of the deplete sequence.
    EXPECT_LT(visual->LastHintRatio(), 0.1f);
}

TEST_F(PuzzleHintTest, TheOnboardingWaitsForAnInvalidRacePath) {
    UseSolutions({{straightOn, second}});
    PuzzleHelpButtonVisual* visual = button->ButtonVisual();
    race.SetRaceValid(true);
    button->SetActive(true);
    for (int i = 0; i < 901; ++i) button->UpdateHelpButton(1.0f / 60.0f, true);
    ASSERT_TRUE(visual->IsReady());
    EXPECT_FALSE(visual->FTUXWatingForUserTap());
    // The button is full but stays disabled: with a valid race path the onboarding does not begin,
    // and without it the first use is held back.
    EXPECT_FALSE(visual->IsEnabled);

    race.SetRaceValid(false);
    // Hiding and showing the full button makes it look at the race state again, which is now
    // invalid.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_TRUE(visual->FTUXWatingForUserTap());
    EXPECT_TRUE(visual->IsEnabled);
    EXPECT_TRUE(visual->TapHintTimer().IsStarted());

    // The first press saves the flag and ends the tapping hands.
    visual->ButtonFiredResponse.Invoke();
    EXPECT_TRUE(Tamsel::Saving::SaveManager::Instance()->Load(PuzzleHelpButtonVisual::HAS_TRIGGERED_FTUX_VO, false));
    EXPECT_FALSE(visual->TapHintTimer().IsStarted());
}

TEST_F(PuzzleHintTest, ANewPlacementWhileThePieceLoadsGivesTheOldHandleBack) {
    UseSolutions({{rightTurn, second}});
    // This hologram is made outside the button's pool, so the button does not clean it up and the
    // test has to.
    PuzzleHintVisual* hologram =
        Engine::Instantiate(button->m_HintVisualPrefab.get(), button->m_HintVisualContainer.get());
    hologram->gameObject()->SetActive(true);
    hologram->Initialize();
    hologram->SetVisual(rightTurn->GridObjectPlacements[0]);
    // No frame runs between the two calls, so the curve's load is still pending when the straight
    // replaces it.
    hologram->SetVisual(rightTurn->GridObjectPlacements[1]);
    const auto& handles = AssetLoader::Instance().CallerHandles();
    // Counts the asset handles this hologram still holds, found by its address as caller. One
    // means the curve's handle was given back; two would mean it leaked.
    const auto mine = std::count_if(handles.begin(), handles.end(), [&](const auto& collection) {
        return collection.Caller().Key() == static_cast<const void*>(hologram) && collection.Count() > 0;
    });
    EXPECT_EQ(mine, 1);
    // Loading takes an unknown number of frames, so the loop stops as soon as the instance exists
    // and gives up after 30; the checks below then fail.
    for (int i = 0; i < 30 && hologram->VisualInstance() == nullptr; ++i) {
        hologram->UpdateVisual(1.0f / 60.0f);
        Frame();
    }
    ASSERT_NE(hologram->GridObjectHandle(), nullptr);
    EXPECT_EQ(hologram->GridObjectHandle()->Key(), "1x1_Straight");
    EXPECT_NE(hologram->VisualInstance(), nullptr);
    EXPECT_FALSE(hologram->GridObjectMaterialGroupIDs().empty()) << "hologram materials";
    hologram->CleanUp();
    EXPECT_TRUE(hologram->GridObjectMaterialGroupIDs().empty());
    EXPECT_EQ(hologram->GridObjectHandle(), nullptr);
}

// Kept on purpose: the hologram clears the ground it stands on.
TEST_F(PuzzleHintTest, TheHologramRemovesADestructiblePieceUnderItsFootprint) {
    UseSolutions({{straightOn, second}});
    GridObject* inTheWay = Lay("1x1_Curve", 2, 2, 90);
    GridObject* locked = Lay("1x1_Curve", 2, 3, 90);
    // The second piece differs from the first in this attribute, so its survival on (2, 3) shows
    // that the hologram respects it.
    locked->Attributes().SetIsDestructible(false);
    // The reference turns null once the object is destroyed, which makes the removal testable; the
    // raw pointer would dangle.
    const Engine::Ref<GridObject> removable(inTheWay);
    for (const GridObjectPlacement& placement : straightOn->GridObjectPlacements) {
        PuzzleHintVisual* hologram =
            Engine::Instantiate(button->m_HintVisualPrefab.get(), button->m_HintVisualContainer.get());
        hologram->gameObject()->SetActive(true);
        hologram->Initialize();
        hologram->SetVisual(placement);
        for (int i = 0; i < 30 && hologram->VisualInstance() == nullptr; ++i) Frame();
        hologram->CleanUp();
    }
    Frame();
    EXPECT_EQ(removable.get(), nullptr);
    EXPECT_EQ(handler->GetTileFromWorldPosition(TileAtCell(2, 3))->SnappingGridObject(), locked);
}

TEST_F(PuzzleHintTest, TheJetFliesOnceWithinItsRatio) {
    UseSolutions({{straightOn, second}});
    PuzzleHintJet* jet = button->Jet();
    // The ratios are fed one per update. A flight is visible between 0 and 1, so the third row,
    // which steps from -0.5 to 1.5, shows no jet and shakes no camera.
    struct Case {
        const char* name;
        bool shadows;
        std::vector<float> ratios;
        bool shownMidway, shaken;
    } const cases[] = {
        {"shadows off: the unlit jet", false, {-0.2f, 0.3f, 0.6f, 1.2f}, true, true},
        {"shadows on: the shadow jet", true, {-0.2f, 0.3f, 0.6f, 1.2f}, true, true},
        {"from before to after in one frame", false, {-0.5f, 1.5f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::QualitySettings::setShadows(c.shadows ? Engine::ShadowQuality::All : Engine::ShadowQuality::Disable);
        // Starts a new flight in each row, after the shadow setting that decides which of the two
        // renderers is flown.
        jet->InitializeJet(TileAtCell(2, 2));
        EXPECT_EQ(jet->LightDirection(), Engine::Vector3(0, -1, 0)) << "no stage light in this scene";
        Engine::MeshRenderer* flown = c.shadows ? jet->ShadowJet() : jet->UnlitJet();
        Engine::MeshRenderer* other = c.shadows ? jet->UnlitJet() : jet->ShadowJet();
        bool shown = false;
        // Stops before the last ratio, which is the one past 1, so that the jet can be checked as
        // still flying first and as dropped after it.
        for (std::size_t i = 0; i + 1 < c.ratios.size(); ++i) {
            jet->UpdateJetPosition(c.ratios[i]);
            shown = shown || flown->enabled();
            EXPECT_FALSE(other->enabled());
        }
        EXPECT_TRUE(jet->IsFlying());
        jet->UpdateJetPosition(c.ratios.back());
        EXPECT_EQ(shown, c.shownMidway);
        EXPECT_FALSE(flown->enabled());
        EXPECT_FALSE(jet->IsFlying()) << "past 1 the flight is dropped";
        EXPECT_EQ(jet->TriggeredCameraShake(), c.shaken);
        EXPECT_EQ(jet->TilePosition(), TileAtCell(2, 2) + Engine::Vector3(0, 0, 10)) << "one tile further";
    }
}

TEST_F(PuzzleHintTest, TheAutomaticRotationPrefersTheTurnAShownHintPlaces) {
    UseSolutions({{straightOn, second}});
    // The two results share item and tile and differ in yaw alone, so the comparison can rest on
    // nothing but the hint, a straight on (2, 2) at yaw 0.
    RotationResult along(0.0f), across(90.0f);
    for (RotationResult* result : {&along, &across}) {
        result->GridObjectID = "1x1_Straight";
        result->GridObjectDragPosition = TileAtCell(2, 2);
    }
    EXPECT_FALSE(BaseRotationBehaviour::CanCompareByActivePuzzleHints(along, across)) << "no hint shown";
    button->OnRaceValidated();
    Tap();
    ASSERT_TRUE(button->HasActiveHints());
    EXPECT_TRUE(BaseRotationBehaviour::CanCompareByActivePuzzleHints(across, along));
    // A positive result prefers the second argument and a negative one the first, so swapping the
    // arguments must flip the sign.
    EXPECT_GT(BaseRotationBehaviour::CompareByActivePuzzleHints(across, along), 0);
    EXPECT_LT(BaseRotationBehaviour::CompareByActivePuzzleHints(along, across), 0);
    button->CleanUp();
    // Set to null so that TearDown does not clean the same button up again.
    button = nullptr;
    EXPECT_FALSE(BaseRotationBehaviour::CanCompareByActivePuzzleHints(along, across)) << "gone with the button";
}

}  // namespace
