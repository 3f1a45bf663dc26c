// The sandbox's layers, hardware facts and extension helpers.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/SystemInfo.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "game/stadium/sandbox/utilities/KOVAHardwareManager.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/utilities/ListExtensions.h"
#include "game/stadium/sandbox/utilities/MinMaxExtensions.h"
#include "game/stadium/sandbox/utilities/RendererExtensions.h"
#include "game/stadium/sandbox/utilities/ShaderConstants.h"
#include "game/stadium/sandbox/utilities/Vector3Extensions.h"
#include "tests/game/stadium/sandbox/SandboxHardwareFakes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using KOVA::KOVAHardwareManager;
using KOVA::LayerConstants;
using KOVA::RendererExtensions;
using KOVA::Vector3Extensions;
using SandboxTesting::FakeDisplay;
using SandboxTesting::FakeHardware;

// Checks the sandbox's static helpers one group at a time, mostly at the exact value where a
// result flips. The layer and hardware tests work on shared state, so what a test has or has not
// loaded or registered beforehand decides its result. Hardware facts travel from FakeHardware
// through CoreServices to KOVAHardwareManager, with the engine's own memory figure as the
// fallback. The other tests pass plain values or materials in and compare what comes back.
class SandboxLayersAndExtensionsTest : public EngineTesting::EngineTest {};

TEST_F(SandboxLayersAndExtensionsTest, TheLayerTableDefinesEverySandboxLayerWithItsOwnSingleLayerMask) {
    ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    Engine::ScopedLogCapture log;
    EXPECT_TRUE(LayerConstants::Verify());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    const auto& layers = LayerConstants::Layers();
    const auto& masks = LayerConstants::LayerMasks();
    EXPECT_EQ(layers.DEFAULT, 0);
    EXPECT_EQ(layers.UI, 5);
    const struct {
        std::string_view name;
        int layer;
        int mask;
    } cases[] = {
        {"Default", layers.DEFAULT, masks.DEFAULT},
        {"Terrain", layers.TERRAIN, masks.TERRAIN},
        {"Obstacles", layers.OBSTACLES, masks.OBSTACLES},
        {"CollisionDetectionKOVA", layers.COLLISION_DETECTION, masks.COLLISION_DETECTION},
        {"Detection", layers.DETECTION, masks.DETECTION},
        {"TouchCastDetection", layers.TOUCH_CAST_DETECTION, masks.TOUCH_CAST_DETECTION},
        {"PerspectiveCamera", Engine::LayerMask::NameToLayer("PerspectiveCamera"), masks.CAMERA_ZONE_DETECTION},
    };
    // Collects the masks met so far to catch two names on one index. After "Default" on layer 0 it
    // holds 1, and another name on layer 0 would give 1 & 1 = 1 and fail.
    int seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        // Has to stop the test: a missing name gives -1, and shifting by -1 below would be
        // undefined behaviour.
        ASSERT_GE(c.layer, 0);
        EXPECT_EQ(Engine::LayerMask::LayerToName(c.layer), c.name);
        EXPECT_EQ(c.mask, 1 << c.layer);
        EXPECT_EQ(seen & c.mask, 0) << "two sandbox layers share an index";
        seen |= c.mask;
    }
}

TEST_F(SandboxLayersAndExtensionsTest, AMissingLayerNameIsReportedByNameAndGivesAnEmptyMask) {
    // The engine's built-in names only: "Default" and "UI" exist, the sandbox's own do not.
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(LayerConstants::Verify());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "\"Terrain\""));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "\"PerspectiveCamera\""));
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "\"Default\""));
    EXPECT_EQ(LayerConstants::Layers().TERRAIN, -1);
    // The -1 of a missing layer must not be shifted into a mask. 0 selects no layer, while
    // "Default" on layer 0 still gives 1 << 0 = 1.
    EXPECT_EQ(LayerConstants::LayerMasks().TERRAIN, 0);
    EXPECT_EQ(LayerConstants::LayerMasks().DEFAULT, 1);
    // Reported once: asking again logs nothing new.
    const std::size_t errors = log->Count(Engine::LogType::Error);
    LayerConstants::LayerMasks();
    EXPECT_EQ(log->Count(Engine::LogType::Error), errors);
}

TEST_F(SandboxLayersAndExtensionsTest, TheNaNMarkerHasItsBitPatternAndIsTestedPerComponent) {
    const Vector3 marker = Vector3Extensions::NaN();
    // The bits are compared because a NaN is unequal even to itself, so comparing the floats would
    // fail for the right value too.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(marker.x), 0x7FC00000u);
    EXPECT_TRUE(Vector3Extensions::IsNaN(marker));
    EXPECT_FALSE(Vector3Extensions::IsNaN(Vector3::zero));
    EXPECT_TRUE(Vector3Extensions::IsNaN(Vector3(0.0f, 0.0f, Vector3Extensions::NaNValue())));
    EXPECT_TRUE(Vector3Extensions::IsNaN(Engine::Vector2(Vector3Extensions::NaNValue(), 1.0f)));
    EXPECT_FALSE(Vector3Extensions::IsNaN(Engine::Vector2(1.0f, 2.0f)));
}

