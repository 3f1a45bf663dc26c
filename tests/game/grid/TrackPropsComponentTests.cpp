// A piece's props: the weighted choice of its spawners, loading, pooling and
// destroying the chosen set, and the direction arrows swapped for their twin
// by the way the race path bends through the piece.
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/grid/ITrackPropsSpawner.h"
#include "game/grid/TrackPropsComponent.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;
using Tamsel::Racing::Grids::ITrackPropsSpawner;
using Tamsel::Racing::Grids::TrackPropsComponent;
using Arrow = ITrackPropsSpawner::eArrowDirection;
using Heading = TrackPropsComponent::TrackConnectionDirection;

/// A spawner that counts what it was asked.
class CountingPropsSpawner : public Engine::Behaviour, public ITrackPropsSpawner {
public:
    // SelectByWeight and TotalWeightChance read this, so a test must set it before the component
    // sums the weights in Initialize.
    float weight = 1.0f;
    Arrow arrows = Arrow::NONE;
    // Not owned. Null, the default, means the spawner has no opposite to be swapped for.
    CountingPropsSpawner* twin = nullptr;
    int initialized = 0, cleaned = 0, loaded = 0, released = 0, destroyed = 0;

    void Initialize(GridObject*) override { ++initialized; }
    void CleanUp() override { ++cleaned; }
    float WeightChance() const override { return weight; }
    void LoadPropVisual() override { ++loaded; }
    void ReleaseToPropsPool() override { ++released; }
    void DestroyPropsVisuals() override { ++destroyed; }
    // One field drives both answers: an arrow spawner is simply one whose direction is not NONE,
    // so the two can't disagree in a test.
    bool IsDirectionArrowSpawner() const override { return arrows != Arrow::NONE; }
    Arrow ArrowPointing() const override { return arrows; }
    ITrackPropsSpawner* OppositeArrowSpawner() const override { return twin; }
};

/// A grid-side track piece: enough for the props to see a road.
class RoadMarkComponent : public GridObjectComponent {
public:
    // This answer is what lets the props treat the piece as road. Without such a component
    // DirectionArrowPropsCheck hands back the spawner it was given.
    bool IsTrackPieceComponent() const override { return true; }
};

// Each test gets a fresh piece of one tile with a props component and no spawners. The component
// is not initialized here, because the tests choose the spawners first.
class TrackPropsComponentTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        piece = MakePiece("PropsPiece", 1, 1);
        props = piece->gameObject()->AddComponent<TrackPropsComponent>();
    }
    void TearDown() override {
        // The query is static and so outlives the component. Left set, the bend one test reports
        // would swap arrows in the next.
        TrackPropsComponent::SetPathBendQuery(nullptr);
        GridTest::TearDown();
    }
    // Hands the whole list over again on each call, so the component knows the spawners added so
    // far. It does not initialize them: a test that adds one after Initialize has to run CleanUp
    // and Initialize again.
    CountingPropsSpawner* AddSpawner(float weight, Arrow arrows = Arrow::NONE) {
        auto* spawner = Engine::GameObject::Create("Spawner", piece->transform())->AddComponent<CountingPropsSpawner>();
        spawner->weight = weight;
        spawner->arrows = arrows;
        spawners.emplace_back(spawner);
        props->SetTrackPropsSpawners(spawners);
        return spawner;
    }
    GridObject* piece = nullptr;
    TrackPropsComponent* props = nullptr;
    std::vector<Engine::Ref<Engine::Behaviour>> spawners;
};

TEST_F(TrackPropsComponentTest, WeightsOneAndThreePickTheFirstAQuarterOfTheTimeAndTheTotalPicksNone) {
    CountingPropsSpawner* light = AddSpawner(1.0f);
    CountingPropsSpawner* heavy = AddSpawner(3.0f);
    props->Initialize(piece);
    EXPECT_FLOAT_EQ(props->TotalWeightChance(), 4.0f);
    EXPECT_EQ(light->initialized + heavy->initialized, 2);

    const std::vector<ITrackPropsSpawner*> both{light, heavy};
    // The walk adds up the weights and stops where the sum passes the draw. A draw of 0 is passed
    // by the first sum, 1. A draw of 1 is not passed by 1 but is by 1 + 3 = 4. A draw of 4 is
    // passed by neither, hence null.
    EXPECT_EQ(TrackPropsComponent::SelectByWeight(both, 0.0f), light);
    EXPECT_EQ(TrackPropsComponent::SelectByWeight(both, 1.0f), heavy) << "the running sum must exceed the draw";
    EXPECT_EQ(TrackPropsComponent::SelectByWeight(both, 4.0f), nullptr) << "a draw equal to the total";
    EXPECT_EQ(TrackPropsComponent::SelectByWeight({}, 0.0f), nullptr);

    // The fixed seed makes the draws repeatable. Of 4000 draws a quarter, 1000, should be the
    // light one, and the tolerance of 4000 / 25 = 160 is several times the usual spread.
    Engine::Random::InitState(7);
    int first = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) first += props->RandomlySelectProps() == light;
    EXPECT_NEAR(first, kDraws / 4, kDraws / 25);
}

