// The UI service and the elements that show and hide through transitions:
// look-ups ignoring case, a taken reservation id, groups shown and hidden
// once each, and an element asked to show before it was created.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Exceptions.h"
#include "framework/meta/ui/canvas/TUITouchBlocker.h"
#include "framework/meta/ui/elements/UIElementBehaviour.h"
#include "framework/meta/ui/services/UIService.h"
#include "framework/meta/ui/transitions/ScaleTransitionAsset.h"
#include "tests/framework/meta/ui/TUITestSupport.h"

namespace {

using Tamsel::UI::IScreenSpaceReservation;
using Tamsel::UI::IUIElement;
using Tamsel::UI::UIElementBehaviour;
using Tamsel::UI::UIService;

// An element that only counts how often it is shown and hidden. The tests own these objects and
// give the service plain pointers to them.
class CountingElement : public IUIElement {
public:
    explicit CountingElement(std::string id) : m_Id(std::move(id)) {}
    std::string ID() const override { return m_Id; }
    void Show() override { ++shown; }
    void Hide() override { ++hidden; }
    int shown = 0, hidden = 0;

private:
    std::string m_Id;
};

// Every reservation has the same area, so in these tests only the id and the address tell two of
// them apart.
class Reservation : public IScreenSpaceReservation {
public:
    explicit Reservation(std::string id) : m_Id(std::move(id)) {}
    Engine::Rect Area() override { return {0, 0, 10, 10}; }
    std::string ID() const override { return m_Id; }

private:
    std::string m_Id;
};

class UIServiceTest : public TUITesting::TUITest {};

TEST_F(UIServiceTest, ElementsAreFoundIgnoringCaseAndShownOrHiddenInGroups) {
    UIService service;
    // The ids of badge and other differ only in case, so for a look-up they are the same.
    CountingElement banner("PromoBanner"), badge("Badge"), other("badge");
    service.Add(&banner);
    service.Add(&badge);
    service.Add(&other);
    service.Add(&badge);  // twice
    EXPECT_EQ(service.Get("promobanner"), &banner);
    EXPECT_EQ(service.Get("BADGE"), &badge) << "the first registered match";
    EXPECT_EQ(service.Get("Nobody"), nullptr);

    // The list now holds banner, badge, other and badge again.
    service.HideAllExcept({&banner});
    EXPECT_EQ(banner.hidden, 0);
    EXPECT_EQ(badge.hidden, 1) << "an element registered twice is hidden once";
    EXPECT_EQ(other.hidden, 1);
    service.ShowAll();
    // Unlike hiding, showing goes by registration: badge is in the list twice and is shown twice.
    EXPECT_EQ(badge.shown, 2);
    // Takes out only the first of the two registrations, so badge remains as the last entry.
    service.Remove(&badge);
    EXPECT_EQ(service.GetAllRegisteredElements(), (std::vector<IUIElement*>{&banner, &other, &badge}));
    service.Dispose();
    EXPECT_TRUE(service.GetAllRegisteredElements().empty());
    // The cast picks the overload, since a bare nullptr would fit elements and reservations alike.
    EXPECT_THROW(service.Add(static_cast<IUIElement*>(nullptr)), Tamsel::ArgumentNullException);
    EXPECT_THROW(service.Show(static_cast<IUIElement*>(nullptr)), Tamsel::ArgumentNullException);
}

TEST_F(UIServiceTest, AReservationIdIsTakenOnceIgnoringCase) {
    UIService service;
    Reservation first("SafeArea"), clash("SAFEAREA"), later("Banner");
    service.Add(&first);
    // The refused reservation must not replace the first one or be added beside it, which the next
    // check confirms.
    EXPECT_THROW(service.Add(&clash), Tamsel::ArgumentException);
    EXPECT_EQ(service.GetScreenSpaceReservations(), (std::vector<IScreenSpaceReservation*>{&first}));
    EXPECT_FALSE(service.RefreshOccupiedSpace(&later)) << "an id that is not there is not stored";
    // The id matches that of first, so clash takes its place in the list and true is returned.
    EXPECT_TRUE(service.RefreshOccupiedSpace(&clash));
    service.Add(&later);
    EXPECT_EQ(service.GetScreenSpaceReservations(), (std::vector<IScreenSpaceReservation*>{&clash, &later}));
    // The stored object is clash by now. Passing first still removes it, because the ids match
    // when case is ignored.
    service.Remove(&first);  // by its id
    EXPECT_EQ(service.GetScreenSpaceReservations(), (std::vector<IScreenSpaceReservation*>{&later}));
    EXPECT_THROW(service.Add(static_cast<IScreenSpaceReservation*>(nullptr)), Tamsel::ArgumentNullException);
}

class ElementTest : public TUITesting::TUITest {
protected:
    // Makes a template that scales evenly on all axes in 0.1 s, or 6 frames; the tests wait 20.
    std::shared_ptr<Tamsel::UI::ScaleTransitionAsset> ScaleTo(float scale) {
        auto transition = Engine::DataAsset::CreateInstance<Tamsel::UI::ScaleTransitionAsset>();
        transition->SetDuration(0.1f);
        transition->SetTarget({scale, scale, scale});
        return transition;
    }
};

TEST_F(ElementTest, AShowAskedBeforeCreationRunsOnceTheCopiesExist) {
    Engine::GameObject* go = Engine::GameObject::Create("Popup");
    // While the object is inactive the component is not created, so it has no copies of its
    // transitions yet.
    go->SetActive(false);
    auto* element = go->AddComponent<UIElementBehaviour>();
    // Kept in a variable so that the template can be compared with the element's copy later.
    auto show = ScaleTo(2.0f);
    element->SetTransitions(show, ScaleTo(0.0f));
    int shown = 0, hidden = 0;
    element->Shown.Add(Tamsel::Delegate<void(Tamsel::UI::IShowable*)>(&shown, [&](auto*) { ++shown; }));
    element->Hidden.Add(Tamsel::Delegate<void(Tamsel::UI::IHideable*)>(&hidden, [&](auto*) { ++hidden; }));
    element->Show();  // before the component is created
    // Activation creates the copies and then carries out the remembered request, without a second
    // call to Show.
    go->SetActive(true);
    ASSERT_NE(element->ShowTransitionInstance(), nullptr);
    EXPECT_NE(element->ShowTransitionInstance(), show) << "the element animates its own copy";
    // The template has no subject even after the copy was started, so other elements can use it
    // too.
    EXPECT_EQ(show->Subject(), nullptr);
    Frames(20);
    EXPECT_EQ(go->transform()->localScale(), Engine::Vector3(2, 2, 2));
    EXPECT_EQ(shown, 1);

    element->Hide();
    Frames(20);
    EXPECT_EQ(go->transform()->localScale(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(hidden, 1);

    // Disabled, it no longer reports.
    element->setEnabled(false);
    // The count stays at the 1 from the first show, although the same request raised it while the
    // element was enabled.
    element->Show();
    Frames(20);
    EXPECT_EQ(shown, 1);
}

TEST_F(ElementTest, AnElementWithoutTemplatesOnlyRemembersTheRequest) {
    Engine::GameObject* go = Engine::GameObject::Create("Bare");
    // The object is active, so the component is created at once. What keeps it from reporting is
    // the lack of transitions, not a missing creation.
    auto* element = go->AddComponent<UIElementBehaviour>();
    int shown = 0;
    element->Shown.Add(Tamsel::Delegate<void(Tamsel::UI::IShowable*)>(&shown, [&](auto*) { ++shown; }));
    element->Show();
    element->Hide();
    Frames(10);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(element->ShowTransitionInstance(), nullptr);
}

TEST_F(ElementTest, TheTouchBlockerTakesTheSizeOfItsRectangle) {
    Engine::GameObject* go = Engine::GameObject::Create("Blocker");
    go->SetActive(false);
    // The rectangle has no parent, so sizeDelta is its full size.
    go->AddComponent<Engine::RectTransform>()->sizeDelta = {300, 80};
    auto* collider = go->AddComponent<Engine::BoxCollider>();
    // Starts at a size that differs from the expected one on all three axes, so the check shows
    // that the depth is set to 0 as well.
    collider->setSize({1, 1, 1});
    go->AddComponent<Tamsel::UI::TUITouchBlocker>();
    // The blocker sizes the collider once it becomes active, so the rectangle and the collider
    // have to be in place before this.
    go->SetActive(true);
    EXPECT_EQ(collider->size(), Engine::Vector3(300, 80, 0));
}

}  // namespace
