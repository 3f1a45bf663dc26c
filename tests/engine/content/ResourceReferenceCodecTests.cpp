// The one reading of resource references that the asset fields share: null,
// {"resource": path} and, where a kind allows it, the path alone or an inline
// document; the wrong values, the paths that load nothing and the resources
// of another kind, each with its report.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/content/ResourceReferenceCodec.h"

using namespace Engine;

namespace {

// The virtual destructor makes the type polymorphic, so a loaded Gadget can be told at run time
// from a Widget.
struct Gadget {
    virtual ~Gadget() = default;
    std::string from;
};
// The type the tested field holds. The loader returns the base, so a plain Gadget is how a
// resource of another kind comes about.
struct Widget : Gadget {};

// "Widgets/..." loads a widget, "Gadgets/..." a gadget that is no widget, anything else nothing.
std::shared_ptr<Gadget> LoadGadget(std::string_view path) {
    std::shared_ptr<Gadget> made;
    if (path.starts_with("Widgets/")) made = std::make_shared<Widget>();
    if (path.starts_with("Gadgets/")) made = std::make_shared<Gadget>();
    // Keeps the path in the object, so a test can tell which resource ended up in the field.
    if (made) made->from = std::string(path);
    return made;
}

// The "inline " prefix tells a gadget built from the document itself from one loaded by path.
std::shared_ptr<Gadget> ReadInlineGadget(const nlohmann::json& document, ReadContext&) {
    auto made = std::make_shared<Widget>();
    made->from = "inline " + document.value("name", std::string());
    return made;
}

struct Read {
    bool ok = false;
    // Empty if the field ended up null, "before" if the read left it alone, otherwise the path or
    // inline name of the new object.
    std::optional<std::string> from;  // what the field holds after the read
    std::vector<ContentIssue> issues;
};

// Runs one read on a field that already holds a widget marked "before". Without that starting
// value, a read that clears the field would look the same as one that never touches it.
Read ReadWidget(const nlohmann::json& json, const ResourceReferenceKind<Gadget>& kind) {
    Read read;
    // Keeps the expected reports out of the test's own log; the assertions use the issues gathered
    // by the context instead.
    ScopedLogCapture log;  // reports are logged too
    ReadContext context("Tests/Document", &read.issues);
    auto out = std::make_shared<Widget>();
    out->from = "before";
    std::shared_ptr<Widget> field = out;
    read.ok = ResourceReferenceCodec<Widget>::Read(json, field, context, kind);
    if (field) read.from = field->from;
    return read;
}

}  // namespace

TEST(ResourceReferenceCodec, ReadsEachFormItsKindAllowsAndReportsTheRest) {
    // Leaves the forms at their defaults, which accept a bare path and other keys beside
    // "resource", as the cases below show.
    const ResourceReferenceKind<Gadget> paths{.expected = "a widget path ({\"resource\": path}) or null",
                                              .missing = "no widget at ",
                                              .load = &LoadGadget,
                                              .ofAnotherKind = "the widget at "};
    // Accepts only an object with the single key "resource". With readsWhenMissing a path that
    // loads nothing still counts as a successful read of null, but the issue is reported all the
    // same.
    const ResourceReferenceKind<Gadget> objectsOnly{.expected = "a widget reference or null",
                                                    .missing = "no widget ",
                                                    .load = &LoadGadget,
                                                    .forms = {.path = false, .otherKeys = false},
                                                    .readsWhenMissing = true};
    // An object with a "resource" key is still read as a path here; one without it goes to the
    // inline reader.
    const ResourceReferenceKind<Gadget> inlined{.expected = "a widget path, an inline widget or null",
                                                .missing = "no widget at ",
                                                .load = &LoadGadget,
                                                .forms = {.inlineDocument = true},
                                                .readInline = &ReadInlineGadget};
    struct Case {
        const char* name;
        // A reference, so the kinds above must outlive the table.
        const ResourceReferenceKind<Gadget>& kind;
        // A braced list of pairs that start with a string becomes a JSON object, so {{"resource",
        // 5}} stands for {"resource": 5}.
        nlohmann::json json;
        bool ok;
        std::optional<std::string> from;  // nullopt: the field reads null
        std::optional<eContentIssue> issue;
        std::string message;
    };
    const std::string wrong = "expected a widget path ({\"resource\": path}) or null, found ";
    // Two sorts of failure leave different traces. JSON of the wrong shape is refused before any
    // load, so the field keeps "before". A well-formed path that loads nothing, or the wrong kind,
    // sets the field to null.
    const Case cases[] = {
        {"null", paths, nullptr, true, std::nullopt, std::nullopt, ""},
        {"the object form", paths, {{"resource", "Widgets/A"}}, true, "Widgets/A", std::nullopt, ""},
        {"the path alone", paths, "Widgets/B", true, "Widgets/B", std::nullopt, ""},
        {"other keys beside the path",
         paths,
         {{"resource", "Widgets/C"}, {"rect", 1}},
         true,
         "Widgets/C",
         std::nullopt,
         ""},
        {"a path that is no string",
         paths,
         {{"resource", 5}},
         false,
         "before",
         eContentIssue::WrongValue,
         wrong + "an object"},
        {"an object without a path",
         paths,
         {{"name", "W"}},
         false,
         "before",
         eContentIssue::WrongValue,
         wrong + "an object"},
        {"a number", paths, 12, false, "before", eContentIssue::WrongValue, wrong + "a number (12)"},
        {"a path that loads nothing", paths, "Missing/D", false, std::nullopt, eContentIssue::DanglingReference,
         "no widget at 'Missing/D'"},
        {"a resource of another kind", paths, "Gadgets/E", false, std::nullopt, eContentIssue::WrongValue,
         "the widget at 'Gadgets/E' is of another kind"},
        {"no path alone where only objects are", objectsOnly, "Widgets/F", false, "before", eContentIssue::WrongValue,
         "expected a widget reference or null, found a string (\"Widgets/F\")"},
        {"no other keys where the key is alone",
         objectsOnly,
         {{"resource", "Widgets/G"}, {"rect", 1}},
         false,
         "before",
         eContentIssue::WrongValue,
         "expected a widget reference or null, found an object"},
        {"a missing one read as null",
         objectsOnly,
         {{"resource", "Missing/H"}},
         true,
         std::nullopt,
         eContentIssue::DanglingReference,
         "no widget 'Missing/H'"},
        {"an inline document", inlined, {{"name", "I"}}, true, "inline I", std::nullopt, ""},
        {"a path beside inline documents", inlined, {{"resource", "Widgets/J"}}, true, "Widgets/J", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = ReadWidget(c.json, c.kind);
        EXPECT_EQ(read.ok, c.ok);
        EXPECT_EQ(read.from, c.from);
        if (!c.issue) {
            // Calling front() is fine in this message, because it is evaluated only on failure,
            // when the list has an entry.
            EXPECT_TRUE(read.issues.empty()) << read.issues.front().ToString();
            continue;
        }
        // Exactly one report is expected for each fault. The assertion must stop the test, since
        // the next lines index the first issue.
        ASSERT_EQ(read.issues.size(), 1u);
        EXPECT_EQ(read.issues[0].kind, *c.issue);
        EXPECT_EQ(read.issues[0].message, c.message);
    }
}
