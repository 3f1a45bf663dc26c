// The styled view: its style from "STYLE" (a path, a style object, or
// anything else counting as empty) with the app-wide and built-in
// fall-backs, every stylable below it styled (inactive ones too), the
// canvas parameters, the typed parameter reads, and touch and input
// following the view's focus.
#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/meta/ui/canvas/TUICanvas.h"
#include "framework/meta/ui/input/TUIEventSystem.h"
#include "framework/meta/ui/styles/TUIStyle.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"
#include "framework/meta/ui/views/NativeListener.h"
#include "framework/meta/ui/views/TUIView.h"
#include "tests/framework/meta/ui/TUITestSupport.h"

namespace {

using Engine::Color32;
using Tamsel::Flow::ParameterDictionary;
using Tamsel::UI::TUICanvas;
using Tamsel::UI::TUIStyleResource;
using Tamsel::UI::TUIView;
using Keys = Tamsel::UI::TUIView::FlowParameterKeys;

/// A view with its own camera, a canvas with a canvas group, an event
/// system and two primary-coloured images, the second inactive.
nlohmann::json ViewDocument(bool withCanvas) {
    // Makes one image node with a styler that targets the image on the same node. The reference
    // path starts below the document's root, as in "Canvas/Button". The authored grey of 0.1
    // differs from the styles' colours, so an unstyled image can be recognised.
    auto image = [](const char* name, bool active) {
        const std::string path = std::string("Canvas/") + name;
        return nlohmann::json{
            {"name", name},
            {"active", active},
            {"components",
             {{{"type", "Image"}, {"fields", {{"color", {0.1, 0.1, 0.1, 1}}}}},
              {{"type", "Tamsel.UI.GraphicColorStyler"},
               {"fields", {{"_target", {{"ref", path}, {"component", "Image"}}}, {"_colorType", "Primary"}}}}}}};
    };
    // The node and its images exist in both variants; withCanvas adds only the components. Paths
    // such as "Canvas/Button" therefore stay the same.
    nlohmann::json canvas = {{"name", "Canvas"}, {"children", {image("Button", true), image("Later", false)}}};
    if (withCanvas)
        canvas["components"] = {{{"type", "Canvas"}},
                                {{"type", "CanvasGroup"}},
                                {{"type", "Tamsel.UI.TUICanvas"},
                                 {"fields", {{"_renderCamera", {{"ref", "ViewCamera"}, {"component", "Camera"}}}}}}};
    nlohmann::json fields = {{"_eventSystem", {{"ref", "Events"}, {"component", "Tamsel.UI.TUIEventSystem"}}}};
    // Without a canvas the field is left out entirely, so the view has no reference to resolve.
    if (withCanvas) fields["_canvas"] = {{"ref", "Canvas"}, {"component", "Tamsel.UI.TUICanvas"}};
    return {{"name", "StyledView"},
            {"components", {{{"type", "Tamsel.UI.TUIView"}, {"fields", fields}}}},
            {"children",
             {{{"name", "ViewCamera"}, {"components", {{{"type", "Camera"}}}}},
              canvas,
              {{"name", "Events"}, {"components", {{{"type", "Tamsel.UI.TUIEventSystem"}}}}}}}};
}

class TUIViewTest : public TUITesting::TUITest {
protected:
    // Gives the view on a fresh clone, or null when the clone or its view is missing. A second
    // call replaces the stored template, while views made earlier stay in the scene.
    TUIView* MakeView(bool withCanvas = true) {
        m_Template = Engine::Content::BuildTemplate(ViewDocument(withCanvas), "StyledView");
        EXPECT_NE(m_Template, nullptr);
        Engine::GameObject* root = Engine::Instantiate(m_Template.get());
        return root != nullptr ? root->GetComponent<TUIView>() : nullptr;
    }
    // Reads the colour at a path below the view and also reaches inactive nodes. A path that finds
    // nothing gives a default Color32 instead of following a null pointer.
    static Color32 ColourOf(TUIView* view, const char* path) {
        Engine::Transform* node = view->transform()->Find(path);
        return node != nullptr ? Color32(node->GetComponent<Engine::Image>()->color()) : Color32();
    }
    // Needs the UI/TUIStyle asset to exist, so the test with an empty resource root does not use
    // it.
    static std::shared_ptr<TUIStyleResource> AppStyle() { return Tamsel::UI::TUIStyle::Instance()->Style(); }

private:
    std::unique_ptr<Engine::GameObject> m_Template;
};

TEST_F(TUIViewTest, TheStyleComesFromTheParameterOrFallsBack) {
    // Styles are compared as pointers below, so this relies on a second load of the same path
    // giving the same object.
    const auto fallback = Engine::Content::LoadAsset<TUIStyleResource>("UI/Styles/DefaultStyle");
    auto own = Engine::DataAsset::CreateInstance<TUIStyleResource>();
    own->SetPrimaryColor({1, 200, 3, 255});
    struct Case {
        const char* what;
        std::any style;
        std::shared_ptr<TUIStyleResource> expected;
        std::size_t warnings;
    };
    // The type held in the std::any decides. A std::string is taken as a path and a style pointer
    // as the style, while a string_view counts as empty even though it names an existing style.
    // Only the missing path warns; the other unusable values fall back silently.
    const Case cases[] = {
        {"a path that exists", std::string("UI/Styles/DefaultStyle"), fallback, 0},
        {"a style object", own, own, 0},
        {"a missing path", std::string("UI/Styles/Nowhere"), AppStyle(), 1},
        {"a number", 42, AppStyle(), 0},
        {"another object", std::string_view("UI/Styles/DefaultStyle"), AppStyle(), 0},
        {"an empty text", std::string(), AppStyle(), 0},
    };
    for (const Case& c : cases) {
        // The log gathers over the whole test, so it is emptied to let each case count only its
        // own warnings.
        m_Log->Clear();
        // Each case gets a new view, so colours left by an earlier style cannot make it pass.
        TUIView* view = MakeView();
        ASSERT_NE(view, nullptr);
        view->OnViewLoaded({{std::string(Keys::STYLE), c.style}});
        EXPECT_EQ(view->Style(), c.expected) << c.what;
        EXPECT_EQ(ColourOf(view, "Canvas/Button"), c.expected->PrimaryColor()) << c.what;
        EXPECT_EQ(ColourOf(view, "Canvas/Later"), c.expected->PrimaryColor()) << c.what << ": inactive ones too";
        EXPECT_EQ(ProblemsWith("Failed to load TUIResource: \"UI/Styles/Nowhere\"."), c.warnings) << c.what;
        // The line before counts the expected message; this total shows that nothing else was
        // logged beside it.
        EXPECT_EQ(Problems(), c.warnings) << c.what << "\n" << LogText();
    }
}

TEST_F(TUIViewTest, WithoutAnyStyleTheComponentsKeepTheirOwnColours) {
    const EngineTesting::TempDir empty;  // no UI/TUIStyle, no default style
    // The root has to change before the view is made and loaded, or the shipped styles would still
    // be found.
    Engine::Resources::SetRoot(empty.path());
    TUIView* view = MakeView();
    view->OnViewLoaded({});
    EXPECT_EQ(view->Style(), nullptr);
    // The expected colour goes through the same conversion from float to byte as the image's. This
    // matters because 0.1 * 255 is 25.5, right on a rounding edge.
    EXPECT_EQ(ColourOf(view, "Canvas/Button"), Color32(Engine::Color(0.1f, 0.1f, 0.1f, 1.0f)));
    EXPECT_EQ(ProblemsWith("\"UI/Styles/DefaultStyle\" is missing"), 1u);
}

TEST_F(TUIViewTest, TheCanvasParametersChangeTheCanvasOnlyWhenTheyAsk) {
    TUIView* view = MakeView();
    // The first Canvas() gives the package's component, the second the engine canvas it drives.
    Engine::Canvas* canvas = view->Canvas()->Canvas();
    ASSERT_NE(canvas, nullptr);
    // The camera is already assigned before any parameters are loaded, since it comes from the
    // component's own field.
    EXPECT_EQ(canvas->worldCamera.get(), view->Canvas()->RenderCamera()) << "its own camera renders it";
    EXPECT_EQ(canvas->renderMode, Engine::RenderMode::WorldSpace) << "the mode on enable";

    // False and an empty text are valid values that ask for no change, so neither may have an
    // effect.
    view->OnViewLoaded(
        {{std::string(Keys::DISABLE_CAMERA), false}, {std::string(Keys::CANVAS_RENDER_MODE), std::string()}});
    // Destruction takes effect with the frame, so a camera wrongly removed would be gone only
    // after this.
    Frame();
    EXPECT_NE(view->Canvas()->RenderCamera(), nullptr);
    EXPECT_EQ(canvas->renderMode, Engine::RenderMode::WorldSpace);

    // Neither value can be used: the mode has no such name, and "yes" is text and is not converted
    // to true. Each is reported once and the canvas stays as it was.
    view->OnViewLoaded({{std::string(Keys::CANVAS_RENDER_MODE), std::string("NoSuchMode")},
                        {std::string(Keys::DISABLE_CAMERA), std::string("yes")}});
    EXPECT_EQ(canvas->renderMode, Engine::RenderMode::WorldSpace);
    EXPECT_EQ(ProblemsWith("\"NoSuchMode\" is no canvas render mode"), 1u);
    EXPECT_EQ(ProblemsWith("DISABLE_CAMERA is not a boolean"), 1u);

    // The same view is loaded a third time, now with values that do ask for a change, so both
    // effects come from these parameters alone.
    view->OnViewLoaded({{std::string(Keys::DISABLE_CAMERA), true},
                        {std::string(Keys::CANVAS_RENDER_MODE), std::string("ScreenSpaceOverlay")}});
    Frame();
    EXPECT_EQ(view->Canvas()->RenderCamera(), nullptr) << "the camera's object is destroyed";
    EXPECT_EQ(canvas->renderMode, Engine::RenderMode::ScreenSpaceOverlay);

    // The camera is reached through the canvas component. With none, the request to disable it has
    // nothing to act on and must not throw.
    TUIView* bare = MakeView(false);
    EXPECT_NO_THROW(bare->OnViewLoaded({{std::string(Keys::DISABLE_CAMERA), true}}));
    Frame();
    EXPECT_NE(bare->transform()->Find("ViewCamera"), nullptr) << "without a canvas the camera stays";
}

TEST_F(TUIViewTest, TouchAndInputFollowTheFocus) {
    TUIView* view = MakeView();
    // Kept as the object and not looked up again, because its active flag is what the test follows
    // while it is switched off and on.
    Engine::GameObject* events = view->EventSystem()->gameObject();
    const Engine::CanvasGroup* group = view->Canvas()->GetComponent<Engine::CanvasGroup>();
    // The document does not mark this object inactive, so it is the view that switched it off.
    EXPECT_FALSE(events->activeSelf()) << "off from creation until the view opens";
    view->OnViewLoaded({});
    // Opening is the step that switches input on; the view is loaded first, as its style and
    // canvas come from that call.
    view->OnViewOpened();
    EXPECT_TRUE(events->activeSelf());
    EXPECT_TRUE(view->Canvas()->IsTouchable());
    view->OnFocusLost();  // a popup covers it
    EXPECT_FALSE(events->activeSelf());
    // The group's raycast flag is checked beside IsTouchable to show that touches are really
    // blocked and not only reported as blocked.
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(view->Canvas()->IsTouchable());
    // Regaining focus restores both without another load or open.
    view->OnFocusGain();
    EXPECT_TRUE(events->activeSelf());
    EXPECT_TRUE(view->Canvas()->IsTouchable());
}

TEST_F(TUIViewTest, ParametersAreReadByType) {
    TUIView* view = MakeView();
    auto style = Engine::DataAsset::CreateInstance<TUIStyleResource>();
    // "NOTHING" is present and holds a null pointer of the right type, so reading it gives null as
    // a stored value, which is a different case from a key that is missing.
    view->OnViewLoaded({{"COUNT", 3},
                        {"NAME", std::string("gate")},
                        {"STYLE_OBJECT", style},
                        {"NOTHING", std::shared_ptr<TUIStyleResource>()}});
    EXPECT_EQ(view->GetParameterValue<int>("COUNT"), 3);
    EXPECT_EQ(view->GetParameterValue<std::string>("NAME"), "gate");
    EXPECT_EQ(view->GetParameterValue<std::shared_ptr<TUIStyleResource>>("STYLE_OBJECT"), style);
    EXPECT_EQ(view->GetParameterValue<std::shared_ptr<TUIStyleResource>>("NOTHING"), nullptr);
    // A key that is not there, the empty one included, gives the type's default value, which is 0
    // for an int, and does not throw.
    EXPECT_EQ(view->GetParameterValue<int>("MISSING"), 0);
    EXPECT_EQ(view->GetParameterValue<int>(""), 0);
    // A key that is there but holds another type throws: "gate" is not parsed as a number and 3 is
    // not turned into text.
    EXPECT_THROW(view->GetParameterValue<int>("NAME"), Tamsel::InvalidCastException);
    EXPECT_THROW(view->GetParameterValue<std::string>("COUNT"), Tamsel::InvalidCastException);
}

// Has no members because only the type's name matters here.
class RestrictionsProbeListener : public Tamsel::UI::NativeListener {};

TEST_F(TUIViewTest, ANativeListenerIsAddressedByItsTypesName) {
    auto* listener = Tamsel::UI::NativeListener::RegisterListener<RestrictionsProbeListener>();
    ASSERT_NE(listener, nullptr);
    // The object is named after the bare type, without the namespace, and can be found under that
    // name as soon as it is registered.
    EXPECT_EQ(Engine::GameObject::Find("RestrictionsProbeListener"), listener->gameObject());
    EXPECT_FALSE(Tamsel::UI::NativeListener::TriggerFlowAction("CLOSE", {})) << "no flow, no change";
}

}  // namespace
