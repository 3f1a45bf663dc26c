// The scroll list's data: feeding from the hierarchy, the name sort, keyed
// lookup, inserting entries, highlighting and showing entries.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Tamsel::UI::Scrollers::ScrollData;
using Tamsel::UI::Scrollers::ScrollDataItem;

// Tests of the data list on a small hierarchy below `root`. A ScrollData initialises itself when
// it is added to an active object, so most tests create the entries first and add the list last;
// the others rebuild it or fill it by hand.
class ScrollDataTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so the engine is ready before the first object is created.
        EngineTest::SetUp();
        root = GameObject::Create("List");
    }

    /// An entry object under `parent` with a displayed object ("Shown") and
    /// a highlight object ("Glow") of its own.
    static ScrollDataItem* AddEntry(GameObject* parent, const std::string& name, const std::string& key) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* entry = go->AddComponent<ScrollDataItem>();
        entry->SetItemID(key);
        entry->ToBeDisplayed = GameObject::Create("Shown", go->transform());
        GameObject* glow = GameObject::Create("Glow", go->transform());
        // The highlight object starts switched off, so finding it active later proves that a
        // highlight was drawn.
        glow->SetActive(false);
        entry->SetHighlightItem(glow);
        return entry;
    }

    /// The keys of the list, in order ("-" for a missing entry).
    static std::vector<std::string> KeysOf(const ScrollData& data) {
        std::vector<std::string> keys;
        // A destroyed entry tests as false here, so its place is kept in the result instead of
        // being read.
        for (const auto& entry : data.ComponentList) keys.push_back(entry ? entry->ItemID() : "-");
        return keys;
    }

    /// A list object that is not awake yet, so its settings can be changed
    /// before its creation-time initialisation runs on activation.
    ScrollData* SleepingList() {
        root->SetActive(false);
        return root->AddComponent<ScrollData>();
    }

    GameObject* root = nullptr;
};

using Keys = std::vector<std::string>;

// "apple" before "Banana" shows that the sort ignores case: by character code the small letter
// would come last.
TEST_F(ScrollDataTest, CreationFeedsSortsByNameAndHidesEveryDisplayedObject) {
    ScrollDataItem* cherry = AddEntry(root, "Cherry", "c");
    AddEntry(root, "apple", "a");
    ScrollDataItem* banana = AddEntry(root, "Banana", "b");
    // The feed has to find inactive objects as well, so this entry must still appear.
    banana->gameObject()->SetActive(false);

    // The root is active, so the feed, the sort and the hiding have all run when AddComponent
    // returns.
    auto* data = root->AddComponent<ScrollData>();
    EXPECT_TRUE(data->IsInitialized());
    EXPECT_EQ(KeysOf(*data), (Keys{"a", "b", "c"})) << "dictionary order, inactive entries included";
    for (const auto& entry : data->ComponentList) EXPECT_FALSE(entry->ToBeDisplayed->activeSelf()) << entry->name();

    // The new entry comes after the initialisation; the unforced call leaves the list alone and
    // the forced one takes it in.
    AddEntry(root, "Date", "d");
    data->Initialization(false);
    EXPECT_EQ(KeysOf(*data), (Keys{"a", "b", "c"})) << "an initialised list is only rebuilt when forced";
    data->Initialization(true);
    EXPECT_EQ(KeysOf(*data), (Keys{"a", "b", "c", "d"}));
    EXPECT_EQ(data->ComponentList[2].get(), cherry);
}

