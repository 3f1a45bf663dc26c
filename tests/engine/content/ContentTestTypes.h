// Component and data-asset types for the content tests, and a fixture with
// its own resources folder that tests write documents into.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "engine/math/Math.h"
#include "tests/support/EngineTestFixture.h"

namespace ContentTesting {

#define eSpinMode_LIST(X) X(Idle) X(Spin, 3) X(Wobble)
ENGINE_ENUM(eSpinMode, int, eSpinMode_LIST)

/// A text-valued id, as string enumerations are stored: upper-case names only.
struct StateId {
    std::string text;
    friend bool operator==(const StateId&, const StateId&) = default;
};

/// What the behaviours of the tests saw, in order.
std::vector<std::string>& LifeLog();

class SpinSettings;

/// A record with a reference and an after-load hook.
struct Waypoint {
    Engine::Vector3 m_Offset;
    float m_Wait = 0.5f;
    Engine::Ref<Engine::Transform> m_Anchor;
    int afterLoads = 0;  // not stored

    void OnAfterDeserialize() { ++afterLoads; }
    static void DescribeFields(Engine::FieldTable<Waypoint>& f);
};

/// A behaviour with one field of each kind.
class Spinner : public Engine::Behaviour {
public:
    float m_Speed = 1.0f;
    int m_Turns = 0;
    bool m_Clockwise = true;
    std::string m_Label;
    eSpinMode m_Mode = eSpinMode::Idle;
    Engine::Vector3 m_Axis = Engine::Vector3::up;
    Engine::Quaternion m_Start;
    Engine::Color m_Tint = Engine::Color::white;
    Engine::AnimationCurve m_Curve;
    StateId m_State{"IDLE"};
    Engine::Ref<Engine::Transform> m_Target;
    Engine::Ref<Spinner> m_Partner;
    Engine::Ref<Engine::GameObject> m_Other;
    std::vector<Engine::Ref<Engine::GameObject>> m_Items;
    std::vector<Waypoint> m_Path;
    std::shared_ptr<SpinSettings> m_Settings;

    std::size_t spinnersAtAwake = 0;  // spinners in its tree when it woke
    int beforeSaves = 0;
    int afterLoads = 0;

    void OnBeforeSerialize() { ++beforeSaves; }
    void OnAfterDeserialize() { ++afterLoads; }
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    static void DescribeFields(Engine::FieldTable<Spinner>& f);
};

/// Inherits Spinner's fields and adds one.
class FastSpinner : public Spinner {
public:
    float m_Boost = 2.0f;
    static void DescribeFields(Engine::FieldTable<FastSpinner>& f);
};

/// A component without fields.
class Marker : public Engine::Component {};

/// A data asset with hooks that count.
class SpinSettings : public Engine::DataAsset {
public:
    int m_Laps = 3;
    std::string m_Title;
    Engine::Ref<Engine::GameObject> m_Template;
    std::shared_ptr<SpinSettings> m_Next;

    int enables = 0, disables = 0, afterLoads = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void OnAfterDeserialize() override { ++afterLoads; }

    static void DescribeFields(Engine::FieldTable<SpinSettings>& f);
};

void RegisterContentTestTypes();

/// A fresh engine with a resources folder of the test's own.
class ContentTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override;
    /// Writes a resource ("Templates/Car" becomes Templates/Car.json).
    void WriteResource(std::string_view path, std::string_view text);
    const std::filesystem::path& resources() const { return m_Resources.path(); }

private:
    EngineTesting::TempDir m_Resources;
};

}  // namespace ContentTesting

template <>
struct Engine::TextCodec<ContentTesting::StateId> {
    static std::string ToText(const ContentTesting::StateId& id) { return id.text; }
    static ContentTesting::StateId FromText(std::string_view text);
};
