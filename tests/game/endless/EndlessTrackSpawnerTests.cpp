// The endless track on real road pieces: pieces joined anchor to anchor
// with their lanes stitched, the segment rule and its special-piece bag,
// erasing behind the car while the start pieces stay, the onboarding
// pieces, a restart, the difficulty pacing, and a template that fails.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/endless/EndlessRunnerPatternHelper.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/EndlessTrackContentCheck.h"
#include "game/endless/EndlessTypes.h"
#include "game/endless/PatternGenerator.h"
#include "game/grid/GridObject.h"
#include "game/rendering/RenderingTypes.h"
#include "game/tracks/road/TrackPathHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;
using Difficulty = TileObject::ePatternDifficulty;

// Lays endless tracks from the road piece templates and checks how they join, grow, shrink and
// restart. The fixture puts the spawner and its pattern helper on one object. Lay then saves the
// onboarding flag, initializes the spawner, waits for the templates and lays the intro and the
// starting sequence, in that order. Tests mostly look at the spawner's list of pieces, oldest
// first, and at its map from piece to difficulty. The pacing cases run the helper without a
// spawner, and the content checks read tracks that are never initialized.
constexpr const char* kPieces = "Templates/Endless/Pieces/";

class EndlessTrackTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterEndlessTypes();
        auto* root = Engine::GameObject::Create("Track");
        spawner = root->AddComponent<EndlessRunnerTrackSpawner>();
        helper = root->AddComponent<EndlessRunnerPatternHelper>();
        // A length of 1 makes each stage last two segments of three pieces, so the six starting
        // pieces and eight more in the restart test go well beyond SUPER_EASY.
        for (Difficulty stage : {Difficulty::SUPER_EASY, Difficulty::EASY, Difficulty::MEDIUM})
            helper->m_DifficultyStages.push_back({stage, 1});
        spawner->m_PatternHelper = helper;
        // The first two ids differ, so the restart test can tell the previous start piece from the
        // start piece by name.
        spawner->m_IntroSequencePieces = {"1x2_Straight_Endless", "1x1_Straight_Endless", "1x2_Straight_Endless"};
        spawner->m_SegmentLeadupPieceIDs = {"1x2_Straight_Endless", "1x1_Straight_Endless"};
        spawner->m_SegmentSpecialPieceIDs = {"1x1_Curve_Endless", "2x2_Curve_Endless", "1x1_Straight_Special_Endless"};
        // Calls back before it returns, with the template or with null when the load fails. A test
        // that needs another loader has to replace it before Initialize.
        spawner->m_TemplateLoader = [](const std::string& id, const EndlessRunnerTrackSpawner::TemplateLoaded& loaded) {
            loaded(Engine::Content::LoadTemplate(kPieces + id));
        };
        spawner->OnAllAssetsLoaded().Add({this, &EndlessTrackTest::OnLoaded});
    }
    void TearDown() override {
        // Pieces are reached through the spawner's list, so they are cleaned up before the spawner
        // itself; an empty entry is skipped.
        for (const auto& piece : spawner->m_GeneratedPieces)
            if (piece) piece->CleanUp();
        spawner->CleanUp();
        EngineTest::TearDown();
    }
    // Lay expects exactly one call, so a test that lays a second track has to set the count back
    // to 0 first.
    void OnLoaded() { ++loadedCount; }

    /// Loads and lays the intro (with or without the onboarding pieces) and the starting sequence.
    void Lay(bool onboardingDone = true) {
        // The flag decides whether the four onboarding pieces are laid, so it is saved before the
        // spawner starts.
        Tamsel::Saving::SaveManager::Instance()->Save(EndlessRunnerTrackSpawner::ENDLESS_RUNNER_FTUX_COMPLETE_SAVE_KEY,
                                                      onboardingDone);
        spawner->Initialize();
        Frames(2);
        // Laying needs the loaded templates. A failed ASSERT leaves only this helper, not the test
        // that called it, so the test goes on with an empty track.
        ASSERT_EQ(loadedCount, 1);
        spawner->SpawnIntroSequence();
        spawner->SpawnStartingSequence();
    }
    // Indices count from the oldest piece and shift down when an older one is erased; at() throws
    // on a bad index instead of reading past the end.
    GridObject* Piece(std::size_t index) const { return spawner->m_GeneratedPieces.at(index).get(); }
    static TrackPieceComponent* Road(GridObject* piece) {
        return dynamic_cast<TrackPieceComponent*>(piece->GetTrackPieceComponents(true, false).front());
    }
    // The front link is the piece's entry and the back link its exit; the joining test asserts
    // this before it relies on it.
    static std::vector<TrackAnchorLink> Anchors(GridObject* piece) { return piece->GetAllLeftTrackAnchors(); }

    EndlessRunnerTrackSpawner* spawner = nullptr;
    EndlessRunnerPatternHelper* helper = nullptr;
    int loadedCount = 0;
};