TEST_F(TrackPropsComponentTest, TheChosenSetLoadsGoesBackToThePoolAndIsDestroyed) {
    props->Initialize(piece);
    props->TrySpawnPropsOnTrackPiece();
    EXPECT_FALSE(props->PropsLoaded()) << "no spawners, no props";

    CountingPropsSpawner* only = AddSpawner(2.0f);
    // The spawner joined after the first Initialize, so the component starts over with it in the
    // list. This clean-up already reaches the new spawner, which is why its count ends at 2 after
    // the last one.
    props->CleanUp();
    props->Initialize(piece);
    props->TrySpawnPropsOnTrackPiece();
    EXPECT_TRUE(props->PropsLoaded());
    EXPECT_EQ(props->LoadedTrackPropsSpawner(), only);
    EXPECT_EQ(only->loaded, 1);

    props->RemovePropsOnTrackPiece();
    EXPECT_FALSE(props->PropsLoaded());
    EXPECT_EQ(only->released, 1);
    EXPECT_EQ(props->LoadedTrackPropsSpawner(), only) << "the pooled set's spawner is kept";

    props->DestroyPropsOnTrackPiece();
    EXPECT_EQ(only->destroyed, 1);
    EXPECT_EQ(props->LoadedTrackPropsSpawner(), nullptr);
    // The first call forgot the spawner, so a second one finds nothing to destroy and the count
    // stays at 1.
    props->DestroyPropsOnTrackPiece();
    EXPECT_EQ(only->destroyed, 1);
    props->CleanUp();
    EXPECT_EQ(only->cleaned, 2);
}

TEST_F(TrackPropsComponentTest, ArrowsPointingAgainstTheBendAreSwappedForTheirTwin) {
    // With weights 1 and 0 the right arrows can't win the draw: their running sum is no higher
    // than the left ones' before them. If they load at the end, it is through the swap.
    CountingPropsSpawner* left = AddSpawner(1.0f, Arrow::LEFT);
    CountingPropsSpawner* right = AddSpawner(0.0f, Arrow::RIGHT);
    left->twin = right;
    right->twin = left;
    struct Case {
        Heading closest, furthest;
        ITrackPropsSpawner* fromLeft;
        ITrackPropsSpawner* fromRight;
    };
    // The four pairs that turn clockwise, such as UP then RIGHT, must end with right arrows, and
    // the four that turn the other way with left ones. The last row has no usable bend, one
    // heading repeated or one UNKNOWN, so each spawner stays as it is.
    const std::vector<Case> cases{
        {Heading::UP, Heading::RIGHT, right, right},  {Heading::RIGHT, Heading::DOWN, right, right},
        {Heading::DOWN, Heading::LEFT, right, right}, {Heading::LEFT, Heading::UP, right, right},
        {Heading::RIGHT, Heading::UP, left, left},    {Heading::DOWN, Heading::RIGHT, left, left},
        {Heading::UP, Heading::LEFT, left, left},     {Heading::LEFT, Heading::DOWN, left, left},
        {Heading::UP, Heading::UP, left, right},      {Heading::UNKNOWN, Heading::RIGHT, left, right},
    };
    for (const Case& c : cases) {
        // Both arrows are tried on each bend, since a wrong one must be swapped and a right one
        // must be left alone.
        EXPECT_EQ(TrackPropsComponent::GetArrowDirection(c.closest, c.furthest, left), c.fromLeft);
        EXPECT_EQ(TrackPropsComponent::GetArrowDirection(c.closest, c.furthest, right), c.fromRight);
    }

    // Through the component: the bend comes from the track code's reading of the race path.
    props->Initialize(piece);
    EXPECT_EQ(props->DirectionArrowPropsCheck(left), left) << "a piece that is no road keeps its arrows";
    auto* road = piece->gameObject()->AddComponent<RoadMarkComponent>();
    piece->AddGridObjectComponent(road, true, false);
    piece->GetTrackPieceComponents(false, true);
    EXPECT_EQ(props->DirectionArrowPropsCheck(left), left) << "no reading of the race path";
    // The query ignores the piece and reports a right turn each time, which left arrows
    // contradict.
    TrackPropsComponent::SetPathBendQuery([](GridObject*) {
        return std::optional<TrackPropsComponent::PathBend>({Heading::UP, Heading::RIGHT});
    });
    EXPECT_EQ(props->DirectionArrowPropsCheck(left), right);
    EXPECT_EQ(props->DirectionArrowPropsCheck(nullptr), nullptr);
    props->TrySpawnPropsOnTrackPiece();  // weights 1 and 0: the left arrows are drawn, the right ones load
    EXPECT_EQ(props->LoadedTrackPropsSpawner(), right);
    EXPECT_EQ(right->loaded, 1);
    EXPECT_EQ(left->loaded, 0);
}

}  // namespace