TEST_F(SandboxLayersAndExtensionsTest, RangesComparisonsAndInverseLerp) {
    // Only the way along the line counts: (1, 5, 0) dot (2, 0, 0) is 2, and over the squared
    // length 4 that is 0.5, whatever the 5 sideways. The result is not clamped either: x = 3 gives
    // 1.5 and x = -1 gives -0.5.
    EXPECT_FLOAT_EQ(Vector3Extensions::InverseLerp(Vector3::zero, {2, 0, 0}, {1, 5, 0}), 0.5f);
    EXPECT_GT(Vector3Extensions::InverseLerp(Vector3::zero, {2, 0, 0}, {3, 0, 0}), 1.0f);
    EXPECT_LT(Vector3Extensions::InverseLerp(Vector3::zero, {2, 0, 0}, {-1, 0, 0}), 0.0f);

    const Tamsel::Types::MinMaxInt ints(1, 3);
    const Tamsel::Types::MinMaxFloat floats(1.0f, 3.0f);
    for (const auto& [value, inside] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {3, true}, {4, false}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(KOVA::MinMaxExtensions::IsWithinRange(ints, value), inside);
        EXPECT_EQ(KOVA::MinMaxExtensions::IsWithinRange(floats, static_cast<float>(value)), inside);
    }

    // Strictly less than the margin.
    EXPECT_TRUE(Vector3Extensions::Approximately(Vector3(1, 2, 3), Vector3(1.05f, 2, 3), 0.1f));
    // 3.5 - 3 is exactly 0.5 in binary, so the difference equals the margin without rounding and
    // must be refused.
    EXPECT_FALSE(Vector3Extensions::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.5f), 0.5f));
    EXPECT_FLOAT_EQ(Vector3Extensions::GetLongestDimension({4, -1, 2}), 4.0f);
}

// The three materials are built alike, so only their pointers tell them apart.
TEST_F(SandboxLayersAndExtensionsTest, MaterialsAreAddedWithoutDuplicatesAndRemovedOneCopyPerRequest) {
    auto a = std::make_shared<Engine::Material>(std::shared_ptr<Engine::Shader>());
    auto b = std::make_shared<Engine::Material>(std::shared_ptr<Engine::Shader>());
    auto c = std::make_shared<Engine::Material>(std::shared_ptr<Engine::Shader>());
    auto* renderer = Engine::GameObject::Create("Renderer")->AddComponent<Engine::MeshRenderer>();
    using List = std::vector<std::shared_ptr<Engine::Material>>;

    renderer->setSharedMaterials({a, b});
    RendererExtensions::AddMaterials(*renderer, List{b});
    EXPECT_EQ(renderer->sharedMaterials(), (List{a, b}));
    // The request repeats c, so a check against the renderer's first list alone would add it
    // twice. a is already there, and the one new c goes to the end.
    RendererExtensions::AddMaterials(*renderer, List{c, a, c});
    EXPECT_EQ(renderer->sharedMaterials(), (List{a, b, c}));

    renderer->setSharedMaterials({a, b, a});
    // One requested a takes away one copy, the first: {a, b, a} becomes {b, a}, not {b}.
    RendererExtensions::RemoveMaterials(*renderer, List{a});
    EXPECT_EQ(renderer->sharedMaterials(), (List{b, a}));
    RendererExtensions::RemoveMaterials(*renderer, List{a, c});
    EXPECT_EQ(renderer->sharedMaterials(), (List{b}));
}

TEST_F(SandboxLayersAndExtensionsTest, TransparencySetsBlendTagAndQueueWithinTheQueueBounds) {
    using Keys = KOVA::ShaderConstants::CommonKeys;
    // The queue moves only when it does not suit the wanted kind. Going transparent, 2449 jumps to
    // 3000 but 2450 stays; going opaque, 2451 drops to 2000 but 2450 stays. So 2450 is accepted by
    // both kinds.
    const struct {
        int queue;
        bool transparent;
        int expectedQueue;
    } cases[] = {
        {2000, true, 3000},  {2449, true, 3000},  {2450, true, 2450},  {3000, true, 3000},
        {3000, false, 2000}, {2451, false, 2000}, {2450, false, 2450}, {2000, false, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.queue << (c.transparent ? " transparent" : " opaque"));
        Engine::Material material{std::shared_ptr<Engine::Shader>()};
        material.setRenderQueue(c.queue);
        RendererExtensions::SetTransparency(material, c.transparent);
        EXPECT_EQ(material.renderQueue(), c.expectedQueue);
        EXPECT_EQ(material.GetTag(Keys::RENDER_TYPE, false),
                  c.transparent ? Keys::TRANSPARENT_RENDER_TYPE : Keys::OPAQUE_RENDER_TYPE);
        EXPECT_EQ(material.GetInt(Keys::SOURCE_BLEND), c.transparent ? 5 : 1);
        EXPECT_EQ(material.GetInt(Keys::DESTINATION_BLEND), c.transparent ? 10 : 0);
        // Both kinds occur at queue 2450, so the queue alone cannot give this answer.
        EXPECT_EQ(RendererExtensions::IsTransparent(material), c.transparent);
    }
}