// Sorted by name, as creation leaves it, the list would read alpha, beta, inner, self, zed. The
// expected order can therefore come only from the refresh.
TEST_F(ScrollDataTest, RefreshWalksTheWholeHierarchyInOrderWithoutSorting) {
    auto* self = root->AddComponent<ScrollDataItem>();
    self->SetItemID("self");
    ScrollDataItem* zed = AddEntry(root, "Zed", "zed");
    // An inactive entry with a child: both it and the entry below it must be found.
    zed->gameObject()->SetActive(false);
    AddEntry(zed->gameObject(), "Inner", "inner");
    GameObject* group = GameObject::Create("Group", root->transform());
    AddEntry(group, "Alpha", "alpha");
    AddEntry(root, "Beta", "beta");
    // This object is not below the root and must stay out.
    AddEntry(GameObject::Create("Elsewhere"), "Outside", "outside");

    auto* data = root->AddComponent<ScrollData>();
    data->RefreshComponentList();
    EXPECT_EQ(KeysOf(*data), (Keys{"self", "zed", "inner", "alpha", "beta"}))
        << "the object itself first, then depth first in sibling order";
}

// Each entry has its own key, so the keys reveal whether entries of the same name have changed
// places.
TEST_F(ScrollDataTest, TheNameSortKeepsHierarchyOrderAmongEqualNames) {
    // Enough entries that an unstable sort would reorder equal names.
    Keys cars;
    Keys buses;
    for (int i = 0; i < 40; ++i) {
        const std::string key = std::to_string(i);
        // The remainder is zero exactly when i is a multiple of 3, giving 14 buses and 26 cars
        // mixed through the hierarchy.
        const bool car = (i * 7) % 3 != 0;
        AddEntry(root, car ? "Car" : "Bus", key);
        (car ? cars : buses).push_back(key);
    }
    // "Bus" sorts before "Car", and within each name the keys keep their creation order.
    Keys expected = buses;
    expected.insert(expected.end(), cars.begin(), cars.end());

    auto* data = root->AddComponent<ScrollData>();
    EXPECT_EQ(KeysOf(*data), expected);
    data->Initialization(true);
    EXPECT_EQ(KeysOf(*data), expected) << "a repeated feed gives the same order";
}

// With the automatic feed off, the list keeps both the members and the order its owner gave it,
// and initialisation merely hides what is listed.
TEST_F(ScrollDataTest, ListsFilledByTheirOwnerAreKeptAndOnlyHidden) {
    ScrollData* data = SleepingList();
    data->AutoFeedComponentList = false;
    ScrollDataItem* b = AddEntry(root, "B", "b");
    ScrollDataItem* a = AddEntry(root, "A", "a");
    ScrollDataItem* notListed = AddEntry(root, "C", "c");
    // Deliberately neither name order nor complete, so a sort or a feed would show in the result.
    data->ComponentList = {b, a};

    // Activation runs the initialisation that was held back while the object slept.
    root->SetActive(true);
    EXPECT_TRUE(data->IsInitialized());
    EXPECT_EQ(KeysOf(*data), (Keys{"b", "a"}));
    EXPECT_FALSE(a->ToBeDisplayed->activeSelf());
    EXPECT_FALSE(b->ToBeDisplayed->activeSelf());
    // C is a child of the list object but not in the list, so its displayed object stays on.
    EXPECT_TRUE(notListed->ToBeDisplayed->activeSelf());

    ScrollData* sorted = GameObject::Create("Unsorted")->AddComponent<ScrollData>();
    sorted->ShouldSortComponentList = false;
    AddEntry(sorted->gameObject(), "Z", "z");
    AddEntry(sorted->gameObject(), "Y", "y");
    // The entries were added after the component, so its own initialisation found none and a
    // forced one is needed.
    sorted->Initialization(true);
    EXPECT_EQ(KeysOf(*sorted), (Keys{"z", "y"})) << "without the sort the hierarchy order stays";
}

