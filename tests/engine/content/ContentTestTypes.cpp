/*
 * Describes the test types' stored fields to the engine, registers the types under the names
 * documents use, and sets up the fixture. Each test's SetUp registers the types, points the
 * resources at the fixture's own folder and empties the shared life log, which the spinner's
 * callbacks then fill in the order they run.
 */
#include "tests/engine/content/ContentTestTypes.h"

#include <stdexcept>

#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "engine/content/FieldCodecs.h"

namespace ContentTesting {

// The log outlives a single test, being a function's static, so it has to be cleared between
// tests.
std::vector<std::string>& LifeLog() {
    static std::vector<std::string> s_Log;
    return s_Log;
}

void Waypoint::DescribeFields(Engine::FieldTable<Waypoint>& f) {
    f.Field("m_Offset", &Waypoint::m_Offset);
    f.Field("m_Wait", &Waypoint::m_Wait);
    f.Field("m_Anchor", &Waypoint::m_Anchor);
}

// The texts are the keys used in documents. Members not listed here, such as spinnersAtAwake and
// the hook counters, are not stored.
void Spinner::DescribeFields(Engine::FieldTable<Spinner>& f) {
    f.Field("m_Speed", &Spinner::m_Speed);
    f.Field("m_Turns", &Spinner::m_Turns);
    f.Field("m_Clockwise", &Spinner::m_Clockwise);
    f.Field("m_Label", &Spinner::m_Label);
    f.Field("m_Mode", &Spinner::m_Mode);
    f.Field("m_Axis", &Spinner::m_Axis);
    f.Field("m_Start", &Spinner::m_Start);
    f.Field("m_Tint", &Spinner::m_Tint);
    f.Field("m_Curve", &Spinner::m_Curve);
    f.Field("m_State", &Spinner::m_State);
    f.Field("m_Target", &Spinner::m_Target);
    f.Field("m_Partner", &Spinner::m_Partner);
    f.Field("m_Other", &Spinner::m_Other);
    f.Field("m_Items", &Spinner::m_Items);
    f.Field("m_Path", &Spinner::m_Path);
    f.Field("m_Settings", &Spinner::m_Settings);
}

void Spinner::Awake() {
    // Counts from the root, not from this object, so a spinner woken before its tree is complete
    // would record too small a number.
    spinnersAtAwake = transform()->root()->gameObject()->GetComponentsInChildren<Spinner>(true).size();
    LifeLog().push_back("Awake " + gameObject()->name());
}

void Spinner::OnEnable() { LifeLog().push_back("OnEnable " + gameObject()->name()); }
void Spinner::Start() { LifeLog().push_back("Start " + gameObject()->name()); }

// Lists only its own field; Spinner's come through the base named at registration.
void FastSpinner::DescribeFields(Engine::FieldTable<FastSpinner>& f) { f.Field("m_Boost", &FastSpinner::m_Boost); }

void SpinSettings::DescribeFields(Engine::FieldTable<SpinSettings>& f) {
    f.Field("m_Laps", &SpinSettings::m_Laps);
    f.Field("m_Title", &SpinSettings::m_Title);
    f.Field("m_Template", &SpinSettings::m_Template);
    f.Field("m_Next", &SpinSettings::m_Next);
}

void RegisterContentTestTypes() {
    using Engine::TypeRegistry;
    // The second template argument is the base type. Waypoint is absent because it is a record
    // inside a field, not a type a document names.
    TypeRegistry::Register<Spinner, Engine::Behaviour>("Tests.Content.ContentSpinner");
    TypeRegistry::Register<FastSpinner, Spinner>("ContentFastSpinner");
    TypeRegistry::Register<Marker, Engine::Component>("ContentMarker");
    TypeRegistry::Register<SpinSettings, Engine::DataAsset>("ContentSpinSettings");
}

void ContentTest::SetUp() {
    EngineTest::SetUp();
    RegisterContentTestTypes();
    Engine::Resources::SetRoot(m_Resources.path());
    LifeLog().clear();
}

// The ".json" is added here, so callers pass the bare resource path. A failed write marks the test
// as failed but returns only from this helper; the calling test goes on.
void ContentTest::WriteResource(std::string_view path, std::string_view text) {
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(m_Resources.path() / (std::string(path) + ".json"), text));
}

}  // namespace ContentTesting

// Refuses by throwing, which the loader reports as a wrong value: "lower" fails at its first
// letter, and digits fail too. "IDLE" passes, and so does an empty text, since the loop has
// nothing to refuse.
ContentTesting::StateId Engine::TextCodec<ContentTesting::StateId>::FromText(std::string_view text) {
    for (char c : text)
        if (!(c >= 'A' && c <= 'Z') && c != '_') throw std::invalid_argument("Specified cast is not valid.");
    return ContentTesting::StateId{std::string(text)};
}
