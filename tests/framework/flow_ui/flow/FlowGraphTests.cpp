// Reading the screen-flow graph: the XML format, the value rules, the
// project document and the overrides.
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/core/xml/XmlBounds.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/XmlAttributeCollectionExtensions.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace Tamsel::Flow;
using FlowTesting::Text;

// These tests write flow XML as resources, load it through FlowManager::Load or Initialize, and
// compare what comes out with the text. Actions and views arrive in keyed collections, while the
// attributes of the root element go into static settings of FlowManager, which outlive a load and
// keep their values until Engine::Application::Reset. Shared, project and override documents
// follow different rules for duplicate keys, and a document that cannot be read throws instead of
// giving a partial graph. A log capture has to exist before the load whose messages it checks.
class FlowGraphTest : public FlowTesting::FlowTest {};

TEST_F(FlowGraphTest, ReadsViewsActionsParametersAndDefaults) {
    // GO_TO_SHOP gives its flags the opposite of their defaults, so a flag that was not read shows
    // up: reposition and overlay default to true, the other flags checked on CLOSE to false. The
    // spellings "True" and " TRUE " check that case and outer spaces are ignored.
    WriteFlow(R"(<?xml version="1.0"?>
        <flow>
          <action key="CLOSE"/>
          <action key="GO_TO_SHOP" view="SHOP" loading="true" popup="True" reload=" TRUE " reposition="false"
                  overlay="false" queue="true" unstackAllPopup="true" unstackPreviousPopup="true">
            <parameter key="TAB">cars <b>and</b> trucks</parameter>
            <parameter key="">skipped</parameter>
          </action>
          <view key="SHOP" name="Shop" defaultAction="CLOSE" contextName="Store" exitsOnBack="true"
                overlayOffset="2.5" trackTelemetry="false" clearActionQueue="true">
            <parameter key="MODE">full</parameter>
            <action key="BUY" view="SHOP"/>
            <ignored/>
          </view>
          <view name="Nameless"/>
          <view key="" name="Empty"/>
          <view key="HOME" name="Home"/>
          <other><view key="NESTED" name="Nested"/></other>
        </flow>)");
    FlowManagerXMLData data = FlowManager::Load("XML/Flow");

    // BUY is not counted, because an action inside a view belongs to that view. The count also
    // guards the lines below: Find returns a pointer to the stored node, which must not be null
    // when it is dereferenced twice.
    ASSERT_EQ(data.FlowActions.Count(), 2u);
    const ActionNode& close = **data.FlowActions.Find("CLOSE");
    EXPECT_TRUE(close.View().empty());
    EXPECT_FALSE(close.Loading() || close.Popup() || close.Reload() || close.Queue());
    EXPECT_TRUE(close.Reposition() && close.Overlay());
    // The XML gives CLOSE no parameters. The node adds its own key under ACTION, so a receiver can
    // tell which action brought it there.
    EXPECT_EQ(Text(close.Parameters(), "ACTION"), "CLOSE");

    const ActionNode& shop = **data.FlowActions.Find("GO_TO_SHOP");
    EXPECT_EQ(shop.View(), "SHOP");
    EXPECT_TRUE(shop.Loading() && shop.Popup() && shop.Reload() && shop.Queue());
    EXPECT_TRUE(shop.UnstackAllPopup() && shop.UnstackPreviousPopup());
    EXPECT_FALSE(shop.Reposition() || shop.Overlay());
    EXPECT_EQ(Text(shop.Parameters(), "TAB"), "cars and trucks") << "every text inside the element";
    // The two are TAB and the added ACTION. The parameter with the empty key is left out.
    EXPECT_EQ(shop.Parameters().size(), 2u);

    // The keys come in document order. NESTED has a key but is absent too, because a view is read
    // only when it sits directly under the flow element.
    ASSERT_EQ(data.Views.Keys(), (std::vector<std::string>{"SHOP", "HOME"})) << "views without a key are skipped";
    const ViewNode& view = **data.Views.Find("SHOP");
    EXPECT_EQ(view.Name, "Shop");
    EXPECT_EQ(view.DefaultAction, "CLOSE");
    EXPECT_EQ(view.ContextName, "Store");
    EXPECT_TRUE(view.ExitsOnBack && view.ClearActionQueue);
    EXPECT_FALSE(view.TrackTelemetry);
    EXPECT_EQ(view.OverlayOffset, 2.5f);
    EXPECT_EQ(Text(view.Parameters(), "MODE"), "full");
    ASSERT_NE(view.GetAction("BUY"), nullptr);
    EXPECT_EQ(view.GetAction("MISSING"), nullptr);
    EXPECT_EQ(view.GetParameter("MISSING"), nullptr);

    const ViewNode& home = **data.Views.Find("HOME");
    EXPECT_EQ(home.OverlayOffset, 1.0f) << "present with 1 when the element gives none";
    EXPECT_TRUE(home.DefaultAction.empty() && home.ContextName.empty());
    EXPECT_TRUE(home.TrackTelemetry);
}