// A lookup returns the first match in list order. Later entries keep their index when one before
// them is destroyed, so callers may hold on to indices.
TEST_F(ScrollDataTest, KeyedLookupFindsTheFirstEntryAndReportsMissingKeysQuietly) {
    ScrollDataItem* first = AddEntry(root, "A", "twin");
    AddEntry(root, "B", "twin");
    ScrollDataItem* gone = AddEntry(root, "C", "gone");
    ScrollDataItem* last = AddEntry(root, "D", "last");
    auto* data = root->AddComponent<ScrollData>();
    // Destroyed at once, without waiting for a frame, so the lookups below meet an empty place at
    // index 2.
    Engine::Object::DestroyImmediate(gone->gameObject());

    Engine::ScopedLogCapture log;
    EXPECT_EQ(data->GetIndex("twin"), 0);
    EXPECT_EQ(data->GetScrollDataItemItemByItemID("twin"), first);
    EXPECT_EQ(data->GetIndex("last"), 3) << "a destroyed entry keeps its place";
    EXPECT_EQ(data->GetScrollDataItemItemByItemID("last"), last);
    // The destroyed entry had this key, but an empty place matches nothing, and the search passes
    // over it without an error.
    EXPECT_EQ(data->GetIndex("gone"), -1);
    EXPECT_EQ(data->GetIndex("missing"), -1);
    EXPECT_EQ(data->GetScrollDataItemItemByItemID("missing"), nullptr);
    EXPECT_TRUE(log.log().Entries().empty());
}

// Every case starts from a, b, c. An entry already listed is moved, not duplicated.
TEST_F(ScrollDataTest, InsertBeforeAndAfterPlaceAndMoveEntries) {
    // Added before any entry exists, so its own feed finds nothing and the cases have full control
    // of the list.
    auto* data = root->AddComponent<ScrollData>();
    ScrollDataItem* a = AddEntry(root, "A", "a");
    ScrollDataItem* b = AddEntry(root, "B", "b");
    ScrollDataItem* c = AddEntry(root, "C", "c");
    ScrollDataItem* d = AddEntry(root, "D", "d");
    ScrollDataItem* unknown = AddEntry(GameObject::Create("Other"), "E", "e");

    struct Case {
        const char* what;
        bool before;
        ScrollDataItem* toInsert;
        ScrollDataItem* neighbour;
        Keys expected;
    };
    // Moving a before c shows why the neighbour's place must count after the removal: taking a out
    // leaves b, c with c at 1, giving b, a, c. The place 2 from before the removal would give b,
    // c, a.
    const Case cases[] = {
        {"before a neighbour", true, d, b, {"a", "d", "b", "c"}},
        {"before none appends", true, d, nullptr, {"a", "b", "c", "d"}},
        {"before an unknown neighbour appends", true, d, unknown, {"a", "b", "c", "d"}},
        {"before moves a listed entry back", true, c, a, {"c", "a", "b"}},
        {"before moves a listed entry on", true, a, c, {"b", "a", "c"}},
        {"before with nothing to insert", true, nullptr, a, {"a", "b", "c"}},
        {"after a neighbour", false, d, b, {"a", "b", "d", "c"}},
        {"after none puts first", false, d, nullptr, {"d", "a", "b", "c"}},
        {"after an unknown neighbour puts first", false, d, unknown, {"d", "a", "b", "c"}},
        {"after moves a listed entry on", false, a, c, {"b", "c", "a"}},
        {"after moves a listed entry back", false, c, a, {"a", "c", "b"}},
        {"after with nothing to insert", false, nullptr, a, {"a", "b", "c"}},
    };
    for (const Case& test : cases) {
        // Each case undoes the previous one, so their order does not matter.
        data->ComponentList = {a, b, c};
        if (test.before)
            data->InsertBefore(test.toInsert, test.neighbour);
        else
            data->InsertAfter(test.toInsert, test.neighbour);
        EXPECT_EQ(KeysOf(*data), test.expected) << test.what;
    }
}

