/*
 * Checks how renderers get duplicates of their shared materials, and how these are counted,
 * reverted and destroyed. Asking for a renderer replaces the source in its slots with one
 * duplicate per source and counts a use for every slot; reverting puts the sources back, and the
 * last use to go destroys the duplicate. Duplicates can also be requested directly for a source or
 * under a group name, and the two kinds are looked up separately. The tests run a frame before
 * they expect a material to be destroyed. The last test covers a separate component that swaps
 * materials in place, without the duplicator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/rendering/MaterialSwapHandler.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Material;
using Engine::MeshRenderer;
using Tamsel::Racing::MaterialDuplicator;
using MaterialPtr = std::shared_ptr<Material>;

class MaterialDuplicatorTest : public EngineTesting::EngineTest {
protected:
    // The shader is null, which is enough here because the tests look only at a material's
    // identity, name and destroyed state.
    static MaterialPtr NewMaterial(std::string name) {
        auto material = std::make_shared<Material>(std::shared_ptr<Engine::Shader>());
        material->setName(std::move(name));
        return material;
    }
    // Every renderer gets a game object of its own, so one can be destroyed without touching
    // another.
    static MeshRenderer* NewRenderer(std::vector<MaterialPtr> materials) {
        auto* renderer = Engine::GameObject::Create("Piece")->AddComponent<MeshRenderer>();
        renderer->setSharedMaterials(std::move(materials));
        return renderer;
    }

    // GoogleTest builds a new fixture for each test, so the duplicator starts with no duplicates
    // and no counts.
    MaterialDuplicator duplicator;
    MaterialPtr track = NewMaterial("Track");
    MaterialPtr trim = NewMaterial("Trim");
};

TEST_F(MaterialDuplicatorTest, RenderersSharingASourceShareOneDuplicateUntilTheLastReverts) {
    MeshRenderer* first = NewRenderer({track});
    MeshRenderer* second = NewRenderer({track});
    duplicator.DuplicateRendererMaterials(first);
    duplicator.DuplicateRendererMaterials(second);

    // Holding the shared pointer keeps the C++ object readable after the duplicator has let go of
    // it, so IsDestroyed can still be asked. The other tests keep their duplicates for the same
    // reason.
    MaterialPtr duplicate = first->sharedMaterial();
    ASSERT_NE(duplicate, track);
    EXPECT_EQ(second->sharedMaterial(), duplicate);
    EXPECT_EQ(duplicate->name(), "Track");
    EXPECT_EQ(duplicator.GetDuplicatedMaterial(track), duplicate);
    EXPECT_EQ(duplicator.GetDuplicatedMaterials().size(), 1u);

    // The use count goes from 2 to 1 here, and to 0 with the second renderer's revert below.
    duplicator.RevertRenderer(first);
    Frame();
    EXPECT_EQ(first->sharedMaterial(), track);
    EXPECT_FALSE(duplicate->IsDestroyed());  // still on the second renderer
    EXPECT_EQ(duplicator.GetDuplicatedMaterial(track), duplicate);

    duplicator.RevertRenderer(second);
    Frame();
    EXPECT_EQ(second->sharedMaterial(), track);
    EXPECT_TRUE(duplicate->IsDestroyed());
    // Without a duplicate the lookup returns the material it was given, not null.
    EXPECT_EQ(duplicator.GetDuplicatedMaterial(track), track);
    EXPECT_TRUE(duplicator.GetDuplicatedMaterials().empty());

    duplicator.RevertRenderer(second);  // reverting again does nothing
    EXPECT_EQ(second->sharedMaterial(), track);
}

TEST_F(MaterialDuplicatorTest, EverySlotIsCountedSoAnotherSlotKeepsTheDuplicateAlive) {
    // The first renderer uses the source in its second slot only.
    MeshRenderer* multi = NewRenderer({trim, track});
    MeshRenderer* single = NewRenderer({track});
    duplicator.DuplicateRendererMaterials(multi);
    duplicator.DuplicateRendererMaterials(single);
    MaterialPtr trackCopy = single->sharedMaterial();
    MaterialPtr trimCopy = multi->sharedMaterials()[0];
    ASSERT_EQ(multi->sharedMaterials()[1], trackCopy);
    // One use comes from the second slot of `multi` and one from the only slot of `single`.
    // Looking at first slots alone would count 1, and reverting `single` would then destroy a
    // material still in use.
    EXPECT_EQ(duplicator.UseCount(trackCopy), 2);

    duplicator.RevertRenderer(single);
    Frame();
    EXPECT_FALSE(trackCopy->IsDestroyed());
    EXPECT_EQ(duplicator.UseCount(trackCopy), 1);

    duplicator.RevertRenderer(multi);  // every slot goes back to its source
    Frame();
    // The whole list is compared, so the sources must also return to the slots they came from.
    EXPECT_EQ(multi->sharedMaterials(), (std::vector<MaterialPtr>{trim, track}));
    EXPECT_TRUE(trackCopy->IsDestroyed());
    EXPECT_TRUE(trimCopy->IsDestroyed());
    EXPECT_FALSE(duplicator.HasDuplicates(multi));
}

TEST_F(MaterialDuplicatorTest, AskingTwiceForTheSameRendererCountsItOnce) {
    Engine::Application::setIsDevelopmentBuild(true);  // the messages read are a development build's
    MeshRenderer* renderer = NewRenderer({track});
    duplicator.DuplicateRendererMaterials(renderer);
    Engine::ScopedLogCapture capture;
    // Counting this call would raise the uses to 2, and the single revert below would leave the
    // duplicate alive with one use that nobody gives back.
    duplicator.DuplicateRendererMaterials(renderer);  // its slot already holds a duplicate
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "already duplicated material : Track."));
    MaterialPtr duplicate = renderer->sharedMaterial();
    EXPECT_EQ(duplicator.UseCount(duplicate), 1);
    duplicator.RevertRenderer(renderer);
    Frame();
    EXPECT_TRUE(duplicate->IsDestroyed());
}

TEST_F(MaterialDuplicatorTest, DuplicatingADuplicateOrNothingLogsAndHandsTheArgumentBack) {
    MaterialPtr duplicate = duplicator.DuplicateMaterial(track);
    Engine::ScopedLogCapture capture;
    // The duplicate itself comes back, so no copy of a copy is made and the total below stays at
    // 1.
    EXPECT_EQ(duplicator.DuplicateMaterial(duplicate), duplicate);
    EXPECT_TRUE(
        capture->Contains(Engine::LogType::Error, "Attempting to duplicate an already duplicated material : Track."));
    EXPECT_EQ(duplicator.DuplicateMaterial(MaterialPtr()), nullptr);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "The original material is null"));
    EXPECT_EQ(duplicator.GetDuplicatedMaterials().size(), 1u);
    // There is nothing to compare after these two calls; they only have to return without touching
    // the null renderer.
    duplicator.DuplicateRendererMaterials(nullptr);
    duplicator.RevertRenderer(nullptr);
}

TEST_F(MaterialDuplicatorTest, GroupDuplicateIsMadeOnceFromTheFirstSource) {
    MaterialPtr group = duplicator.DuplicateMaterial(track, "Ghost");
    EXPECT_EQ(group->name(), "Track_Ghost");
    // Once the group exists, the source passed in no longer matters: `trim` gets the copy made
    // from `track`, and the group's recorded original stays `track`.
    EXPECT_EQ(duplicator.DuplicateMaterial(trim, "Ghost"), group);
    EXPECT_EQ(duplicator.GetOriginalMaterial("Ghost"), track);
    EXPECT_EQ(duplicator.GetOriginalMaterial("Other"), nullptr);
    EXPECT_EQ(duplicator.GetDuplicatedMaterial(track), track);  // groups are not per-source duplicates

    duplicator.DeleteGroupMaterial("Ghost");
    Frame();
    EXPECT_TRUE(group->IsDestroyed());
    EXPECT_EQ(duplicator.GetOriginalMaterial("Ghost"), nullptr);
    // After the deletion the same name makes a new material. `group` still holds the old one, so
    // its address cannot have been reused and the comparison is meaningful.
    EXPECT_NE(duplicator.DuplicateMaterial(trim, "Ghost"), group);
}

TEST_F(MaterialDuplicatorTest, DeleteMaterialForgetsAndDestroysADuplicate) {
    MaterialPtr duplicate = duplicator.DuplicateMaterial(track);
    // Were sources accepted here, a material that other objects share would be destroyed.
    duplicator.DeleteMaterial(track);  // a source is no duplicate: nothing happens
    EXPECT_EQ(duplicator.GetDuplicatedMaterial(track), duplicate);
    duplicator.DeleteMaterial(duplicate);
    Frame();
    EXPECT_TRUE(duplicate->IsDestroyed());
    EXPECT_FALSE(track->IsDestroyed());
    EXPECT_EQ(duplicator.GetDuplicatedMaterial(track), track);
}

TEST_F(MaterialDuplicatorTest, CleanUpDestroysEveryDuplicateAndTheDuplicatorStaysUsable) {
    MeshRenderer* renderer = NewRenderer({track});
    duplicator.DuplicateRendererMaterials(renderer);
    MaterialPtr perSource = renderer->sharedMaterial();
    // A group duplicate is made beside the per-source one, because CleanUp has to clear both
    // kinds.
    MaterialPtr group = duplicator.DuplicateMaterial(trim, "Highlight");

    duplicator.CleanUp();
    Frame();
    EXPECT_TRUE(perSource->IsDestroyed());
    EXPECT_TRUE(group->IsDestroyed());
    EXPECT_FALSE(track->IsDestroyed());
    EXPECT_TRUE(duplicator.GetDuplicatedMaterials().empty());
    // The renderer was not reverted first; CleanUp alone makes the duplicator forget it.
    EXPECT_FALSE(duplicator.HasDuplicates(renderer));
    EXPECT_EQ(duplicator.GetOriginalMaterial("Highlight"), nullptr);

    MaterialPtr again = duplicator.DuplicateMaterial(track);
    EXPECT_NE(again, perSource);
    EXPECT_FALSE(again->IsDestroyed());
}

TEST_F(MaterialDuplicatorTest, ARendererDestroyedWithoutRevertingReleasesItsDuplicates) {
    MeshRenderer* gone = NewRenderer({track});
    MeshRenderer* kept = NewRenderer({track});
    duplicator.DuplicateRendererMaterials(gone);
    duplicator.DuplicateRendererMaterials(kept);
    MaterialPtr duplicate = kept->sharedMaterial();
    // The renderer goes away while its slot still counts as a use. If that use stayed, the revert
    // below would bring the count from 2 to 1 only, and the duplicate would outlive both
    // renderers.
    Engine::Object::DestroyImmediate(gone->gameObject());
    duplicator.RevertRenderer(kept);
    Frame();
    EXPECT_TRUE(duplicate->IsDestroyed());
    EXPECT_TRUE(duplicator.GetDuplicatedMaterials().empty());
}

TEST_F(MaterialDuplicatorTest, SwapPairsApplyInOrderToTheFirstMaterial) {
    MaterialPtr a = NewMaterial("A");
    MaterialPtr b = NewMaterial("B");
    MaterialPtr c = NewMaterial("C");
    auto* root = Engine::GameObject::Create("Props");
    auto* handler = root->AddComponent<Tamsel::Racing::MaterialSwapHandler>();
    // The order matters: the first pair turns A into B and the second turns that B into C, so one
    // call takes A to C. In the reverse order the result would be B.
    handler->m_MaterialSwapInfos = {{a, b}, {b, c}};
    auto* showsA = root->AddComponent<MeshRenderer>();
    showsA->setSharedMaterials({a, a});
    auto* child = Engine::GameObject::Create("Child", root->transform());
    auto* showsC = child->AddComponent<MeshRenderer>();
    // C is not the source of any pair, so this renderer has to keep it.
    showsC->setSharedMaterial(c);
    auto* inactive = Engine::GameObject::Create("Hidden", root->transform());
    auto* hidden = inactive->AddComponent<MeshRenderer>();
    hidden->setSharedMaterial(a);
    inactive->SetActive(false);

    handler->TryMaterialSwap();
    EXPECT_EQ(showsA->sharedMaterials(), (std::vector<MaterialPtr>{c, a}));  // only the first slot
    EXPECT_EQ(showsC->sharedMaterial(), c);
    EXPECT_EQ(hidden->sharedMaterial(), a);  // inactive children are left alone
}

}  // namespace
