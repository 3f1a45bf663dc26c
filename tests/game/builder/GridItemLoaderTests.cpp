// The grid item loader: item ids from outside are checked before they
// become a resource path, and a loaded template becomes a grid object named
// after its template.
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/GridItemLoader.h"
#include "game/grid/GridObject.h"
#include "tests/support/EngineTestFixture.h"

namespace Tamsel::Racing {
namespace {

// Drives the loader from both ends: the id check on its own and then through the resource lookup,
// and after that the step from a loaded template to a live grid piece. The lookup's result feeds
// the instantiation, and both are expected to answer a bad input with null.
class GridItemLoaderTest : public EngineTesting::EngineTest {};

TEST_F(GridItemLoaderTest, OnlyPlainItemIdsBecomeResourcePaths) {
    struct Case {
        std::string id;
        bool safe;
    };
    // The 129-letter id has no forbidden character, so it is its length that gets it refused, just
    // as the empty id is refused for having none.
    const Case cases[] = {{"1x1_Straight", true},
                          {"RaceStartX1_5", true},
                          {"Monster-Truck", true},
                          {"../Scenes/RXBuilderScene", false},
                          {"a/b", false},
                          {"a\\b", false},
                          {"", false},
                          {"x.json", false},
                          {std::string(129, 'a'), false}};
    for (const Case& c : cases) EXPECT_EQ(GridItemLoader::IsSafeItemId(c.id), c.safe) << c.id;

    // The capture must be in place before the lookup, because the refusal is logged during that
    // call.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(GridItemLoader::GetGridObjectResourceObject("../TrackPieces/1x1_Straight", "Templates/TrackPieces/"),
              nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "is refused"));
}

TEST_F(GridItemLoaderTest, ALoadedPieceIsInstantiatedUnderItsTemplatesName) {
    RegisterBuilderTypes();
    const Engine::GameObject* asset =
        GridItemLoader::GetGridObjectResourceObject("1x1_Straight", "Templates/TrackPieces/");
    ASSERT_NE(asset, nullptr);
    GridObject* piece = GridItemLoader::InstantiateGridObjectFromResourceObject(asset, false);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->gameObject()->name(), asset->name()) << "no \"(Clone)\"";
    EXPECT_EQ(GridItemLoader::InstantiateGridObjectFromResourceObject(nullptr, true), nullptr);
    // Destroys the whole game object rather than just the GridObject component, so nothing
    // instantiated here outlives the test.
    Engine::Object::DestroyImmediate(piece->gameObject());
}

}  // namespace
}  // namespace Tamsel::Racing
