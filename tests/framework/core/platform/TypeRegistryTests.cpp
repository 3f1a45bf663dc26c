#include "framework/core/platform/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/extensions/AppDomainExtensions.h"
#include "framework/core/extensions/TypeExtensions.h"

namespace {

using Tamsel::Extensions::AppDomainExtensions;
using Tamsel::Extensions::TypeExtensions;
using Tamsel::Platform::TypeInfo;
using Tamsel::Platform::TypeRegistry;
using Tamsel::Platform::Version;

struct ITimerNative {};

std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const TypeInfo* type : types) names.push_back(type->Name);
    return names;
}

// Two modules: a core one with a timer family and generic pools, and a game
// one that adds its own timer.
class TypeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& core = registry.AddModule("Core", Version(1, 4, 2));
        object = &registry.AddType(core, {.Name = "Object"});
        timer = &registry.AddType(
            core, {.Name = "ITimer", .IsInterface = true, .NativeType = std::type_index(typeid(ITimerNative))});
        autoTimer = &registry.AddType(core, {.Name = "IAutoTimer", .Interfaces = {timer}, .IsInterface = true});
        baseTimer = &registry.AddType(
            core, {.Name = "BaseTimer", .BaseType = object, .Interfaces = {timer}, .IsAbstract = true});
        plainTimer = &registry.AddType(core, {.Name = "Timer", .BaseType = baseTimer});
        pool = &registry.AddType(core, {.Name = "Pool`1", .BaseType = object, .IsGenericType = true});
        poolHandler = &registry.AddType(core, {.Name = "IPoolHandler`1", .IsInterface = true, .IsGenericType = true});
        intPool = &registry.AddType(
            core, {.Name = "Pool<int>", .BaseType = pool, .IsGenericType = true, .GenericTypeDefinition = pool});
        auto& game = registry.AddModule("Game", Version(2, 0));
        carHandler = &registry.AddType(game, {.Name = "IPoolHandler<Car>",
                                              .IsInterface = true,
                                              .IsGenericType = true,
                                              .GenericTypeDefinition = poolHandler});
        lapTimer = &registry.AddType(game, {.Name = "LapTimer", .BaseType = plainTimer, .Interfaces = {autoTimer}});
        carPool = &registry.AddType(game, {.Name = "CarPool", .BaseType = intPool, .Interfaces = {carHandler}});
    }

    TypeRegistry registry;
    const TypeInfo *object, *timer, *autoTimer, *baseTimer, *plainTimer, *pool, *poolHandler, *intPool;
    const TypeInfo *carHandler, *lapTimer, *carPool;
};

TEST_F(TypeRegistryTest, InterfaceImplementationsWithTheirFilters) {
    EXPECT_EQ(Names(AppDomainExtensions::GetInterfaceImplementations(registry, *timer)),
              (std::vector<std::string>{"Timer", "LapTimer"}));
    EXPECT_EQ(Names(AppDomainExtensions::GetInterfaceImplementations(registry, *timer, true, false, true)),
              (std::vector<std::string>{"ITimer", "IAutoTimer", "BaseTimer", "Timer", "LapTimer"}));
    EXPECT_EQ(Names(AppDomainExtensions::GetInterfaceImplementations<ITimerNative>(registry)),
              (std::vector<std::string>{"Timer", "LapTimer"}));
    EXPECT_THROW(AppDomainExtensions::GetInterfaceImplementations(registry, *plainTimer), Tamsel::ArgumentException);
    EXPECT_THROW(AppDomainExtensions::GetInterfaceImplementations<int>(registry), Tamsel::ArgumentException);
    EXPECT_THROW(AppDomainExtensions::GetTypes(registry, {}), Tamsel::ArgumentNullException);
}

TEST_F(TypeRegistryTest, DerivedAndSubclassTypes) {
    EXPECT_EQ(Names(TypeExtensions::GetDerivedTypes(*baseTimer, registry)),
              (std::vector<std::string>{"BaseTimer", "Timer", "LapTimer"}));
    EXPECT_EQ(Names(TypeExtensions::GetSubclassTypes(*object, registry)),
              (std::vector<std::string>{"Timer", "Pool`1", "Pool<int>", "LapTimer", "CarPool"}));
    EXPECT_EQ(Names(TypeExtensions::GetSubclassTypes(*object, registry, true)).size(), 6u);
    EXPECT_EQ(TypeExtensions::GetAssemblyVersion(*lapTimer), Version(2, 0));
    EXPECT_EQ(TypeExtensions::GetAssemblyVersion(*timer).ToString(), "1.4.2");
}

TEST_F(TypeRegistryTest, RawGenericQueries) {
    EXPECT_TRUE(TypeExtensions::IsSubclassOfRawGeneric(*carPool, *pool));
    EXPECT_TRUE(TypeExtensions::IsSubclassOfRawGeneric(*intPool, *pool));
    EXPECT_FALSE(TypeExtensions::IsSubclassOfRawGeneric(*lapTimer, *pool));
    EXPECT_FALSE(TypeExtensions::IsSubclassOfRawGeneric(*object, *object));  // the root type is never tested
    EXPECT_TRUE(TypeExtensions::ImplementsRawGeneric(*carPool, *poolHandler));
    EXPECT_FALSE(TypeExtensions::ImplementsRawGeneric(*intPool, *poolHandler));
}

}  // namespace