TEST_F(EndlessTrackTest, EachPieceContinuesThePreviousOneWithItsLanesStitched) {
    Engine::Random::InitState(5);
    Lay(false);
    ASSERT_EQ(spawner->m_GeneratedPieces.size(), 1u + 3u + 4u + 6u) << "first, intro, onboarding, starting sequence";
    std::set<std::string> kinds;
    for (std::size_t i = 1; i < spawner->m_GeneratedPieces.size(); ++i) {
        GridObject* previous = Piece(i - 1);
        GridObject* next = Piece(i);
        kinds.insert(next->name());
        const TrackAnchorLink exit = Anchors(previous).back();
        const TrackAnchorLink entry = Anchors(next).front();
        ASSERT_FALSE(TrackPathHelper::IsStartAnchor(exit.anchor.get()));
        ASSERT_TRUE(TrackPathHelper::IsStartAnchor(entry.anchor.get()));
        // The exit of one piece and the entry of the next must be the same point in the world,
        // within a small rounding error.
        const Vector3 gap = exit.anchorPosition->position() - entry.anchorPosition->position();
        EXPECT_LT(gap.magnitude(), 1e-4f) << "piece " << i << " " << next->name();
        // Joined anchors face each other, so their forward vectors cancel: (0, 0, 1) plus (0, 0,
        // -1) is zero. A piece laid at the wrong angle leaves a remainder.
        const Vector3 turn = exit.anchorPosition->forward() + entry.anchorPosition->forward();
        EXPECT_LT(turn.magnitude(), 1e-4f) << "the yaw continues at piece " << i;
        for (ePathID lane : EndlessRunnerTrackSpawner::PATH_IDS) {
            const auto* from = Road(previous)->PathGenerator()->GetTrackPath(lane);
            const auto* to = Road(next)->PathGenerator()->GetTrackPath(lane);
            ASSERT_TRUE(from != nullptr && to != nullptr);
            // Exactly one link: 0 would break the lane at the joint, and 2 would mean the pieces
            // were stitched twice.
            EXPECT_EQ(std::count(from->ConnectingPaths.begin(), from->ConnectingPaths.end(), to->ID), 1)
                << "lane " << Engine::EnumName(lane) << " of piece " << i;
        }
    }
    // The intro alone gives two names, the 1x2 and the 1x1 straight, so a third proves that a
    // special piece was laid.
    EXPECT_GT(kinds.size(), 2u) << "straights and specials";
}

TEST_F(EndlessTrackTest, LeadUpsThenASpecialFromTheBagEachOnceBeforeAnyRepeats) {
    // Many seeds are tried because a bag that repeats a piece could still pass by luck on a few.
    // DetermineNextTrackPiece needs only the two id lists, so the spawner is never initialized.
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        Engine::Random::InitState(seed);
        auto* fresh = Engine::GameObject::Create("Bag")->AddComponent<EndlessRunnerTrackSpawner>();
        fresh->m_SegmentLeadupPieceIDs = {"L1", "L2"};
        fresh->m_SegmentSpecialPieceIDs = {"A", "B", "C"};
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::set<std::string> specials;
            for (int segment = 0; segment < 3; ++segment) {
                // Lead-ups may repeat, so only the first letter is checked.
                for (int lead = 0; lead < 2; ++lead) ASSERT_EQ(fresh->DetermineNextTrackPiece()[0], 'L');
                specials.insert(fresh->DetermineNextTrackPiece());
            }
            // Three draws fill a set of three only when none repeats. The later cycles check that
            // the bag is refilled once it is empty.
            ASSERT_EQ(specials, (std::set<std::string>{"A", "B", "C"})) << "seed " << seed << " cycle " << cycle;
        }
        // Destroyed at once, since no frame runs inside this loop to clear away a thousand
        // objects.
        Engine::Object::DestroyImmediate(fresh->gameObject());
    }
}

