/*
 * Feeds faulty content documents to the loader and checks that each fault is logged with its place
 * while whatever can still load does load. The parameterised test takes one table row at a time,
 * splices its faulty field into a fixed template, loads it, and then runs the content checker on
 * the same resource to compare the kind of issue. The plain test covers faults outside component
 * fields: syntax, the root's shape, object keys, component types, and the limits on size and
 * nesting. Both write to one resource path, so the plain test unloads everything before each of
 * its cases.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/JsonBounds.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "tests/engine/content/ContentTestTypes.h"

using namespace Engine;
using namespace ContentTesting;

namespace {

// Some rows give only the leading part of the message, such as "the number 4000000000 is outside",
// so the lookup in the log has to accept a part of an entry.
struct BadDocument {
    // Becomes the test's name once its spaces are replaced, so it must be unique in the table and
    // hold only letters, digits and spaces. The test also compares it by text to single out one
    // row, so renaming that row means changing the comparison too.
    const char* name;
    // Goes in right after "m_Turns": 7 and a comma, so it must hold at least one member. An empty
    // text would leave a trailing comma and turn the case into a syntax error.
    const char* spinnerFields;    // the fields of the car's spinner (a JSON object's inside)
    const char* expectedMessage;  // "document: place: problem" as logged
    // Compared with the first issue of the checker's report, not with anything the loader returns.
    eContentIssue kind;
};

// Every case also sets m_Turns and has a Marker after the spinner, so that
// what can be loaded is seen to be loaded.
const BadDocument kBadDocuments[] = {
    {"wrong value type", R"("m_Speed": "fast")",
     R"(Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Speed: expected a number, found a string ("fast"))",
     eContentIssue::WrongValue},
    {"unknown field", R"("m_Sped": 2)",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Sped: Tests.Content.ContentSpinner has no such field",
     eContentIssue::UnknownField},
    {"dangling reference", R"("m_Target": {"ref": "Body/Nowhere", "component": "Transform"})",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Target: no object 'Body/Nowhere' in the document",
     eContentIssue::DanglingReference},
    {"missing component", R"("m_Partner": {"ref": ""})",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Partner: the object '' has no "
     "Tests.Content.ContentSpinner",
     eContentIssue::DanglingReference},
    {"missing template", R"("m_Other": {"resource": "Templates/Nope"})",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Other: no template 'Templates/Nope'",
     eContentIssue::DanglingReference},
    {"unknown enum name", R"("m_Mode": "Twirl")",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Mode: 'Twirl' is not a value of "
     "ContentTesting::eSpinMode (Idle, Spin, Wobble)",
     eContentIssue::WrongValue},
    {"number out of range", R"("m_Turns": 4000000000)",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Turns: the number 4000000000 is outside",
     eContentIssue::WrongValue},
    {"bad list element", R"("m_Items": [{"ref": "Body"}, 5])",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Items[1]: expected a reference",
     eContentIssue::WrongValue},
    {"bad record field", R"("m_Path": [{"m_Wait": "long"}])",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Path[0].m_Wait: expected a number",
     eContentIssue::WrongValue},
    {"bad text value", R"("m_State": "lower")",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_State: 'lower' is not a valid",
     eContentIssue::WrongValue},
    {"short vector", R"("m_Axis": [1, 2])",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Axis: expected [x, y, z], found a list",
     eContentIssue::WrongValue},
    {"reference to the wrong type", R"("m_Target": {"ref": "Body", "component": "ContentMarker"})",
     "Templates/Bad: Car/Body: Tests.Content.ContentSpinner.m_Target: the ContentMarker of 'Body' is not Transform",
     eContentIssue::WrongValue},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one ContentTest already has.
class ContentBadDocumentTest : public ContentTest, public ::testing::WithParamInterface<BadDocument> {};

}  // namespace

TEST_P(ContentBadDocumentTest, IsReportedWithItsPlaceAndTheRestLoads) {
    const BadDocument& bad = GetParam();
    // For the first row the fields object becomes {"m_Turns": 7, "m_Speed": "fast"}: one good
    // value before the bad one, and a whole component after it.
    WriteResource("Templates/Bad", std::string(R"({"name": "Car", "children": [{"name": "Body", "components": [
        {"type": "Tests.Content.ContentSpinner", "fields": {"m_Turns": 7, )") +
                                       bad.spinnerFields + R"(}}, {"type": "ContentMarker"}]}]})");
    std::vector<ContentIssue> issues;
    // Must exist before the load, since the messages are logged while LoadTemplate runs.
    ScopedLogCapture log;
    GameObject* car = Content::LoadTemplate("Templates/Bad");
    // The streamed lambda runs only if the expectation fails. It then joins all captured messages,
    // so a changed wording can be read straight from the test output.
    EXPECT_TRUE(log->Contains(LogType::Error, bad.expectedMessage)) << "logged:\n"
                                                                    << [&] {
                                                                           std::string all;
                                                                           for (auto& e : log->Entries())
                                                                               all += e.message + "\n";
                                                                           return all;
                                                                       }();
    // Stops the test here on null, because the lines below go through the pointer.
    ASSERT_NE(car, nullptr);
    GameObject* body = car->transform()->Find("Body")->gameObject();
    auto* spinner = body->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    // The row left out names m_Turns a second time in the same object, 4000000000 after 7, so the
    // 7 can't be counted on there.
    if (std::string(bad.name) != "number out of range") {
        EXPECT_EQ(spinner->m_Turns, 7);
    }
    // Holds for the whole table: one row gives m_Speed a text, which is refused, and the others
    // never name that field ("m_Sped" is a different key).
    EXPECT_FLOAT_EQ(spinner->m_Speed, 1.0f) << "a bad value leaves the default";
    // The marker is listed after the spinner, so finding it shows that a fault in one component
    // doesn't end the reading of the list.
    EXPECT_NE(body->GetComponent<Marker>(), nullptr);

    // The checker reads the same resource on its own and must come to the same verdict as the
    // loader. Only the first issue is compared, so further ones would pass unnoticed.
    auto report = ContentCheck::CheckDocument("Templates/Bad");
    ASSERT_FALSE(report.issues.empty());
    EXPECT_EQ(report.issues.front().kind, bad.kind);
    EXPECT_EQ(report.issues.front().document, "Templates/Bad");
}

// GoogleTest takes only letters, digits and underscores in a parameter name, so "wrong value type"
// becomes "wrong_value_type".
INSTANTIATE_TEST_SUITE_P(Content, ContentBadDocumentTest, ::testing::ValuesIn(kBadDocuments), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

// Problems outside the fields: the document itself, its objects, its components.
TEST_F(ContentTest, BrokenDocumentsAreReportedAndNeverCrash) {
    // A chain of objects, each the only child of the one before.
    const auto nested = [](int depth) {
        // Each link opens an object and a list, so a depth of n nests 2n + 1 levels: 200 gives
        // 401, under the limit of 512, and 30000 gives 60001. The text is built in loops, so the
        // helper itself doesn't recurse.
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"name": "Link", "children": [)";
        text += R"({"name": "End"})";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text;
    };
    struct Case {
        std::string text;
        const char* expected;
        bool loads;  // a template still comes out
    };
    // A case loads if a root object can still be read; bad syntax, a root that isn't an object and
    // a refused document give null. In the first case the stray brace is the 18th character of the
    // second line. In the last, 15 bytes of JSON and 16777216 spaces make 16777231, so padding
    // counts towards the size too.
    const Case cases[] = {
        {"{\"name\": \"Car\",\n  \"components\": [}", "Templates/Bad: line 2, column 18: JSON syntax error", false},
        {"", "Templates/Bad: line 1, column 1: JSON syntax error", false},
        {"[1, 2]", "Templates/Bad: expected a template (an object entry), found a list", false},
        {R"({"name": "Car", "components": [{"type": "Nope"}, {"type": "ContentMarker"}]})",
         "Templates/Bad: Car: components[0]: unknown type 'Nope'; the component was left out", true},
        {R"({"name": "Car", "components": [{"type": "Transform"}]})",
         "Templates/Bad: Car: components[0]: the transform is set by the object's \"transform\" key", true},
        {R"({"name": "Car", "components": [{"type": "Behaviour"}]})",
         "Templates/Bad: Car: components[0]: 'Behaviour' cannot be added", true},
        {R"({"name": "Car", "components": [{"type": "ContentSpinSettings"}]})",
         "Templates/Bad: Car: components[0]: 'ContentSpinSettings' is not a component type", true},
        {R"({"name": "Car", "components": [{"type": "ContentMarker", "speed": 2}]})",
         "Templates/Bad: Car: components[0].speed: a component entry has only", true},
        {R"({"name": "Car", "colour": "red"})", "Templates/Bad: Car.colour: an object entry has no such key", true},
        {R"({"name": "Car", "layer": 40})", "Templates/Bad: Car.layer: expected a layer number from 0 to 31", true},
        {R"({"name": "Car", "active": "yes"})", "Templates/Bad: Car.active: expected true or false", true},
        {R"({"name": "Car", "transform": {"localPosition": [1, 2, "x"]}})",
         "Templates/Bad: Car: Transform.localPosition[2]: expected a number", true},
        {R"({"name": "Car", "transform": {"position": [1, 2, 3]}})",
         "Templates/Bad: Car: Transform.position: Transform has no such field", true},
        {R"({"name": "Car", "children": {"name": "Wheel"}})", "Templates/Bad: Car.children: expected a list", true},
        {R"({"name": "Car", "children": [{"template": "Templates/Nope"}]})",
         "Templates/Bad: Car/Nope.template: no template 'Templates/Nope'", true},
        {nested(30000), "Templates/Bad: the document is refused unread: it nests deeper than 512 levels", false},
        {std::string(60000, '[') + std::string(60000, ']'),
         "Templates/Bad: the document is refused unread: it nests deeper than 512 levels", false},
        {R"({"name": "Car"})" + std::string(Engine::JsonBounds::MAX_BYTES, ' '),
         "Templates/Bad: the document is refused unread: it is 16777231 bytes, more than the 16777216 allowed", false},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters because some texts run to thousands of brackets or millions of
        // spaces.
        SCOPED_TRACE(c.text.substr(0, 80));
        // Every case reuses one path, and a loaded template is kept per path. Without this, a
        // later case could get the template of an earlier one.
        Content::UnloadAll();
        WriteResource("Templates/Bad", c.text);
        // A new capture for each case, so that a message from an earlier one can't satisfy this
        // one.
        ScopedLogCapture log;
        GameObject* loaded = Content::LoadTemplate("Templates/Bad");
        EXPECT_TRUE(log->Contains(LogType::Error, c.expected));
        EXPECT_EQ(loaded != nullptr, c.loads);
        if (!log->Contains(LogType::Error, c.expected))
            for (auto& e : log->Entries()) ADD_FAILURE() << "logged: " << e.message;
    }
    Content::UnloadAll();
    // The counterpart of the refused chains: 401 levels must still load, which guards against a
    // limit set too low.
    WriteResource("Templates/Bad", nested(200));
    EXPECT_NE(Content::LoadTemplate("Templates/Bad"), nullptr) << "deep, but within the bound";
}
