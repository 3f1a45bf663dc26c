/*
 * Checks the registry that maps C++ types to the names used in documents, and the field tables
 * that describe what is read and written for each type. The first tests register types, look them
 * up by type, full name or last name part, and undo registrations with a snapshot. The others
 * follow base types and inherited fields, and feed small local structs through a field table and
 * its codec, where bad declarations and bad values must end in a logged error with the earlier
 * state kept.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "tests/engine/content/ContentTestTypes.h"

using namespace Engine;
using namespace ContentTesting;

namespace {
// Distinct empty types, so that the tests can register names of their own without changing what
// the shared test types are called.
class TwinA : public Component {};
class TwinB : public Component {};
class Passing : public Component {};
}  // namespace

TEST_F(ContentTest, TypesAreFoundByFullOrLastName) {
    const TypeInfo* spinner = TypeRegistry::Find<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->name(), "Tests.Content.ContentSpinner");
    EXPECT_EQ(spinner->shortName(), "ContentSpinner");
    EXPECT_EQ(TypeRegistry::Find("Tests.Content.ContentSpinner"), spinner);
    EXPECT_EQ(TypeRegistry::Find("ContentSpinner"), spinner);
    // When the full name is unknown, the part after the last dot decides, so a type is still found
    // under a different prefix.
    EXPECT_EQ(TypeRegistry::Find("Some.Other.Namespace.ContentSpinner"), spinner);
    std::string why;
    EXPECT_EQ(TypeRegistry::Find("Spinnr", &why), nullptr);
    EXPECT_EQ(why, "unknown type 'Spinnr'");

    TypeRegistry::Register<TwinA, Component>("First.Twin");
    TypeRegistry::Register<TwinB, Component>("Second.Twin");
    // Both types end in Twin, so the short name no longer picks one. The lookup gives null and
    // names the candidates; the full names go on working.
    EXPECT_EQ(TypeRegistry::Find("Twin", &why), nullptr);
    EXPECT_EQ(why, "the type name 'Twin' is ambiguous (First.Twin, Second.Twin)");
    EXPECT_EQ(TypeRegistry::Find("Second.Twin"), TypeRegistry::Find<TwinB>());

    // A second name for a type; a name another type has is refused.
    TypeRegistry::Register<TwinA, Component>("TwinA");
    EXPECT_EQ(TypeRegistry::Find("TwinA"), TypeRegistry::Find<TwinA>());
    // The added name works for lookup only; name() stays the one given first.
    EXPECT_EQ(TypeRegistry::Find<TwinA>()->name(), "First.Twin");
    ScopedLogCapture log;
    TypeRegistry::Register<TwinB, Component>("TwinA");
    EXPECT_TRUE(log->Contains(LogType::Error, "the type name 'TwinA' is taken by another type"));
    // The refused registration must not take the name over: it still leads to TwinA.
    EXPECT_EQ(TypeRegistry::Find("TwinA"), TypeRegistry::Find<TwinA>());
}

TEST_F(ContentTest, ARestoredSnapshotForgetsTheTypesAndNamesRegisteredSinceIt) {
    const TypeInfo* spinner = TypeRegistry::Find<Spinner>();
    ASSERT_NE(spinner, nullptr);
    const auto snapshot = TypeRegistry::TakeSnapshot();
    // Spinner was registered before the snapshot, so this adds just a name to a known type,
    // whereas Passing below is a new type. Restore has to undo both kinds.
    TypeRegistry::Register<Spinner, Behaviour>("Tests.Content.SpinnerAlias");
    const TypeInfo& passing = TypeRegistry::Register<Passing, Component>("Tests.Content.Passing");
    TypeRegistry::Restore(snapshot);

    EXPECT_EQ(TypeRegistry::Find<Passing>(), nullptr);
    EXPECT_EQ(TypeRegistry::Find("Tests.Content.Passing"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("Passing"), nullptr) << "the short name goes with it";
    EXPECT_EQ(TypeRegistry::Find("SpinnerAlias"), nullptr) << "a kept type loses the names added since";
    EXPECT_EQ(TypeRegistry::Find<Spinner>(), spinner);
    EXPECT_EQ(TypeRegistry::Find("ContentSpinner"), spinner);
    // The snapshot's types member is a count, so this checks that as many types are left as there
    // were when it was taken.
    EXPECT_EQ(TypeRegistry::All().size(), snapshot.types);

    // Registered again under its name, the type comes back as it was, so
    // what was handed out of it before stays valid.
    const TypeInfo& again = TypeRegistry::Register<Passing, Component>("Tests.Content.Passing");
    // Compares addresses: the TypeInfo reference taken before the restore is still the one in use,
    // so holders of such pointers need not look them up again.
    EXPECT_EQ(&again, &passing);
    EXPECT_EQ(TypeRegistry::Find("Passing"), &passing);
}

TEST_F(ContentTest, TypesKnowTheirBasesAndInheritTheirFields) {
    EXPECT_TRUE(TypeRegistry::IsA("ContentFastSpinner", "ContentSpinner"));
    EXPECT_TRUE(TypeRegistry::IsA("ContentFastSpinner", "Behaviour"));
    EXPECT_TRUE(TypeRegistry::IsA("ContentMarker", "Component"));
    EXPECT_FALSE(TypeRegistry::IsA("ContentMarker", "Behaviour"));
    EXPECT_FALSE(TypeRegistry::IsA("ContentSpinner", "ContentFastSpinner"));
    EXPECT_TRUE(TypeRegistry::IsA("ContentSpinSettings", "DataAsset"));
    EXPECT_TRUE(TypeRegistry::Find<Spinner>()->IsComponent());
    EXPECT_TRUE(TypeRegistry::Find<SpinSettings>()->IsDataAsset());
    EXPECT_FALSE(TypeRegistry::Find<Behaviour>()->CanCreate());
    EXPECT_FALSE(TypeRegistry::Find<Transform>()->CanCreate());

    // The list runs from the base down: "enabled" from Behaviour, then the Spinner fields
    // beginning with m_Speed, and m_Boost of FastSpinner at the end.
    const auto& fields = TypeRegistry::Find<FastSpinner>()->fields();
    ASSERT_GE(fields.size(), 3u);
    EXPECT_EQ(fields.front()->name, "enabled") << "the base's fields come first";
    EXPECT_EQ(fields[1]->name, "m_Speed");
    EXPECT_EQ(fields.back()->name, "m_Boost");
    EXPECT_NE(TypeRegistry::Find<FastSpinner>()->FindField("m_Path"), nullptr);
    // Marker is a Component but not a Behaviour, so it does not even inherit "enabled".
    EXPECT_EQ(TypeRegistry::Find<Marker>()->fields().size(), 0u);

    GameObject* object = GameObject::Create("Probe");
    auto* fast = object->AddComponent<FastSpinner>();
    EXPECT_EQ(TypeRegistry::Of(*fast), TypeRegistry::Find<FastSpinner>()) << "by the object's own type";
    EXPECT_EQ(TypeRegistry::Of(*object->transform())->name(), "Transform");
}

TEST_F(ContentTest, AFieldNamedTwiceIsRefused) {
    struct Twice {
        int m_A = 0;
        int m_B = 0;
        static void DescribeFields(FieldTable<Twice>& f) {
            f.Field("m_A", &Twice::m_A);
            // The same name with another member: the table keeps the first entry and logs an
            // error, so its size stays 1.
            f.Field("m_A", &Twice::m_B);
        }
    };
    // A table of its own: the shared one is built once per process, so a
    // second run of this test would hear no error from it.
    ScopedLogCapture log;
    FieldTable<Twice> table;
    Twice::DescribeFields(table);
    EXPECT_EQ(table.entries().size(), 1u);
    EXPECT_TRUE(log->Contains(LogType::Error, "is declared twice"));
}

TEST_F(ContentTest, TextFieldsGoThroughTheirTwoFunctions) {
    struct Tagged {
        std::string m_Id = "NONE";
        static void DescribeFields(FieldTable<Tagged>& f) {
            // The first function turns the value into text for writing, the second turns text into
            // the value for reading and reports bad text by throwing.
            f.Text(
                "m_Id", &Tagged::m_Id, [](const std::string& id) { return id; },
                [](std::string_view text) {
                    if (text.empty()) throw std::invalid_argument("Specified cast is not valid.");
                    return std::string(text);
                });
        }
    };
    ReadContext reader("Doc");
    Tagged tagged;
    EXPECT_TRUE(FieldCodec<Tagged>::Read(nlohmann::json{{"m_Id", "AUTOPILOT"}}, tagged, reader));
    EXPECT_EQ(tagged.m_Id, "AUTOPILOT");
    ScopedLogCapture log;
    // The exception does not leave Read. It becomes an error built from the document's name, the
    // field, the text and the exception's message, and the member keeps the value of the earlier
    // read.
    FieldCodec<Tagged>::Read(nlohmann::json{{"m_Id", ""}}, tagged, reader);
    EXPECT_TRUE(log->Contains(LogType::Error, "Doc: m_Id: '' is not a valid value: Specified cast is not valid."));
    EXPECT_EQ(tagged.m_Id, "AUTOPILOT");
    WriteContext writer("Doc", {}, false);
    EXPECT_EQ(FieldCodec<Tagged>::Write(tagged, writer), (nlohmann::json{{"m_Id", "AUTOPILOT"}}));
}