TEST_F(FlowGraphTest, BoolAndFloatTextsFollowTheValueRules) {
    struct Case {
        const char* text;
        bool parsed;
        bool value;
    };
    for (const Case& c : {Case{"true", true, true}, Case{" TRUE ", true, true}, Case{"False", true, false},
                          Case{"yes", false, false}, Case{"1", false, false}, Case{"", false, false}}) {
        pugi::xml_document document;
        pugi::xml_node node = document.append_child("action");
        node.append_attribute("queue") = c.text;
        // Starting from true shows that a failed parse overwrites the result with false: "yes",
        // "1" and the empty text all return false and also clear the variable.
        bool result = true;
        EXPECT_EQ(XmlAttributeCollectionExtensions::TryParseBool(&node, "queue", result), c.parsed) << c.text;
        EXPECT_EQ(result, c.value) << c.text;
        EXPECT_EQ(ActionNode(node).Queue(), c.value) << "an unparsed text leaves the default: " << c.text;
    }
    struct FloatCase {
        const char* text;
        bool parsed;
        float value;
    };
    // The comma is dropped as a thousands separator, so "1,5" becomes 15 and not 1.5. Parentheses
    // mean a negative number, so "(3)" becomes -3, and "1e2" is read as an exponent.
    for (const FloatCase& c :
         {FloatCase{"1.5", true, 1.5f}, FloatCase{"1,5", true, 15.0f}, FloatCase{" -2 ", true, -2.0f},
          FloatCase{"(3)", true, -3.0f}, FloatCase{"1e2", true, 100.0f}, FloatCase{"abc", false, 0.0f}}) {
        pugi::xml_document document;
        pugi::xml_node node = document.append_child("view");
        node.append_attribute("overlayOffset") = c.text;
        // 7 is none of the expected values, so the "abc" case proves that a failed parse writes 0
        // and does not leave the variable alone.
        float result = 7.0f;
        EXPECT_EQ(XmlAttributeCollectionExtensions::TryParseFloat(&node, "overlayOffset", result), c.parsed) << c.text;
        EXPECT_FLOAT_EQ(result, c.value) << c.text;
    }
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("view");
    bool flag = true;
    // An absent attribute behaves like bad text, with a false return and a cleared result, whereas
    // a null node or a null name is a caller's error and throws.
    EXPECT_FALSE(XmlAttributeCollectionExtensions::TryParseBool(&node, "absent", flag));
    EXPECT_FALSE(flag);
    EXPECT_THROW(XmlAttributeCollectionExtensions::TryParseBool(nullptr, "x", flag), Tamsel::ArgumentNullException);
    EXPECT_THROW(XmlAttributeCollectionExtensions::TryParseBool(&node, nullptr, flag), Tamsel::ArgumentNullException);
}

TEST_F(FlowGraphTest, FlowAttributesSetTheFlowWideSettings) {
    WriteFlow(R"(<flow clearActionQueue="false" loadingDepth="-50" overlayDepth="-2" overlayOffset="1,5"
                       popupDepth="-10" popupDepthOffset="-0.5"/>)");
    FlowManager::Load("XML/Flow");
    EXPECT_FALSE(FlowManager::s_clearActionQueue);
    EXPECT_EQ(FlowManager::s_loadingDepth, -50.0f);
    EXPECT_EQ(FlowManager::s_overlayDepth, -2.0f);
    EXPECT_EQ(FlowManager::s_overlayOffset, 15.0f) << "the comma separates thousands";
    EXPECT_EQ(FlowManager::s_popupDepth, -10.0f);
    EXPECT_EQ(FlowManager::s_popupDepthOffset, -0.5f);
    // TryParseFloat writes 0 when it fails, and that 0 must not reach the setting. The 15 from the
    // first document survives, which also shows that a load does not reset settings it finds no
    // usable value for.
    WriteFlow(R"(<flow overlayOffset="letters"/>)");
    FlowManager::Load("XML/Flow");
    EXPECT_EQ(FlowManager::s_overlayOffset, 15.0f) << "bad text leaves the value";
    Engine::Application::Reset();
    EXPECT_TRUE(FlowManager::s_clearActionQueue);
    EXPECT_EQ(FlowManager::s_overlayOffset, 0.0f);
    EXPECT_EQ(FlowManager::s_popupDepth, -3.0f);
}