TEST_F(SandboxLayersAndExtensionsTest, ARandomValueComesFromTheListOrIsTheDefaultForAnEmptyOne) {
    EXPECT_EQ(KOVA::ListExtensions::GetRandomValue(std::vector<int>{}, 7), 7);
    EXPECT_EQ(KOVA::ArrayExtensions::GetRandomValue(std::span<const int>{}, 7), 7);
    const std::vector<int> values = {1, 2, 3};
    // Indexed by the drawn value. Slot 0 stands for the default passed below and must stay false,
    // since a list with entries must not fall back to it. With even draws, 200 of them miss a
    // given value with a chance of (2/3)^200, practically nil.
    std::vector<bool> drawn(4, false);
    for (int i = 0; i < 200; ++i)
        drawn[static_cast<std::size_t>(KOVA::ListExtensions::GetRandomValue(values, 0))] = true;
    EXPECT_EQ(drawn, (std::vector<bool>{false, true, true, true}));
}

TEST_F(SandboxLayersAndExtensionsTest, HardwareFactsComeFromTheServiceAndItsDisplay) {
    // Unlike the service's 3000, so the checks show which source the memory came from.
    Engine::SystemInfo::setSystemMemorySize(8000);
    // The tablet limit lies between the first two sizes: 6.0 inches is not yet a tablet, 6.1 is.
    const struct {
        float inches;
        bool tablet;
    } sizes[] = {{6.0f, false}, {6.1f, true}, {10.2f, true}, {5.5f, false}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.inches);
        // Registered before Initialize so that the round reads its own display. CleanUp at the end
        // of the round keeps these facts from being carried into the next one.
        Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(std::make_shared<FakeHardware>(
            std::make_shared<FakeDisplay>(size.inches, 2000, 1000), 3000, Engine::DeviceType::Handheld));
        KOVAHardwareManager::Initialize();
        EXPECT_EQ(KOVAHardwareManager::IsTablet(), size.tablet);
        EXPECT_FLOAT_EQ(KOVAHardwareManager::DeviceScreenSize(), size.inches);
        EXPECT_FLOAT_EQ(KOVAHardwareManager::AspectRatio(), 2.0f);
        EXPECT_EQ(KOVAHardwareManager::DeviceType(), Engine::DeviceType::Handheld);
        EXPECT_EQ(KOVAHardwareManager::GetActualMemory(), 3000);
        EXPECT_TRUE(KOVAHardwareManager::IsActualMemoryWorstOrEqualThen(3000));
        EXPECT_FALSE(KOVAHardwareManager::IsActualMemoryWorstOrEqualThen(2999));
        KOVAHardwareManager::CleanUp();
    }

    // A service that cannot tell the device type leaves the memory to the engine.
    Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(std::make_shared<FakeHardware>(
        std::make_shared<FakeDisplay>(6.1f, 100, 100), 3000, Engine::DeviceType::Unknown));
    // The service does offer 3000, but with the type Unknown that figure is passed over for the
    // engine's 8000.
    EXPECT_EQ(KOVAHardwareManager::DeviceMemory(), 8000);
}

// Needs an empty service slot at its start. Memory then comes from the engine, the other facts are
// zero or Unknown, and a screen of 0 inches does not count as a tablet.
TEST_F(SandboxLayersAndExtensionsTest, WithoutAHardwareServiceEveryFactHasItsFallback) {
    Engine::SystemInfo::setSystemMemorySize(1536);
    KOVAHardwareManager::Initialize();
    EXPECT_FALSE(KOVAHardwareManager::TryCacheHardwareInfo());
    EXPECT_EQ(KOVAHardwareManager::GetActualMemory(), 1536);
    EXPECT_FLOAT_EQ(KOVAHardwareManager::AspectRatio(), 0.0f);
    EXPECT_EQ(KOVAHardwareManager::DeviceType(), Engine::DeviceType::Unknown);
    EXPECT_FLOAT_EQ(KOVAHardwareManager::DeviceScreenSize(), 0.0f);
    EXPECT_FALSE(KOVAHardwareManager::IsTablet());

    // A service registered later is found by the next getter.
    Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(std::make_shared<FakeHardware>(
        std::make_shared<FakeDisplay>(8.0f, 100, 100), 3000, Engine::DeviceType::Handheld));
    // Initialize is not called again: the failed lookups above must not be kept as the answer, so
    // the getter looks anew and finds 8.0 inches.
    EXPECT_TRUE(KOVAHardwareManager::IsTablet());
}

}  // namespace