TEST_F(EndlessTrackTest, ErasingStartsPastTheFifthPieceAndNeverTakesTheStartPieces) {
    Lay();
    ASSERT_EQ(spawner->m_GeneratedPieces.size(), 1u + 3u + 6u);
    GridObject* start = spawner->PlayerStartPiece();
    GridObject* previousStart = spawner->PreviousStartPiece();
    EXPECT_EQ(start, Piece(2)) << "the second-to-last intro piece";
    EXPECT_EQ(previousStart, Piece(1));
    // Index 4 is the fifth piece, the last one that can be entered without erasing anything; index
    // 5 is the first that erases.
    spawner->TryEraseOldPiece(Road(Piece(4)));
    EXPECT_EQ(spawner->m_GeneratedPieces.size(), 10u) << "index 4 erases nothing";
    GridObject* first = Piece(0);
    spawner->TryEraseOldPiece(Road(Piece(5)));
    ASSERT_EQ(spawner->m_GeneratedPieces.size(), 9u);
    EXPECT_NE(Piece(0), first) << "the oldest piece went";
    // Piece(6) is looked up again on each pass because the list shifts. Twelve rounds are more
    // than the nine pieces present, so everything except the two start pieces has been replaced.
    for (int i = 0; i < 12; ++i) spawner->HandleNewTrackPieceEntered(Road(Piece(6)));
    Frame();
    EXPECT_EQ(Piece(0), previousStart);
    EXPECT_EQ(Piece(1), start);
    EXPECT_EQ(spawner->m_GeneratedPieces.size(), 9u) << "one added, one erased per entered piece";
}

TEST_F(EndlessTrackTest, ARestartKeepsTheOldestAndStartPiecesAndLaysSixNewOnes) {
    Lay(false);
    GridObject* oldest = Piece(0);
    for (int i = 0; i < 8; ++i) spawner->SpawnNewPiece(nullptr, true, Difficulty::NONE, -1);
    // Makes sure the difficulty has moved on; otherwise the SUPER_EASY checks after the restart
    // would prove nothing.
    ASSERT_NE(helper->CurrentDifficulty(), Difficulty::SUPER_EASY);
    EXPECT_EQ(spawner->LaidPieceIds().size(), 1u + 3u + 4u + 6u + 8u) << "every piece laid, in order";
    spawner->PrepareRaceRestart();
    Frame();
    // The three kept pieces are the oldest, the previous start and the start piece; the other six
    // are new.
    ASSERT_EQ(spawner->m_GeneratedPieces.size(), 3u + 6u);
    const std::vector<std::string> laid = spawner->LaidPieceIds();
    ASSERT_EQ(laid.size(), 3u + 6u) << "the record restarts from the kept pieces";
    EXPECT_EQ(std::vector<std::string>(laid.begin(), laid.begin() + 3),
              (std::vector<std::string>{"1x2_Straight_Endless", "1x2_Straight_Endless", "1x1_Straight_Endless"}));
    EXPECT_EQ(Piece(0), oldest);
    EXPECT_EQ(Piece(1), spawner->PreviousStartPiece());
    EXPECT_EQ(Piece(2), spawner->PlayerStartPiece());
    // The map is keyed by piece, so an erased piece must leave it too. Before the restart it also
    // held the FTUX piece; now it holds just the six new ones.
    EXPECT_EQ(spawner->TrackPiecesByDifficulty().size(), 6u) << "the onboarding piece went with the others";
    for (std::size_t i = 3; i < 9; ++i)
        EXPECT_EQ(spawner->TrackPiecesByDifficulty().at(Piece(i)), Difficulty::SUPER_EASY);
    const Vector3 gap =
        Anchors(Piece(2)).back().anchorPosition->position() - Anchors(Piece(3)).front().anchorPosition->position();
    EXPECT_LT(gap.magnitude(), 1e-4f) << "new pieces follow the start piece";
}