TEST_F(FlowGraphTest, DuplicatesKeepTheFirstAndAreReported) {
    // ACTION is written once here and is still a duplicate, because the action has already stored
    // its own key under that name. "GO" therefore stays and "mine" is reported and dropped, by the
    // same first-wins rule that keeps 1 for A.
    WriteFlow(R"(<flow>
          <action key="GO"><parameter key="ACTION">mine</parameter><parameter key="A">1</parameter>
                           <parameter key="A">2</parameter></action>
          <action key="GO" view="LATER"/>
          <action view="NOWHERE"/>
          <view key="V" name="First"><action key="X"/><action key="X" view="V"/></view>
          <view key="V" name="Second"/>
        </flow>)");
    Engine::ScopedLogCapture log;
    FlowManagerXMLData data = FlowManager::Load("XML/Flow");
    const ActionNode& go = **data.FlowActions.Find("GO");
    EXPECT_TRUE(go.View().empty()) << "with the shared path no document replaces";
    EXPECT_EQ(Text(go.Parameters(), "ACTION"), "GO");
    EXPECT_EQ(Text(go.Parameters(), "A"), "1");
    EXPECT_TRUE(log->Contains("A parameter with the key ACTION already exists in the action GO"));
    EXPECT_TRUE(log->Contains("A parameter with the key A already exists in the action GO"));
    EXPECT_TRUE(log->Contains("An action with the key GO already exists in the FlowManager"));
    // Actions and views differ here: a view without a key is skipped, an action without one is
    // stored.
    ASSERT_NE(data.FlowActions.Find(""), nullptr) << "an action without a key is kept under the empty key";
    EXPECT_EQ((*data.Views.Find("V"))->Name, "First");
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "A view with the key V already exists"));
    // The second X leads to V and the first has no view, so an empty view shows that the first was
    // kept.
    EXPECT_TRUE((*data.Views.Find("V"))->GetAction("X")->View().empty());
    EXPECT_TRUE(log->Contains("An action with the key X already exists in the view V"));
}

TEST_F(FlowGraphTest, TheProjectDocumentReplacesTheSharedOnes) {
    WriteFlow(R"(<flow popupDepth="-3"><action key="GO" view="A"/><view key="A" name="SharedA"/>
                 <view key="B" name="SharedB"/></flow>)");
    // Loading XML/Game reads the shared XML/Flow as well and lays the project's document over it.
    // GO and A exist in both and come from the project, B exists only in the shared one and stays.
    WriteResource("XML/Game.xml", R"(<flow popupDepth="-8"><action key="GO" view="B"/><view key="A" name="GameA"/>
                 <view key="A" name="GameA2"/></flow>)");
    Engine::ScopedLogCapture log;
    FlowManagerXMLData data = FlowManager::Load("XML/Game");
    EXPECT_EQ((*data.FlowActions.Find("GO"))->View(), "B");
    EXPECT_EQ((*data.Views.Find("A"))->Name, "GameA2") << "inside the project document the last one wins silently";
    EXPECT_EQ((*data.Views.Find("B"))->Name, "SharedB");
    EXPECT_EQ(FlowManager::s_popupDepth, -8.0f);
    // Replacing a shared entry is intended and not reported, and neither is the repeated A inside
    // the project document, unlike a repeat within the shared document on its own.
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 0u);
}

