/*
 * Checks how track props are picked for the pieces of a race path, loaded, put on their anchors,
 * pooled and animated. The props fixture registers a manager with a scripted asset loader:
 * validating a path makes the manager start spawners, a spawner first takes matching props from
 * the manager's pool, and what is left goes through a load and then one instantiation per empty
 * anchor. Those two steps advance only when a test completes them, which lets tests interleave
 * them with releases and clean-up. One test swaps in the real loader to run the same path against
 * the asset catalog. The animation tests drive their components by events or by stepping frames.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/content/assets/debug/DebugAssetHandle.h"
#include "framework/content/assets/debug/DebugResources.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/ITrackPropsSpawner.h"
#include "game/grid/TrackPropsComponent.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VFXHandler.h"
#include "game/tracks/props/DynamicNemesisBanner.h"
#include "game/tracks/props/FireworkAnimation.h"
#include "game/tracks/props/SponsorBannersAnimation.h"
#include "game/tracks/props/SpotlightAnimation.h"
#include "game/tracks/props/TrackPropsAssetLoader.h"
#include "game/tracks/props/TrackPropsManager.h"
#include "game/tracks/props/TrackPropsSpawner.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using ePropType = TrackPropsSpawner::ePropType;
using Handle = Tamsel::Assets::AssetHandlePtr;
using Tamsel::Assets::Debug::DebugResources;

/// A loader whose loads and instantiations wait until the test completes them, in any order.
class ScriptedPropsLoader : public TrackPropsAssetLoader {
public:
    // A load that has been asked for but not reported. It keeps the same handle the caller
    // received, so completing it matches what the spawner holds.
    struct LoadRequest {
        Handle handle;
        LoadedCallback onLoaded;
    };
    struct InstanceRequest {
        Handle handle;
        InstantiatedCallback onInstantiated;
    };

    // Returns the handle before the callback has run, so the caller already holds it while the
    // load is pending. The key given here is what props are later named after.
    Handle Load(std::string_view key, LoadedCallback onLoaded) override {
        Handle handle = m_Debug->CreateHandle<Engine::GameObject>(key);
        loads.push_back({handle, std::move(onLoaded)});
        return handle;
    }
    void InstantiateAssetAsync(const Handle& handle, InstantiatedCallback onInstantiated) override {
        instances.push_back({handle, std::move(onInstantiated)});
    }
    // Clears the caller's handle as well as counting the call. The copies recorded in the request
    // lists are not touched, so a test can still complete a request after its handle was let go.
    void Unload(Handle& handle) override {
        ++unloads;
        handle = nullptr;
    }

    // The request stays in the list, so indices remain stable and the same load can be completed
    // again. An index out of range throws.
    void CompleteLoad(std::size_t index) { loads.at(index).onLoaded(loads.at(index).handle); }
    /// Makes the instance (a prop with a spotlight) and reports it; returns it.
    Engine::GameObject* CompleteInstance(std::size_t index) {
        auto* prop = Engine::GameObject::Create("Prop");
        // The spotlight gives the spawner an animation to collect, but must not start sweeping by
        // itself.
        prop->AddComponent<SpotlightAnimation>()->SetPlayAnimOnSpawn(false);
        made.emplace_back(prop);
        instances.at(index).onInstantiated(prop, instances.at(index).handle);
        return prop;
    }
    void CompleteInstances() {
        for (std::size_t i = 0; i < instances.size(); ++i) CompleteInstance(i);
        // Dropping the finished requests lets a later check for an empty list mean that nothing
        // new was asked for.
        instances.clear();
    }

    std::vector<LoadRequest> loads;
    std::vector<InstanceRequest> instances;
    std::vector<Engine::Ref<Engine::GameObject>> made;
    int unloads = 0;

private:
    std::shared_ptr<DebugResources> m_Debug = std::make_shared<DebugResources>();
};

// Fixture with a running props manager, the scripted loader and a pool node. Spawners are not
// handed the manager; they reach it through the services.
class TrackPropsTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        manager = std::make_shared<TrackPropsManager>();
        loader = std::make_shared<ScriptedPropsLoader>();
        // The loader and the pool node are in place before Initialize, so no part of the manager's
        // work falls back on another source.
        manager->SetAssetLoader(loader);
        poolNode = Engine::GameObject::Create("Pool")->transform();
        // The node is looked up at each call through the fixture's reference instead of being
        // captured once.
        manager->SetPoolTransformSource([this] { return poolNode.get(); });
        RacingServices::Set<TrackPropsManager>(manager);
        manager->Initialize();
    }
    void TearDown() override {
        // Clean-up runs while the services and the scene still exist. Some tests have called it
        // already, so a second call has to be harmless.
        manager->CleanUp();
        RacingServices::Clear();
        // Drops the override a test may have set; the setting is static and would otherwise carry
        // over to later tests.
        TierManager::SetTrackPropsOn(std::nullopt);
        RoadPieceTest::TearDown();
    }

    /// A spawner of `anchors` anchors under a new object (its piece's visual).
    static TrackPropsSpawner* MakeSpawner(int anchors, ePropType type = ePropType::TREE,
                                          std::vector<std::string> assets = {"Props/Tree"}) {
        auto* visual = Engine::GameObject::Create("Visual");
        auto* spawner = visual->AddComponent<TrackPropsSpawner>();
        std::vector<Engine::Ref<Engine::Transform>> anchorList;
        for (int i = 0; i < anchors; ++i)
            anchorList.emplace_back(Engine::GameObject::Create("Anchor", visual->transform())->transform());
        spawner->SetPropAnchors(std::move(anchorList));
        spawner->SetAssetNames(std::move(assets));
        spawner->SetPropType(type);
        // The tests expect exact numbers of loads and props, so the chance is fixed at 1.
        spawner->SetWeightChance(1.0f);
        return spawner;
    }

    /// A road piece (one the road set leaves bare) whose grid object carries one props spawner.
    TrackPieceComponent* MakePropsPiece(int anchors = 1) {
        TrackPieceComponent* piece = MakeRoadPiece("1x2_Straight");
        GridObject* owner = piece->OwnerGridObject();
        TrackPropsSpawner* spawner = MakeSpawner(anchors);
        // The spawner list is filled before the component is added to the grid object, and the
        // adding is what lets SpawnerOf find it again by type.
        auto* props = owner->gameObject()->AddComponent<Grids::TrackPropsComponent>();
        props->SetTrackPropsSpawners({Engine::Ref<Engine::Behaviour>(spawner)});
        owner->AddGridObjectComponent(props, true, false);
        return piece;
    }

    // Meant for pieces from MakePropsPiece: it takes the first spawner without checking that the
    // component or the list has one.
    static TrackPropsSpawner* SpawnerOf(const TrackPieceComponent* piece) {
        auto* props = piece->OwnerGridObject()->GetGridObjectComponent<Grids::TrackPropsComponent>();
        return dynamic_cast<TrackPropsSpawner*>(props->TrackPropsSpawners().front());
    }

    /// A pooled tree prop of the asset, as a spawner would have given it back.
    void PoolProp(const std::string& asset, ePropType type = ePropType::TREE) {
        // The asset name and the prop type are both set because a spawner must match both to take
        // the prop.
        auto prop = std::make_shared<TrackProps>();
        prop->Initialize(asset, Engine::GameObject::Create("Pooled"), type);
        manager->AddToPropsPool({prop});
    }

    std::shared_ptr<TrackPropsManager> manager;
    std::shared_ptr<ScriptedPropsLoader> loader;
    Engine::Ref<Engine::Transform> poolNode;
};

TEST_F(TrackPropsTest, EverySecondPieceOfThePathGetsPropsAndPiecesLeavingItFeedThePool) {
    std::vector<TrackPieceComponent*> path;
    for (int i = 0; i < 5; ++i) path.push_back(MakePropsPiece());
    SetValidRacePath(path);
    manager->OnRaceValidated();
    // Of indices 0 to 4 only 2 and 4 are served: the start piece at 0 gets nothing although its
    // index is even.
    EXPECT_EQ(manager->TrackPiecesWithProps(), (std::vector<TrackPieceComponent*>{path[2], path[4]}));
    ASSERT_EQ(loader->loads.size(), 2u) << "one load per spawner";
    // Each completed load makes its spawner ask for one instance, as each has a single anchor;
    // only then is there something for CompleteInstances to finish.
    loader->CompleteLoad(0);
    loader->CompleteLoad(1);
    loader->CompleteInstances();
    ASSERT_EQ(SpawnerOf(path[2])->GetTrackProps().size(), 1u);
    Engine::GameObject* prop = SpawnerOf(path[2])->GetTrackProps().front()->PropAssetVisual();
    EXPECT_EQ(prop->transform()->parent(), SpawnerOf(path[2])->PropAnchors().front().get());
    EXPECT_TRUE(prop->activeSelf());

    // The pieces at 2 and 3 leave the path: the prop of 2 waits in the pool, inactive under the
    // pool node; the piece at 4, now at 2, keeps its props.
    SetValidRacePath({path[0], path[1], path[4]});
    manager->OnRaceValidated();
    EXPECT_EQ(manager->TrackPiecesWithProps(), (std::vector<TrackPieceComponent*>{path[4]}));
    // One prop, not two: the piece at 3 left the path as well but never had any.
    ASSERT_EQ(manager->TrackPropsPool().size(), 1u);
    EXPECT_EQ(prop->transform()->parent(), poolNode.get());
    EXPECT_FALSE(prop->activeSelf());
    EXPECT_TRUE(SpawnerOf(path[2])->GetTrackProps().empty());

    // Back on the path at an even place: the pooled prop serves without a new load.
    SetValidRacePath({path[0], path[1], path[2], path[3], path[4]});
    // The piece at 4 moves from index 2 back to index 4, even both times, so it keeps its prop and
    // the single pooled one is free for the piece at 2.
    manager->OnRaceValidated();
    EXPECT_EQ(loader->loads.size(), 2u);
    EXPECT_TRUE(loader->instances.empty());
    EXPECT_TRUE(manager->TrackPropsPool().empty());
    EXPECT_EQ(SpawnerOf(path[2])->GetTrackProps().front()->PropAssetVisual(), prop);
    EXPECT_TRUE(prop->activeSelf());

    // Clean-up destroys the props of the pieces and of the pool.
    const Engine::Ref<Engine::GameObject> kept = prop;
    manager->CleanUp();
    // Destruction shows only after a frame has run; from then on the reference tests false.
    Frame();
    EXPECT_FALSE(kept);
}

TEST_F(TrackPropsTest, ATierWithoutPropsLeavesValidationsAlone) {
    TierManager::SetTrackPropsOn(false);
    // SetUp has already initialized the manager under the earlier setting, so it is initialized
    // again for the override to count.
    manager->Initialize();
    std::vector<TrackPieceComponent*> path;
    // Three pieces are the shortest path that would get props, at index 2; a shorter one would
    // pass without testing the tier.
    for (int i = 0; i < 3; ++i) path.push_back(MakePropsPiece());
    SetValidRacePath(path);
    manager->OnRaceValidated();
    EXPECT_TRUE(manager->TrackPiecesWithProps().empty());
    EXPECT_TRUE(loader->loads.empty());
}

TEST_F(TrackPropsTest, APooledPropServesTheFirstAnchorAndOneLoadTheRest) {
    PoolProp("Props/Rock");                   // another asset: not taken
    PoolProp("Props/Tree", ePropType::ROCK);  // another prop type: not taken
    PoolProp("Props/Tree");
    TrackPropsSpawner* spawner = MakeSpawner(3);
    spawner->LoadPropVisual();
    // The pooled prop is placed within the call, before any load completes. Of three pooled props
    // one matches, so two stay, and of three anchors two are left for the load.
    ASSERT_EQ(spawner->GetTrackProps().size(), 1u);
    EXPECT_EQ(manager->TrackPropsPool().size(), 2u);
    ASSERT_EQ(loader->loads.size(), 1u);
    EXPECT_TRUE(spawner->HoldsAssetHandle());

    loader->CompleteLoad(0);
    ASSERT_EQ(loader->instances.size(), 2u) << "one instance per anchor the pool left empty";
    // With the first instance in, one anchor is still empty, so the spawner has to keep the
    // handle.
    Engine::GameObject* second = loader->CompleteInstance(0);
    EXPECT_TRUE(spawner->HoldsAssetHandle());
    EXPECT_FALSE(spawner->PropsAnimations().empty());
    loader->CompleteInstance(1);
    // Anchors are filled in order: the pooled prop took index 0, the two instances take 1 and 2.
    // The handle moves to the last of them, so it lives as long as that prop does.
    ASSERT_EQ(spawner->GetTrackProps().size(), 3u);
    EXPECT_FALSE(spawner->HoldsAssetHandle()) << "the last prop took the handle over";
    EXPECT_TRUE(spawner->GetTrackProps()[2]->HoldsAssetHandle());
    EXPECT_EQ(second->transform()->parent(), spawner->PropAnchors()[1].get());
    EXPECT_EQ(spawner->GetTrackProps()[1]->AssetName(), "Props/Tree") << "named after the handle's key";
}

TEST_F(TrackPropsTest, LateCompletionsAreDroppedAndDestroyed) {
    TrackPropsSpawner* spawner = MakeSpawner(2);
    spawner->LoadPropVisual();
    loader->CompleteLoad(0);
    ASSERT_EQ(loader->instances.size(), 2u);
    const Engine::Ref<Engine::GameObject> first = loader->CompleteInstance(0);

    // Given back mid-fill: the instance still on its way is not used, and destroyed.
    spawner->ReleaseToPropsPool();
    // Only the prop that had arrived goes to the pool; the anchor still waiting adds nothing.
    EXPECT_EQ(manager->TrackPropsPool().size(), 1u);
    // The request is still in the list although the spawner was released, which plays the part of
    // an instantiation that could not be called back.
    const Engine::Ref<Engine::GameObject> late = loader->CompleteInstance(1);
    EXPECT_TRUE(spawner->GetTrackProps().empty());
    Frame();
    EXPECT_FALSE(late);
    EXPECT_TRUE(first) << "the pooled one stays";

    // A new fill takes the pooled prop and instantiates from the handle it still holds; a
    // completion of a handle it let go changes nothing, and one instance too many is destroyed.
    loader->instances.clear();
    spawner->LoadPropVisual();
    EXPECT_EQ(loader->loads.size(), 1u) << "the held handle serves again";
    // Two anchors less one pooled prop leaves one instance to make.
    ASSERT_EQ(loader->instances.size(), 1u);
    // A second source makes a different handle with the same key, so this shows that a completion
    // is matched by its handle and not by its asset name.
    auto otherSource = std::make_shared<DebugResources>();
    Handle stale = otherSource->CreateHandle<Engine::GameObject>("Props/Tree");
    spawner->OnAssetVisualHandleLoaded(stale);
    EXPECT_TRUE(spawner->HoldsAssetHandle()) << "a stale completion keeps the current handle";
    EXPECT_EQ(loader->unloads, 0);
    // Repeating the request produces a second instance when only one anchor is empty. The first
    // makes the count two, and the second finds no place.
    loader->instances.push_back(loader->instances.front());
    loader->CompleteInstance(0);
    const Engine::Ref<Engine::GameObject> extra = loader->CompleteInstance(1);
    EXPECT_EQ(spawner->GetTrackProps().size(), 2u);
    Frame();
    EXPECT_FALSE(extra);
}

TEST_F(TrackPropsTest, AnArchOnABackwardsPieceIsTurnedAround) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_Straight");
    for (bool backwards : {false, true}) {
        // The direction is set before the spawner is made and filled, and each pass uses a new
        // spawner, so neither pass sees a prop turned by the other.
        piece->SetIsConnectedBackwards(backwards);
        TrackPropsSpawner* spawner = MakeSpawner(1, ePropType::ARCH, {"Props/Arch"});
        spawner->Initialize(piece->OwnerGridObject());
        // Serving the arch from the pool places it inside LoadPropVisual, with no load or instance
        // to complete.
        PoolProp("Props/Arch", ePropType::ARCH);
        spawner->LoadPropVisual();
        ASSERT_EQ(spawner->GetTrackProps().size(), 1u);
        // The angle is local, so it is the turn relative to the anchor, whichever way the piece
        // itself faces.
        const Vector3 euler = spawner->GetTrackProps().front()->PropAssetVisual()->transform()->localEulerAngles();
        EXPECT_NEAR(euler.y, backwards ? 180.0f : 0.0f, 1e-3f);
        spawner->CleanUp();
    }
}

TEST_F(TrackPropsTest, FireworksBurstWhenACarReachesThePieceBefore) {
    auto* vfxObject = Engine::GameObject::Create("VFX");
    auto* vfx = vfxObject->AddComponent<VFXHandler>();
    RacingServices::Set<VFXHandler>(vfx);
    Engine::GameObject* burst = Engine::GameObject::Create("FireworksProps");
    // Stopping and clearing the particles makes sure that a playing effect later on can only come
    // from the burst.
    burst->AddComponent<Engine::ParticleSystem>()->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    auto* effect = burst->AddComponent<ParticleEffect>();  // resting in its pool
    // The effect is registered under the name the firework animation asks for; this is the
    // instance expected back from Fireworks.
    vfx->GetParticleProvider()->AddParticleEffect(FireworkAnimation::FIREWORK_PROPS_PARTICLE, effect);

    std::vector<TrackPieceComponent*> path;
    for (int i = 0; i < 3; ++i) path.push_back(MakeRoadPiece("1x1_Straight"));
    SetValidRacePath(path);
    auto makeFireworks = [](TrackPieceComponent* piece) {
        auto* fireworks = Engine::GameObject::Create("Fireworks")->AddComponent<FireworkAnimation>();
        // With play on spawn switched off, the burst can only be started by the vehicle event.
        fireworks->SetPlayAnimOnSpawn(false);
        fireworks->Initialize(piece->OwnerGridObject());
        return fireworks;
    };
    FireworkAnimation* afterStart = makeFireworks(path[1]);
    FireworkAnimation* third = makeFireworks(path[2]);
    EXPECT_EQ(afterStart->PreviousTrackPieceComponent(), nullptr) << "only the start piece before it";
    EXPECT_EQ(third->PreviousTrackPieceComponent(), path[1]);

    // The event is raised on the piece before the fireworks, not on their own piece. No vehicle is
    // needed, so null is passed.
    path[1]->OnVehicleTrackAttached().Invoke(nullptr);
    EXPECT_EQ(third->Fireworks(), effect);
    EXPECT_TRUE(effect->isPlaying());
    // Clean-up has to do two things: hand the effect back, which stops it, and unsubscribe from
    // the previous piece, which would otherwise keep calling a finished animation.
    third->CleanUp();
    EXPECT_FALSE(effect->isPlaying()) << "back in the pool";
    EXPECT_EQ(path[1]->OnVehicleTrackAttached().Count(), 0u);
}

TEST_F(TrackPropsTest, OneSponsorScreenDrivesTheSharedMaterialAtATime) {
    auto source = std::make_shared<Engine::Material>("Unlit/Texture");
    // Each banner gets its own screen, but all start from one source material, so the test can
    // tell whether they end up on one shared copy.
    auto makeBanner = [&source] {
        auto* screen = Engine::GameObject::Create("Screen");
        auto* renderer = screen->AddComponent<Engine::MeshRenderer>();
        renderer->setSharedMaterial(source);
        auto* banner = screen->AddComponent<SponsorBannersAnimation>();
        banner->SetScreenMeshRenderers({Engine::Ref<Engine::MeshRenderer>(renderer)});
        banner->Initialize(nullptr);
        return std::make_pair(banner, renderer);
    };
    auto [first, firstScreen] = makeBanner();
    auto [second, secondScreen] = makeBanner();
    ASSERT_TRUE(SponsorBannersAnimation::SharedMaterial());
    EXPECT_NE(SponsorBannersAnimation::SharedMaterial(), source) << "a copy, not the asset";
    EXPECT_EQ(firstScreen->sharedMaterial(), SponsorBannersAnimation::SharedMaterial());
    EXPECT_EQ(secondScreen->sharedMaterial(), SponsorBannersAnimation::SharedMaterial());
    EXPECT_EQ(SponsorBannersAnimation::SponsorBannerCount(), 2);

    // Both cycles switch after 5 s; the first to switch drives, the other does nothing.
    Frames(340, 1.0f / 60.0f);
    const bool firstDrives = first->IsMainAnimator();
    // Which banner wins is not fixed here; the test only requires that exactly one does, and picks
    // driver and other from the result.
    EXPECT_NE(firstDrives, second->IsMainAnimator());
    EXPECT_NEAR(SponsorBannersAnimation::SharedMaterial()->mainTextureOffset().x, 0.5f, 1e-3f);

    // Cleaning the driver up lets the other take over at its next switch.
    SponsorBannersAnimation* driver = firstDrives ? first : second;
    SponsorBannersAnimation* other = firstDrives ? second : first;
    driver->CleanUp();
    EXPECT_FALSE(SponsorBannersAnimation::IsAnimationPlaying());
    // Switching by hand stands in for waiting out the other banner's cycle. It can take over only
    // because the driver's clean-up released the role.
    other->SwitchSponsor(SponsorBannersAnimation::TOP_LEFT_SPONSOR);
    EXPECT_TRUE(other->IsMainAnimator());
    other->CleanUp();
    EXPECT_FALSE(SponsorBannersAnimation::SharedMaterial()) << "the last banner drops the copy";
    EXPECT_EQ(SponsorBannersAnimation::SponsorBannerCount(), 0);

    // The state is the scene's: a banner left over from a scene is forgotten by the next.
    makeBanner();
    manager->CleanUp();
    EXPECT_EQ(SponsorBannersAnimation::SponsorBannerCount(), 0);
    EXPECT_FALSE(SponsorBannersAnimation::SharedMaterial());
}

TEST_F(TrackPropsTest, SpotlightsSweepOutAndBack) {
    auto* spotlight = Engine::GameObject::Create("Spotlight");
    auto* head = Engine::GameObject::Create("Head", spotlight->transform())->transform();
    auto* animation = spotlight->AddComponent<SpotlightAnimation>();
    animation->SetRotatingTransform(head);
    animation->Initialize(nullptr);
    EXPECT_TRUE(animation->IsSweeping());
    // 90 frames are 1.5 s, half of a 3 s sweep.
    Frames(90, 1.0f / 60.0f);  // half way out
    EXPECT_NEAR(head->localEulerAngles().x, 40.0f, 1.0f);
    // 180 more frames bring the total to 4.5 s: the end of the sweep at 3 s, then 1.5 s back. The
    // angle therefore equals the one measured on the way out.
    Frames(180, 1.0f / 60.0f);  // out, then half way back
    EXPECT_NEAR(head->localEulerAngles().x, 40.0f, 1.0f);
    animation->CleanUp();
    EXPECT_FALSE(animation->IsSweeping());
}

TEST_F(TrackPropsTest, TheRoadSetsStraightTakesItsPropsFromTheCatalog) {
    // The asset types are registered before the catalog loader is used, since this test loads real
    // assets instead of scripted ones.
    Tamsel::Assets::RegisterAssetTypes();
    manager->SetAssetLoader(std::make_shared<TrackPropsAssetLoader>());
    std::vector<TrackPieceComponent*> path;
    for (int i = 0; i < 3; ++i) path.push_back(MakeRoadPiece("1x1_Straight"));
    SetValidRacePath(path);
    manager->OnRaceValidated();
    auto* props = path[2]->OwnerGridObject()->GetGridObjectComponent<Grids::TrackPropsComponent>();
    ASSERT_NE(props, nullptr);
    ASSERT_TRUE(props->PropsLoaded());
    // The spawner that was actually loaded is asked for, not the first in the list, as the two
    // need not be the same.
    auto* spawner = dynamic_cast<TrackPropsSpawner*>(props->LoadedTrackPropsSpawner());
    ASSERT_NE(spawner, nullptr);
    ASSERT_FALSE(spawner->PropAnchors().empty());
    // Real loads finish over several frames. The wait is capped at ten, so a load that never
    // arrives fails the next assertion instead of hanging the test.
    for (int i = 0; i < 10 && spawner->GetTrackProps().size() < spawner->PropAnchors().size(); ++i) Frame();
    ASSERT_EQ(spawner->GetTrackProps().size(), spawner->PropAnchors().size());
    EXPECT_FALSE(spawner->HoldsAssetHandle());
    for (std::size_t i = 0; i < spawner->GetTrackProps().size(); ++i) {
        Engine::GameObject* prop = spawner->GetTrackProps()[i]->PropAssetVisual();
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->transform()->parent(), spawner->PropAnchors()[i].get());
        // A search limited to position 0 that returns 0 means the name starts with this prefix.
        EXPECT_EQ(spawner->GetTrackProps()[i]->AssetName().rfind("TrackProps/", 0), 0u);
    }
    // The props go back to the catalog with their load.
    manager->CleanUp();
    // A few frames pass before the count, giving the releases time to finish; an operation still
    // alive then would be a leaked handle.
    Frames(3);
    EXPECT_EQ(Engine::AssetCatalog::Catalogs::LiveOperationCount(), 0);
}

TEST_F(TrackPropsTest, TheCurvesArrowsNameEachOtherAsTwins) {
    TrackPieceComponent* curve = MakeRoadPiece("1x1_Curve");
    auto* props = curve->OwnerGridObject()->GetGridObjectComponent<Grids::TrackPropsComponent>();
    ASSERT_NE(props, nullptr);
    ASSERT_EQ(props->TrackPropsSpawners().size(), 1u) << "the twin is reached through its pair only";
    Grids::ITrackPropsSpawner* left = props->TrackPropsSpawners().front();
    ASSERT_TRUE(left->IsDirectionArrowSpawner());
    EXPECT_EQ(left->ArrowPointing(), Grids::ITrackPropsSpawner::eArrowDirection::LEFT);
    Grids::ITrackPropsSpawner* right = left->OppositeArrowSpawner();
    // The pair is linked both ways: the right arrow is not in the component's list, so without the
    // link from the left one nothing here could reach it.
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->ArrowPointing(), Grids::ITrackPropsSpawner::eArrowDirection::RIGHT);
    EXPECT_EQ(right->OppositeArrowSpawner(), left);
}

// Works on bare game objects and needs neither road pieces nor the props manager, hence the plain
// engine fixture.
class DynamicNemesisBannerTest : public EngineTesting::EngineTest {};

TEST_F(DynamicNemesisBannerTest, BannersAlternateTheTwoMaterialsAndEveryPosterHasBothOffsets) {
    auto* banner = Engine::GameObject::Create("Banners")->AddComponent<DynamicNemesisBanner>();
    std::vector<Engine::MeshRenderer*> renderers;
    for (int i = 0; i < 3; ++i) {
        renderers.push_back(Engine::GameObject::Create("Banner")->AddComponent<Engine::MeshRenderer>());
        banner->BannerMeshRenderers().emplace_back(renderers.back());
    }
    banner->BannerMeshRenderers().emplace_back(nullptr);  // a missing renderer is passed over
    auto a = std::make_shared<Engine::Material>("Standard");
    auto b = std::make_shared<Engine::Material>("Standard");
    // Materials go by position: indices 0 and 2 get the first, index 1 the second. The null entry
    // at index 3 must not be dereferenced.
    banner->SetBannersTexture(a, b);
    EXPECT_EQ(renderers[0]->sharedMaterial(), a);
    EXPECT_EQ(renderers[1]->sharedMaterial(), b);
    EXPECT_EQ(renderers[2]->sharedMaterial(), a);
    // Each listed track needs an entry in both maps, so a track added to the list alone fails here
    // and is named in the message.
    for (const std::string& item : DynamicNemesisBanner::NEMESIS_TRACKS()) {
        EXPECT_TRUE(DynamicNemesisBanner::NEMESIS_TEXTURE_MAP_VERSION_A().contains(item)) << item;
        EXPECT_TRUE(DynamicNemesisBanner::NEMESIS_TEXTURE_MAP_VERSION_B().contains(item)) << item;
    }
}

}  // namespace