// The list remembers one highlighted key and applies it to the entries being shown. The test also
// changes entries directly, to see when the list draws again and when it leaves them alone.
TEST_F(ScrollDataTest, HighlightingDrawsTheShownEntriesWithTheKey) {
    ScrollDataItem* a = AddEntry(root, "A", "a");
    ScrollDataItem* twin = AddEntry(root, "A2", "a");
    ScrollDataItem* b = AddEntry(root, "B", "b");
    ScrollDataItem* hidden = AddEntry(root, "C", "a");
    auto* data = root->AddComponent<ScrollData>();
    // The fourth entry has the same key but stays hidden.
    for (ScrollDataItem* shown : {a, twin, b}) data->SetComponentVisible(shown, true);
    // Highlighted directly although its key is another, so the call below has to switch it off as
    // well as switching the matches on.
    b->HighlightItem(true);

    data->HighlightItem("a");
    EXPECT_EQ(data->HighlightedItemId(), "a");
    EXPECT_TRUE(a->ItemIsHighlighted && twin->ItemIsHighlighted) << "every entry with the key";
    EXPECT_TRUE(a->GetHighlightItem()->activeSelf());
    EXPECT_FALSE(b->ItemIsHighlighted);
    EXPECT_FALSE(b->GetHighlightItem()->activeSelf());
    EXPECT_FALSE(hidden->ItemIsHighlighted) << "a hidden entry waits until it is shown";

    // Switched off behind the list's back: had the repeated key been applied again, this entry
    // would light up.
    a->HighlightItem(false);
    data->HighlightItem("a");
    EXPECT_FALSE(a->ItemIsHighlighted) << "the key already highlighted changes nothing";
    data->HighlightItem("");
    EXPECT_EQ(data->HighlightedItemId(), "a") << "an empty key changes nothing";

    // Clears the remembered key along with the highlights; a second call finds nothing to do and
    // is harmless.
    data->UnHighlightItem();
    EXPECT_EQ(data->HighlightedItemId(), "");
    EXPECT_FALSE(twin->ItemIsHighlighted);
    EXPECT_FALSE(twin->GetHighlightItem()->activeSelf());
    data->UnHighlightItem();
    EXPECT_EQ(data->HighlightedItemId(), "");

    // The same key works again now because the remembered one was cleared in between.
    data->HighlightItem("a");
    EXPECT_TRUE(a->ItemIsHighlighted && twin->ItemIsHighlighted) << "highlighting again re-applies";
}

// Showing an entry brings its highlight in line with the remembered key, in both directions: a
// match is lit and a leftover highlight is put out.
TEST_F(ScrollDataTest, ShowingAnEntryDrawsItsCurrentHighlightState) {
    ScrollDataItem* picked = AddEntry(root, "A", "picked");
    ScrollDataItem* other = AddEntry(root, "B", "other");
    ScrollDataItem* keyless = AddEntry(root, "C", "");
    auto* data = root->AddComponent<ScrollData>();
    // A leftover that the list knows nothing about until the entry is shown.
    other->HighlightItem(true);

    data->SetComponentVisible(keyless, true);
    EXPECT_FALSE(keyless->ItemIsHighlighted) << "no key is highlighted while none is set";

    data->HighlightItem("picked");
    // Setting the key does not touch hidden entries; the state is caught up when the entry is
    // shown on the next line.
    EXPECT_FALSE(picked->ItemIsHighlighted) << "hidden while the key was set";
    data->SetComponentVisible(picked, true);
    data->SetComponentVisible(other, true);
    EXPECT_TRUE(picked->ToBeDisplayed->activeSelf());
    EXPECT_TRUE(picked->ItemIsHighlighted);
    EXPECT_TRUE(picked->GetHighlightItem()->activeSelf());
    EXPECT_FALSE(other->ItemIsHighlighted);

    data->SetComponentVisible(picked, false);
    EXPECT_FALSE(picked->ToBeDisplayed->activeSelf());
    // Hiding switches off the displayed object but leaves the highlight flag as it was.
    EXPECT_TRUE(picked->ItemIsHighlighted) << "a hidden entry still carries its state";

    ScrollDataItem* bare = AddEntry(root, "D", "picked");
    // Its key matches the highlighted one, so the missing displayed object is the only reason for
    // it to stay dark.
    bare->ToBeDisplayed = nullptr;
    data->SetComponentVisible(bare, true);
    // A null entry is accepted and ignored.
    data->SetComponentVisible(nullptr, true);
    EXPECT_FALSE(bare->ItemIsHighlighted) << "an entry without a displayed object is left alone";
}