// The pieces laid follow the random source: one seed lays the same pieces again, another seed others.
TEST_F(EndlessTrackTest, TheSameSeedLaysTheSamePiecesAndAnotherSeedOthers) {
    std::vector<std::vector<std::string>> laid;
    // The repeated 7 shows that a seed fixes the track, and 8 that the seed matters.
    for (std::uint32_t seed : {7u, 7u, 8u}) {
        Engine::Random::InitState(seed);
        Lay();
        for (int i = 0; i < 12; ++i) spawner->SpawnNewPiece(nullptr, true, Difficulty::NONE, -1);
        laid.push_back(spawner->LaidPieceIds());
        // Each round starts from an empty track. If the record of laid ids carried over, the
        // second list would hold 44 ids instead of 22 and could not equal the first.
        for (const auto& piece : spawner->m_GeneratedPieces) piece->CleanUp();
        spawner->CleanUp();
        loadedCount = 0;
    }
    ASSERT_EQ(laid[0].size(), 1u + 3u + 6u + 12u);
    EXPECT_EQ(laid[0], laid[1]);
    EXPECT_NE(laid[0], laid[2]);
}

TEST_F(EndlessTrackTest, OnboardingPiecesComeOnlyWithoutTheSavedFlagAndOnlyTheSecondIsPatterned) {
    for (bool done : {false, true}) {
        SCOPED_TRACE(done);
        Lay(done);
        std::vector<Difficulty> intro;
        // Indices 4 to 7 follow the first piece and the three intro pieces. With the flag saved
        // the loop does not run, as no onboarding pieces are there.
        for (std::size_t i = 4; i < 8 && !done; ++i) {
            EXPECT_EQ(Piece(i)->name(), "1x2_Straight_Endless");
            // A piece laid without a pattern is missing from the map and is recorded as NONE,
            // which is how the test tells it from the FTUX piece.
            auto found = spawner->TrackPiecesByDifficulty().find(Piece(i));
            intro.push_back(found != spawner->TrackPiecesByDifficulty().end() ? found->second : Difficulty::NONE);
        }
        if (!done) {
            EXPECT_EQ(intro, (std::vector<Difficulty>{Difficulty::NONE, Difficulty::FTUX, Difficulty::NONE,
                                                      Difficulty::NONE}));
        }
        EXPECT_EQ(spawner->m_GeneratedPieces.size(), done ? 10u : 14u);
        // Six patterned pieces come from the starting sequence; the seventh is the single
        // patterned onboarding piece.
        EXPECT_EQ(spawner->TrackPiecesByDifficulty().size(), done ? 6u : 7u);
        for (const auto& piece : spawner->m_GeneratedPieces) piece->CleanUp();
        spawner->CleanUp();
        loadedCount = 0;
    }
}

TEST_F(EndlessTrackTest, AFailedTemplateIsReportedOnceAndTheTrackNeverStarts) {
    Engine::ScopedLogCapture log;
    spawner->m_TemplateLoader = [](const std::string& id, const EndlessRunnerTrackSpawner::TemplateLoaded& loaded) {
        // Only this one special piece fails and the other templates load, so a single missing
        // piece is enough to stop the track.
        loaded(id == "1x1_Curve_Endless" ? nullptr : Engine::Content::LoadTemplate(kPieces + id));
    };
    std::vector<std::string> failures;
    spawner->OnLoadFailed().Add({this, [&failures](const std::string& why) { failures.push_back(why); }});
    spawner->Initialize();
    Frames(3);
    EXPECT_EQ(loadedCount, 0);
    // The failure is reported once, and the loaded event never fires, so a listener that waits for
    // it lays nothing.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Endless run: "), std::string::npos);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Could not convert handle.Asset to SceneNode."));
    EXPECT_TRUE(spawner->m_GeneratedPieces.empty());
}