TEST_F(FlowGraphTest, OverridesReplaceWholeViewsAndActions) {
    WriteFlow(R"(<flow><action key="GO" view="A"/>
                 <view key="A" name="Old"><action key="ONE"/><action key="TWO"/><parameter key="P">x</parameter></view>
                 </flow>)");
    // The override of A has ONE but neither TWO nor the parameter P, so anything merged from the
    // old node would show. C appears twice to check that, within the overrides, the first one wins
    // with a warning.
    WriteResource("XML/FlowOverrides.xml", R"(<flow popupDepth="-99"><action key="GO" view="A" popup="true"/>
                 <action key="NEW"/><view key="A" name="New"><action key="ONE"/></view>
                 <view key="C" name="Extra"/><view key="C" name="Twice"/></flow>)");
    Engine::ScopedLogCapture log;
    Flow().Initialize("XML/Flow", "XML/FlowOverrides", "A");
    EXPECT_TRUE((*Flow().FlowActions.Find("GO"))->Popup());
    EXPECT_TRUE(Flow().FlowActions.ContainsKey("NEW"));
    const ViewNode& a = **Flow().Views.Find("A");
    EXPECT_EQ(a.Name, "New");
    EXPECT_NE(a.GetAction("ONE"), nullptr);
    EXPECT_EQ(a.GetAction("TWO"), nullptr) << "a replaced view is replaced whole";
    EXPECT_EQ(a.GetParameter("P"), nullptr);
    EXPECT_EQ((*Flow().Views.Find("C"))->Name, "Extra");
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "A view with the key C already exists"));
    EXPECT_EQ(FlowManager::s_popupDepth, -3.0f) << "the overrides' flow attributes are not read";
    EXPECT_EQ(Flow().InitialViewKey(), "A");

    // A missing or empty overrides resource changes nothing and says nothing.
    log.log().Clear();
    WriteResource("XML/Empty.xml", "");
    FlowManager::LoadOverrides("XML/Missing", Flow().Views, Flow().FlowActions);
    FlowManager::LoadOverrides("XML/Empty", Flow().Views, Flow().FlowActions);
    // LoadOverrides changes the collections passed to it in place. The two views are A and C from
    // before.
    EXPECT_EQ(Flow().Views.Count(), 2u);
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(FlowGraphTest, AMalformedDocumentIsAnErrorNotAnEmptyGraph) {
    // The main graph and the overrides alike: reading fails, so the flow module fails.
    WriteFlow("<flow><view key=\"A\" name=\"A\"></flow>");
    EXPECT_THROW(FlowManager::Load("XML/Flow"), FlowGraphException);
    // The document is loaded a second time to look at the message, which has to name the resource
    // that could not be read.
    try {
        FlowManager::Load("XML/Flow");
    } catch (const FlowGraphException& e) {
        EXPECT_NE(std::string(e.what()).find("XML/Flow"), std::string::npos) << e.what();
    }
    WriteFlow(R"(<flow><view key="A" name="A"/></flow>)");
    WriteResource("XML/FlowOverrides.xml", "<flow><action key=");
    // The order inside Initialize matters: the main graph is stored before the overrides are read,
    // so A is there although the call throws.
    EXPECT_THROW(Flow().Initialize("XML/Flow", "XML/FlowOverrides", "A"), FlowGraphException);
    EXPECT_TRUE(Flow().Views.ContainsKey("A")) << "the main graph was read before the overrides failed";

    // Past the bounds: nested 60,000 deep, or longer than the reader takes.
    std::string deep;
    // The nesting text is 60,000 times 3 plus 60,000 times 4 bytes, 420,000 in all. That is far
    // below the size limit, so it is the depth check that refuses it.
    for (int i = 0; i < 60000; ++i) deep += "<g>";
    for (int i = 0; i < 60000; ++i) deep += "</g>";
    // The second text is the allowed 16777216 spaces plus 6 bytes for the opening tag and 7 for
    // the closing one, which gives the 16777229 in its message. "Unread" means that the length is
    // checked before any parsing.
    const struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {"<flow>" + deep + "</flow>", "refused: it nests deeper than 256 levels"},
        {"<flow>" + std::string(Tamsel::Xml::XmlBounds::MAX_BYTES, ' ') + "</flow>",
         "refused unread: it is 16777229 bytes, more than the 16777216 allowed"},
    };
    for (const Case& c : cases) {
        WriteFlow(c.text);
        try {
            FlowManager::Load("XML/Flow");
            // Without this line a document that loads without throwing would pass unnoticed.
            ADD_FAILURE() << "read: " << c.reason;
        } catch (const FlowGraphException& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
