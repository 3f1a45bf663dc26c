/*
 * Checks the queues that rebuild canvas elements once per frame: the order of the phases, the
 * completion calls, marks made during a rebuild and elements destroyed while queued. Recording
 * elements write each Rebuild call into a journal shared through the fixture and count their
 * completions. The tests queue elements, run Frame and compare the journal, the counters and the
 * pending counts. A canvas has to exist first, because it is what brings the update into the
 * frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestUtil.h"

namespace {

using Engine::CanvasUpdate;
using Engine::CanvasUpdateRegistry;
using Engine::GameObject;
using Engine::RectTransform;

/// A canvas element that records its calls and can mark others dirty.
class RecordingElement final : public Engine::UIBehaviour, public Engine::ICanvasElement {
public:
    // Not owned; it points to the fixture's journal, and with null the element still rebuilds but
    // records nothing.
    std::vector<std::string>* journal = nullptr;
    std::vector<RecordingElement*> marksOnLayout;      // queued for layout when this one lays out
    RecordingElement* marksGraphicOnRender = nullptr;  // queued for graphics while graphics rebuild
    int layoutCompletes = 0;
    int graphicCompletes = 0;

    // Writes "name:phase" first and then queues the others, so the journal shows the call that
    // caused a mark before any call that follows from it. Layout marks are made in the Layout
    // phase and graphic marks in PreRender, which means that the queue being worked on is also the
    // one being added to.
    void Rebuild(CanvasUpdate executing) override {
        if (journal) journal->push_back(name() + ":" + Engine::EnumToString(executing));
        if (executing == CanvasUpdate::Layout)
            for (RecordingElement* other : marksOnLayout)
                CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(other);
        if (executing == CanvasUpdate::PreRender && marksGraphicOnRender)
            CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(marksGraphicOnRender);
    }
    void LayoutComplete() override { ++layoutCompletes; }
    void GraphicUpdateComplete() override { ++graphicCompletes; }
    Engine::Transform* ElementTransform() const override { return transform(); }
    // The interface asks for a non-const pointer from a const method, hence the cast.
    Engine::Object* ElementOwner() const override { return const_cast<RecordingElement*>(this); }
};

class CanvasUpdateTest : public UITesting::UITest {
protected:
    // Hands the new element the shared journal, so that the order between different elements can
    // be compared in one list.
    RecordingElement* Make(const std::string& name, Engine::Transform* parent = nullptr) {
        auto* element = GameObject::Create(name, parent)->AddComponent<RecordingElement>();
        element->journal = &journal;
        return element;
    }
    std::vector<std::string> journal;
};

TEST_F(CanvasUpdateTest, ElementsRebuildShallowestFirstAndHearOfCompletionOncePerPass) {
    MakeCanvas(640, 480);  // puts the canvas update into the frame
    RecordingElement* parent = Make("Parent");
    RecordingElement* child = Make("Child", parent->transform());
    // The child is queued before its parent on purpose: the journal must still show the parent
    // first, which proves that depth and not the order of registration decides.
    EXPECT_TRUE(CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(child));
    EXPECT_TRUE(CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(parent));
    // The refused second registration is what keeps the parent's entries and its completion count
    // at one for the pass.
    EXPECT_FALSE(CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(parent)) << "queued once";
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(child);
    Frame();
    // One phase runs over the whole queue before the next one begins. The parent has no PreRender
    // entry because only the child was queued for graphics.
    const std::vector<std::string> expected = {"Parent:Prelayout", "Child:Prelayout",    "Parent:Layout",
                                               "Child:Layout",     "Parent:PostLayout",  "Child:PostLayout",
                                               "Child:PreRender",  "Child:LatePreRender"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(parent->layoutCompletes, 1);
    EXPECT_EQ(child->layoutCompletes, 1);
    EXPECT_EQ(child->graphicCompletes, 1);
    Frame();
    EXPECT_EQ(child->layoutCompletes, 1) << "nothing queued, nothing told";
}

// A layout marked during the layout phase is taken up again in the same pass, up to a limit, while
// a graphic marked during the graphic phase is held over to the next frame. Without the limit the
// two elements below would keep the frame from ever ending.
TEST_F(CanvasUpdateTest, RebuildsThatMarkOthersFinishInTheSamePassOrTheNext) {
    MakeCanvas(640, 480);
    RecordingElement* a = Make("A");
    RecordingElement* b = Make("B");
    // A and B mark each other for ever: each round takes the other once.
    a->marksOnLayout = {b, a};
    b->marksOnLayout = {a, b};
    RecordingElement* painter = Make("Painter");
    painter->marksGraphicOnRender = painter;  // marks itself while graphics rebuild
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(a);
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(painter);
    Frame();
    EXPECT_GE(a->layoutCompletes, 2) << "marked during the pass: rebuilt again in the same pass";
    EXPECT_LE(a->layoutCompletes, 8) << "a bounded number of rounds";
    EXPECT_EQ(painter->graphicCompletes, 1);
    EXPECT_EQ(CanvasUpdateRegistry::PendingGraphicCount(), 1u) << "the graphic marked while graphics rebuild waits";
    // The marks have to go before the second frame, or the queues would fill up again and the
    // final counts of zero could not be reached.
    a->marksOnLayout.clear();
    b->marksOnLayout.clear();
    painter->marksGraphicOnRender = nullptr;
    Frame();
    EXPECT_EQ(painter->graphicCompletes, 2) << "rebuilt in the next frame";
    EXPECT_EQ(CanvasUpdateRegistry::PendingLayoutCount(), 0u);
    EXPECT_EQ(CanvasUpdateRegistry::PendingGraphicCount(), 0u);
}

// Destruction leaves entries behind in the queue, and the pass must step over them: both a plain
// element and a rebuilder whose rectangle is gone. The journal holds just the three layout phases
// of the element that survived.
TEST_F(CanvasUpdateTest, ADestroyedElementLeftInTheQueueIsSkipped) {
    MakeCanvas(640, 480);
    RecordingElement* doomed = Make("Doomed");
    RecordingElement* kept = Make("Kept");
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(doomed);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(kept);
    // A layout rebuilder whose rectangle goes as well.
    RectTransform* list = UITesting::AddRect(nullptr, "List");
    list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    Engine::LayoutRebuilder::MarkLayoutForRebuild(list);
    Engine::Object::DestroyImmediate(doomed->gameObject());
    Engine::Object::DestroyImmediate(list->gameObject());
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Kept:Prelayout", "Kept:Layout", "Kept:PostLayout"}));
    EXPECT_EQ(kept->layoutCompletes, 1);
}

TEST_F(CanvasUpdateTest, ALayoutIsToldOfCompletionOncePerRebuildEvenWhenMarkedOften) {
    MakeCanvas(640, 480);
    RectTransform* column = UITesting::AddRect(nullptr, "Column", {200.0f, 400.0f});
    column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    auto* listener = column->gameObject()->AddComponent<RecordingElement>();
    for (int i = 0; i < 3; ++i) {
        RectTransform* row = UITesting::AddRect(column->transform(), "Row");
        row->gameObject()->AddComponent<Engine::LayoutElement>()->setPreferredHeight(20.0f + static_cast<float>(i));
    }
    // Works off the rebuilds queued while the column was put together, so that the pending count
    // below starts from nothing.
    Frame();
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(listener);
    // Five marks for the same layout root share one rebuilder; together with the listener queued
    // above that makes 2 pending entries, not 6.
    for (int i = 0; i < 5; ++i) Engine::LayoutRebuilder::MarkLayoutForRebuild(column);
    EXPECT_EQ(CanvasUpdateRegistry::PendingLayoutCount(), 2u) << "one rebuilder per layout root, and the listener";
    Frame();
    // The listener sits on the column's own object, so it would also count extra completions if
    // the five marks led to more than one.
    EXPECT_EQ(listener->layoutCompletes, 1);
}

}  // namespace
