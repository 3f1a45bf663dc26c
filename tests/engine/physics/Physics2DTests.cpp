// 2D point, area and circle overlaps on boxes, circles and polygons placed
// by their transforms.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;
using Engine::Testing::Near;

namespace {

class Physics2DTest : public EngineTesting::EngineTest {
protected:
    template <typename T>
    T* Make(const std::string& name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(position);
        return go->AddComponent<T>();
    }
    static std::string NameAt(Vector2 p) {
        Collider2D* c = Physics2D::OverlapPoint(p);
        return c ? c->gameObject()->name() : "";
    }
};

TEST_F(Physics2DTest, PointOverlapFollowsARotatedConcavePolygon) {
    // An L shape: the square (0,0)-(2,2) without its top right quarter.
    auto* poly = Make<PolygonCollider2D>("L", {10, 5, 0});
    poly->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    poly->setOffset({-1, -1});                      // centred on the object
    poly->transform()->setEulerAngles({0, 0, 90});  // a quarter turn counter-clockwise
    // Local (x, y) lands at world (10 - y, 5 + x): the missing quarter (local
    // top right) is now at the top left.
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10.5f, 5.5f}, true},   // local (0.5, -0.5): bottom right arm
        {{9.5f, 5.5f}, false},   // local (0.5, 0.5): the missing quarter
        {{9.5f, 4.5f}, true},    // local (-0.5, 0.5)
        {{10.5f, 4.5f}, true},   // local (-0.5, -0.5)
        {{10.0f, 6.0f}, true},   // on the outer edge: edges count
        {{11.2f, 5.0f}, false},  // beyond the shape
        {{9.6f, 5.4f}, false},   // just inside the notch
    };
    for (const Case& c : cases) EXPECT_EQ(NameAt(c.point), c.inside ? "L" : "") << c.point.x << ", " << c.point.y;
    EXPECT_TRUE(poly->OverlapPoint({10.5f, 5.5f}));
    EXPECT_TRUE(Near(Vector3(poly->bounds().size()), {2, 2, 0}, 1e-5f));
}

TEST_F(Physics2DTest, QueriesSortByDepthAndHonourMasksAndSwitches) {
    auto* back = Make<BoxCollider2D>("Back", {0, 0, 5});
    back->setSize({4, 4});
    Make<CircleCollider2D>("Front", {0, 0, -1})->setRadius(1);
    auto* hidden = Make<BoxCollider2D>("OtherLayer", {0, 0, 0});
    hidden->gameObject()->setLayer(2);  // "Ignore Raycast": left out by the default mask
    auto* trigger = Make<CircleCollider2D>("Trigger", {0, 0, 2});
    trigger->setIsTrigger(true);

    auto names = [](const std::vector<Collider2D*>& cs) {
        std::vector<std::string> n;
        for (auto* c : cs) n.push_back(c->gameObject()->name());
        return n;
    };
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"Front", "Trigger", "Back"}));
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers)),
              (std::vector<std::string>{"Front", "OtherLayer", "Trigger", "Back"}));
    EXPECT_EQ(NameAt({0, 0}), "Front") << "the lowest depth comes first";
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0, 0}, Physics2D::DefaultRaycastLayers, 0.0f, 10.0f)),
              (std::vector<std::string>{"Trigger", "Back"}));
    Physics2D::setQueriesHitTriggers(false);
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(NameAt({1.8f, 1.8f}), "Back");

    std::array<Collider2D*, 1> one{};
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, one), 1);
    EXPECT_EQ(one[0]->gameObject()->name(), "Front");

    back->gameObject()->SetActive(false);
    EXPECT_EQ(NameAt({1.8f, 1.8f}), "");
    EXPECT_EQ(back->bounds().size(), Vector3::zero);
    back->gameObject()->SetActive(true);
    back->transform()->setPosition({10, 0, 5});
    EXPECT_EQ(NameAt({10, 1.9f}), "Back") << "queries see the moved transform";
}

TEST_F(Physics2DTest, AreaAndCircleOverlapsTouchEdgesAndCorners) {
    auto* box = Make<BoxCollider2D>("Box", {0, 0, 0});
    box->transform()->setEulerAngles({0, 0, 45});  // a diamond reaching 0.707 along each axis
    auto* ring = Make<CircleCollider2D>("Circle", {5, 0, 0});
    ring->transform()->setLocalScale({2, 1, 1});  // radius 0.5 scaled by the larger axis

    auto areaHits = [](Vector2 a, Vector2 b) { return Physics2D::OverlapAreaAll(a, b).size(); };
    EXPECT_EQ(areaHits({0.6f, 0.6f}, {1, 1}), 0u) << "inside the diamond's box but outside the diamond";
    EXPECT_EQ(areaHits({0.3f, 0.3f}, {1, 1}), 1u) << "the rectangle's corner lies in the diamond";
    EXPECT_EQ(areaHits({-2, 0.5f}, {2, 0.6f}), 1u) << "a strip across the diamond's top, no corner inside either";
    EXPECT_EQ(areaHits({1, 0.5f}, {-1, 2}), 1u) << "corners in either order";
    EXPECT_EQ(areaHits({4.1f, -0.1f}, {4.2f, 0.1f}), 1u) << "the scaled circle reaches x = 4";
    EXPECT_EQ(areaHits({3.8f, -0.1f}, {3.9f, 0.1f}), 0u);

    EXPECT_NE(Physics2D::OverlapCircle({1.2f, 0}, 0.5f), nullptr);  // reaches the diamond's tip at 0.707
    EXPECT_EQ(Physics2D::OverlapCircle({1.3f, 0}, 0.5f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({2.5f, 0}, 2.6f).size(), 2u);
}

}  // namespace
