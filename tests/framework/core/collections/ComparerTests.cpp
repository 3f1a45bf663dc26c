/*
 * Tests the ordering and equality helpers, then a collection that finds its items by a key taken
 * from them. The comparers return a negative, zero or positive number and also serve directly as
 * functors for standard sorting and hashing. Much of the checking concerns null, destroyed and
 * not-a-number values, which need a fixed place in the order or a clear error. The keyed
 * collection must keep positions and keys in agreement through each change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/ComponentDistanceComparer.h"
#include "framework/core/collections/FieldInfoNameComparer.h"
#include "framework/core/collections/GenericKeyedCollection.h"
#include "framework/core/collections/InstanceIDEqualityComparer.h"
#include "framework/core/collections/ObjectNameComparer.h"
#include "framework/core/collections/PredicateComparer.h"
#include "framework/core/collections/RaycastHitDistanceComparer.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Collections;
using Tamsel::Extensions::eStringComparison;

class ComparerTest : public EngineTesting::EngineTest {};

TEST(PredicateComparer, PredicatesInPriorityOrder) {
    // An earlier predicate outweighs later ones, and the empty one is skipped. 4 meets both, 12 is
    // only even, 3 is only below 10 and 11 meets neither, which gives 4, 12, 3, 11.
    const PredicateComparer<int> comparer{[](const int& v) { return v % 2 == 0; }, nullptr,
                                          [](const int& v) { return v < 10; }};
    std::vector<int> values{12, 3, 4, 11};
    std::stable_sort(values.begin(), values.end(), comparer);
    EXPECT_EQ(values, (std::vector<int>{4, 12, 3, 11}));
    // With no predicates there is nothing to tell values apart, so they compare as equal.
    EXPECT_EQ(PredicateComparer<int>().Compare(1, 2), 0);

    // The predicate dereferences its argument, so a null pointer has to be placed, ahead of the
    // others, before any predicate is called.
    const PredicateComparer<const std::string*> pointers{[](const std::string* const& s) { return s->empty(); }};
    const std::string text = "x";
    EXPECT_LT(pointers.Compare(nullptr, &text), 0);
    EXPECT_GT(pointers.Compare(&text, nullptr), 0);
    EXPECT_EQ(pointers.Compare(&text, &text), 0);
}

TEST_F(ComparerTest, ObjectNamesAndDestroyedObjects) {
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("b");
    // Held by a handle and not a raw pointer, because the handle can still be compared once the
    // object is destroyed and then reads as null.
    const Engine::Ref<Engine::GameObject> gone = Engine::GameObject::Create("0");
    Engine::Object::DestroyImmediate(gone.get());

    const ObjectNameComparer ignoreCase(eStringComparison::OrdinalIgnoreCase);
    EXPECT_LT(ignoreCase.Compare(a, b), 0);
    EXPECT_GT(ObjectNameComparer(eStringComparison::Ordinal).Compare(b, a), 0);
    EXPECT_LT(ignoreCase.Compare(gone, Engine::Ref<Engine::GameObject>(a)), 0);
    EXPECT_GT(ignoreCase.Compare(a, nullptr), 0);
    // A destroyed object and an empty handle share one place in the order.
    EXPECT_EQ(ignoreCase.Compare(gone, Engine::Ref<Engine::GameObject>()), 0);
    EXPECT_EQ(ignoreCase.Compare(a, a), 0);

    // Sorting handles puts the destroyed object first.
    std::vector<Engine::Ref<Engine::GameObject>> objects{b, gone, a};
    std::sort(objects.begin(), objects.end(), ignoreCase);
    EXPECT_EQ(objects[0], nullptr);
    EXPECT_EQ(objects[1].get(), a);
}

TEST_F(ComparerTest, DistanceFromTheOrigin) {
    Engine::GameObject* near = Engine::GameObject::Create("near");
    Engine::GameObject* far = Engine::GameObject::Create("far");
    near->transform()->setPosition({1, 1, 1});
    far->transform()->setPosition({0, 0, 3});

    ComponentDistanceComparer comparer;
    // Squared distances from (0, 0, 0) are 3 and 9. With the origin at (0, 0, 4) they become 11
    // and 1, so the order turns round.
    EXPECT_LT(comparer.Compare(near->transform(), far->transform()), 0);
    comparer.Origin = {0, 0, 4};
    EXPECT_GT(comparer.Compare(near->transform(), far->transform()), 0);
    EXPECT_FLOAT_EQ(ComponentDistanceComparer::GetSqrMagnitude({1, 2, 3}, {2, 4, 6}), 14.0f);

    const Engine::Ref<Engine::Transform> destroyed = Engine::GameObject::Create("gone")->transform();
    // Destroying the game object takes its transform with it, leaving this handle null. The
    // distance comparer throws on null, where the name comparer sorts it first.
    Engine::Object::DestroyImmediate(destroyed->gameObject());
    try {
        comparer.Compare(Engine::Ref<Engine::Transform>(near->transform()), destroyed);
        ADD_FAILURE();
    } catch (const Tamsel::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "y");
    }
    // With both arguments null, x is the one reported, as it is tested first.
    try {
        comparer.Compare(nullptr, nullptr);
        ADD_FAILURE();
    } catch (const Tamsel::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "x");
    }
}

TEST_F(ComparerTest, InstanceIdentity) {
    // Both objects bear the same name, so only identity can tell them apart.
    Engine::GameObject* a = Engine::GameObject::Create("same");
    Engine::GameObject* b = Engine::GameObject::Create("same");
    const InstanceIDEqualityComparer<Engine::GameObject> comparer;
    EXPECT_TRUE(comparer.Equals(a, a));
    EXPECT_FALSE(comparer.Equals(a, b));
    EXPECT_EQ(comparer.GetHashCode(a), a->GetInstanceID());
    // The comparer fills both the hash and the equality role; the repeated a is therefore
    // recognized and two entries remain.
    std::unordered_set<Engine::GameObject*, InstanceIDEqualityComparer<Engine::GameObject>,
                       InstanceIDEqualityComparer<Engine::GameObject>>
        set{a, b, a};
    EXPECT_EQ(set.size(), 2u);
}

TEST(FloatComparers, HitsAndFieldNames) {
    // The comparer needs no more than a distance member, so a small local type will do.
    struct Hit {
        float distance;
    };
    std::vector<Hit> hits{{3}, {std::numeric_limits<float>::quiet_NaN()}, {1}};
    std::sort(hits.begin(), hits.end(), RaycastHitDistanceComparer{});
    EXPECT_TRUE(std::isnan(hits[0].distance));  // not-a-number sorts first
    EXPECT_EQ(hits[1].distance, 1.0f);
    // Two not-a-number values must be equal to each other, or the order would not be consistent
    // enough for std::sort.
    EXPECT_EQ(Comparer::CompareFloats(std::nanf(""), std::nanf("")), 0);

    struct Field {
        std::string Name;
    };
    const Field speed{"speed"}, angle{"Angle"};
    const FieldInfoNameComparer<Field> culture(eStringComparison::InvariantCulture);
    EXPECT_LT(culture.Compare(&angle, &speed), 0);
    EXPECT_GT(FieldInfoNameComparer<Field>(eStringComparison::Ordinal).Compare(&speed, &angle), 0);
    EXPECT_LT(culture.Compare(nullptr, &angle), 0);
}

struct KeyedCar {
    std::string id;
    int wheels;
};

TEST(GenericKeyedCollection, OrderedItemsFoundByKey) {
    // The key is derived from the item by this function, so Add takes no separate key.
    GenericKeyedCollection<std::string, KeyedCar> cars([](const KeyedCar& car) { return car.id; });
    cars.Add({"jeep", 4});
    cars.Add({"trike", 3});
    // Inserting at the front moves jeep to 1 and trike to 2, and the lookup by key has to follow.
    cars.Insert(0, {"bike", 2});
    EXPECT_EQ(cars.Count(), 3u);
    EXPECT_EQ(cars[0].id, "bike");
    EXPECT_EQ(cars.GetByKey("trike").wheels, 3);
    EXPECT_EQ(cars.IndexOfKey("trike"), 2);
    // The key alone decides what is a duplicate; the different wheel count does not help.
    EXPECT_THROW(cars.Add({"jeep", 6}), Tamsel::ArgumentException);
    EXPECT_THROW(cars.GetByKey("bus"), Tamsel::KeyNotFoundException);
    EXPECT_EQ(cars.TryGetValue("bus"), nullptr);

    EXPECT_TRUE(cars.Remove("bike"));
    EXPECT_FALSE(cars.Contains("bike"));
    EXPECT_EQ(cars.IndexOfKey("trike"), 1);
    // Replacing jeep must also release its old key, or the lookup would still find it.
    cars.SetItem(0, {"truck", 6});
    EXPECT_FALSE(cars.Contains("jeep"));
    EXPECT_EQ(cars.GetByKey("truck").wheels, 6);
    // The key trike belongs to the item at 1, so the item at 0 may not take it.
    EXPECT_THROW(cars.SetItem(0, {"trike", 3}), Tamsel::ArgumentException);

    using Keyed = GenericKeyedCollection<std::string, std::shared_ptr<KeyedCar>>;
    EXPECT_THROW(Keyed(Keyed::KeyFunction{}), Tamsel::ArgumentNullException);
    // This key function dereferences the pointer, so null must be refused before it is called.
    Keyed pointers([](const std::shared_ptr<KeyedCar>& car) { return car->id; });
    EXPECT_THROW(pointers.Add(nullptr), Tamsel::ArgumentNullException);
}

}  // namespace