// ---- pacing -------------------------------------------------------------------------------------------------

struct PacingCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Completed segments between two rests; 0 turns rests off.
    int beforeRest;
    std::vector<int> stageLengths;  // SUPER_EASY, EASY, MEDIUM
    int segments;
    std::vector<Difficulty> expected;  // per patterned piece, segments of 3
};

class EndlessPacingTest : public EngineTesting::EngineTest, public ::testing::WithParamInterface<PacingCase> {};

// Stands in for the spawner: it asks for the difficulty first and then reports the piece as
// generated, because the report is what moves the count on. The first answer of each segment is
// compared with the expected list, and the other two must not be a rest.
TEST_P(EndlessPacingTest, RestsAndStagesFollowTheCompletedSegments) {
    const PacingCase& c = GetParam();
    auto* helper = Engine::GameObject::Create("Pacing")->AddComponent<EndlessRunnerPatternHelper>();
    helper->m_NumSegmentsBeforeRest = c.beforeRest;
    const Difficulty levels[] = {Difficulty::SUPER_EASY, Difficulty::EASY, Difficulty::MEDIUM};
    // A case may give fewer lengths than there are levels; a single length leaves SUPER_EASY as
    // the only stage.
    for (std::size_t i = 0; i < c.stageLengths.size(); ++i)
        helper->m_DifficultyStages.push_back({levels[i], c.stageLengths[i]});
    std::vector<Difficulty> firstOfEachSegment;
    for (int segment = 0; segment < c.segments; ++segment)
        for (int piece = 0; piece < 3; ++piece) {
            const Difficulty difficulty = helper->DeterminePatternDifficulty();
            if (piece == 0)
                firstOfEachSegment.push_back(difficulty);
            else
                EXPECT_NE(difficulty, Difficulty::REST_PATTERN);
            helper->OnTrackPieceGenerated();
        }
    EXPECT_EQ(firstOfEachSegment, c.expected);
}

constexpr Difficulty SE = Difficulty::SUPER_EASY, E = Difficulty::EASY, M = Difficulty::MEDIUM,
                     R = Difficulty::REST_PATTERN;