// The sign gives the order, without regard to case. A null or an object of another type also
// compares as 0, so 0 does not prove that two entries are equal.
TEST_F(ScrollDataTest, EntriesCompareByNameAndOnlyWithEntries) {
    ScrollDataItem* apple = AddEntry(root, "apple", "a");
    ScrollDataItem* banana = AddEntry(root, "Banana", "b");
    auto* notAnEntry = root->AddComponent<ScrollData>();

    Engine::ScopedLogCapture log;
    EXPECT_LT(apple->CompareTo(banana), 0);
    EXPECT_GT(banana->CompareTo(apple), 0);
    EXPECT_EQ(apple->CompareTo(apple), 0);
    EXPECT_EQ(apple->CompareTo(nullptr), 0);
    // Checked before the next comparison, because that one logs a warning while null does not.
    EXPECT_TRUE(log.log().Entries().empty());
    EXPECT_EQ(apple->CompareTo(notAnEntry), 0);
    EXPECT_TRUE(log.log().Contains(Engine::LogType::Warning, "CompareTo: Object is not an ScrollDataItem"));
}

TEST_F(ScrollDataTest, ATemplateListIsBuiltFromItsFieldsAndInitialisedOnCreation) {
    // The types have to be registered before the document is built, since it refers to them by
    // name.
    Tamsel::UI::Scrollers::RegisterScrollTypes();
    // Builds the document node of one entry. The reference to the displayed child is a path that
    // starts with the entry's own name, because it is resolved from the root of the document.
    const auto entry = [](const char* name, const char* key) {
        return nlohmann::json{{"name", name},
                              {"children", {{{"name", "Shown"}}}},
                              {"components",
                               {{{"type", "ScrollDataItem"},
                                 {"fields",
                                  {{"_itemID", key},
                                   {"ToBeDisplayed", {{"ref", std::string(name) + "/Shown"}}},
                                   {"Alignment", "RightOrTop"},
                                   {"ShowInTray", false}}}}}}};
    };
    // The list names Second before First, while the children come in the other order and the names
    // would sort that way too. Only the document's list can produce "two", "one".
    const nlohmann::json document = {{"name", "Tray"},
                                     {"components",
                                      {{{"type", "ScrollData"},
                                        {"fields",
                                         {{"AutoFeedComponentList", false},
                                          {"ComponentList",
                                           {{{"ref", "Second"}, {"component", "ScrollDataItem"}},
                                            {{"ref", "First"}, {"component", "ScrollDataItem"}}}}}}}}},
                                     {"children", {entry("First", "one"), entry("Second", "two")}}};
    std::vector<Engine::ContentIssue> issues;
    auto tray = Engine::Content::BuildTemplate(document, "Tray", &issues);
    ASSERT_TRUE(tray);
    // Unknown types, fields or references would be reported here, which is easier to trace than a
    // wrong value further down.
    EXPECT_TRUE(issues.empty());

    // The checks run on a copy, not on the template: creating the copy is what initialises the
    // list.
    GameObject* copy = Engine::Instantiate(tray.get());
    auto* data = copy->GetComponent<ScrollData>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->IsInitialized());
    EXPECT_EQ(KeysOf(*data), (Keys{"two", "one"})) << "the document's order, not the names'";
    ScrollDataItem* second = data->ComponentList[0].get();
    // Had the references kept pointing into the template, the parent would be the template's
    // transform instead of the copy's.
    EXPECT_EQ(second->gameObject()->transform()->parent(), copy->transform()) << "references point into the copy";
    // The enum value was written as text in the document, so this also covers its conversion by
    // name.
    EXPECT_EQ(second->Alignment, Tamsel::UI::Scrollers::ScrollDataItemAlignment::RightOrTop);
    EXPECT_FALSE(second->ShowInTray);
    EXPECT_FALSE(second->ToBeDisplayed->activeSelf()) << "the displayed objects start hidden";
}

}  // namespace