// In the first case the lengths 1 and 0 give two segments of SUPER_EASY and one of EASY, and
// MEDIUM fills the other three. The length of 20 in the other cases outlasts their 14 segments, so
// only rests could change the list.
INSTANTIATE_TEST_SUITE_P(Pacing, EndlessPacingTest,
                         ::testing::Values(
                             // A stage lasts its length plus one segments; the last stage stays.
                             PacingCase{"Stages", 0, {1, 0, 5}, 6, {SE, SE, E, M, M, M}},
                             // A rest on the first piece after the 6th and 12th completed segment, none at the start.
                             PacingCase{"Rests", 6, {20}, 14, {SE, SE, SE, SE, SE, SE, R, SE, SE, SE, SE, SE, R, SE}},
                             PacingCase{"NoRests", 0, {20}, 14, std::vector<Difficulty>(14, SE)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndlessTrackTest, ARestartRestoresTheSegmentLengthInitializeSet) {
    // Set before Lay because Initialize passes the length on to the helper: three lead-ups and one
    // special make 4. A restart that went back to the usual 3 would fail here.
    spawner->m_NumLeadupPiecesPerSegment = 3;
    Lay();
    EXPECT_EQ(helper->SegmentLength(), 4);
    spawner->PrepareRaceRestart();
    EXPECT_EQ(helper->SegmentLength(), 4);
    EXPECT_EQ(helper->CurrentDifficulty(), Difficulty::SUPER_EASY);
}

TEST_F(EndlessTrackTest, TheContentCheckPassesTheShippedTrackAndNamesWhatABrokenOneLacks) {
    // Every issue in the shipped track becomes a failure of its own, so one run lists them all.
    for (const Engine::ContentIssue& issue : EndlessTrackContentCheck::Run()) ADD_FAILURE() << issue.ToString();
    auto* broken = Engine::GameObject::Create("Broken");
    // The check only reads the components' fields, so the object stays inactive and Initialize is
    // never called.
    broken->SetActive(false);
    auto* track = broken->AddComponent<EndlessRunnerTrackSpawner>();
    // One intro piece is too few, because the player starts on the second-to-last one.
    track->m_IntroSequencePieces = {"1x2_Straight_Endless"};
    track->m_SegmentLeadupPieceIDs = {"NoSuchPiece"};
    track->m_PatternHelper = broken->AddComponent<EndlessRunnerPatternHelper>();
    std::vector<std::string> messages;
    for (const Engine::ContentIssue& issue : EndlessTrackContentCheck::Check(*track, "Broken"))
        messages.push_back(issue.message);
    // Stops the test on a wrong count, since the lines below index into the list and depend on the
    // order of the checks.
    ASSERT_EQ(messages.size(), 4u) << ::testing::PrintToString(messages);
    EXPECT_NE(messages[0].find("at least two"), std::string::npos);
    EXPECT_NE(messages[1].find("'NoSuchPiece' has no template"), std::string::npos);
    EXPECT_NE(messages[2].find("SUPER_EASY"), std::string::npos);
    EXPECT_NE(messages[3].find("two FTUX patterns"), std::string::npos);
}

}  // namespace

namespace {

// The onboarding piece lays the first piece's second FTUX pattern, and its
// avoid-obstacle step waits for that pattern's coin: a pattern without one,
// or a book that gives the coin no visual, is named.
TEST_F(EndlessTrackTest, TheContentCheckNamesAnOnboardingPatternWithoutACoinOrACoinWithoutAVisual) {
    using Tile = TileObject::eTileType;
    auto* root = Engine::GameObject::Create("NoCoin");
    root->SetActive(false);
    auto* track = root->AddComponent<EndlessRunnerTrackSpawner>();
    track->m_IntroSequencePieces = {"1x2_Straight_Endless", "1x2_Straight_Endless"};
    // The fixture's helper already has its stages, so the onboarding pattern is the only thing
    // left to complain about.
    track->m_PatternHelper = helper;
    auto* generator = root->AddComponent<PatternGenerator>();
    generator->m_TileData = std::make_shared<TileObject>();
    track->m_PatternGenerator = generator;
    TileObject& book = *generator->m_TileData;
    TileObject::DifficultyPattern onboarding;
    onboarding.m_Name = Difficulty::FTUX;
    // The coin in the first pattern does not count; the second one holds only an obstacle.
    onboarding.m_DifficultyPattern = {{"Ftux_Swipe", {Tile::COIN, Tile::NONE, Tile::NONE}},
                                      {"Ftux_Obstacle", {Tile::OBSTACLE_OIL_BARREL, Tile::NONE, Tile::NONE}}};
    TileObject::TracksPattern first;
    // The entry has to carry the id of the first intro piece, because the onboarding patterns are
    // looked up under it.
    first.m_Name = "1x2_Straight_Endless";
    first.m_TracksPatterns = {onboarding};
    book.m_PatternSetup = {first};
    // Runs the check again on the book as it stands, so each edit below shows up in the next call.
    const auto messages = [&] {
        std::vector<std::string> found;
        for (const Engine::ContentIssue& issue : EndlessTrackContentCheck::Check(*track, "NoCoin"))
            found.push_back(issue.message);
        return found;
    };
    std::vector<std::string> found = messages();
    // The book has no visuals yet either, but that is reported only once the pattern has a coin.
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("second FTUX pattern ('Ftux_Obstacle') needs a coin"), std::string::npos) << found[0];

    // The edit goes through the book because it holds its own copies; changing the local pattern
    // here would have no effect.
    book.m_PatternSetup[0].m_TracksPatterns[0].m_DifficultyPattern[1].m_Tiles.push_back(Tile::COIN);
    found = messages();
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("gives the coin no visual"), std::string::npos) << found[0];

    // One visual key listed for the coin is enough to clear the last issue.
    TileObject::VisualKeys coin;
    coin.m_Name = Tile::COIN;
    coin.m_TileTypeVisuals = {"Endless_Coin"};
    book.m_Visuals = {coin};
    EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());
}

}  // namespace
