// The reading half of the flow manager: the main flow documents, the
// overrides document and the flow-wide settings.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include <pugixml.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/xml/XmlBounds.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/XmlAttributeCollectionExtensions.h"

namespace Tamsel::Flow {

namespace {

// Sizes are compared first because std::equal gets no end for b and would read past a shorter one.
// The casts keep tolower from receiving negative values, for which its behaviour is undefined.
bool PathEqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// The file name of a resource path, without folder and extension.
std::string ResourceName(std::string_view path) { return std::filesystem::path(std::string(path)).stem().string(); }

struct FlowDocument {
    std::string path;
    std::string text;
};

// Load and Initialize both call this, and Initialize also calls Load; the static flag lets only
// the first call register the hook.
void EnsureSettingsResetHook() {
    static bool s_Hooked = false;
    if (s_Hooked) return;
    s_Hooked = true;
    Engine::Application::AddResetHook("Tamsel.Flow.FlowManager.Settings", &FlowManager::ResetFlowSettings);
}

/// Parses a flow document; a document that is not well-formed raises FlowGraphException.
void Parse(pugi::xml_document& document, const FlowDocument& source) {
    // The size limit is checked on the raw text before parsing; the depth limit needs the finished
    // tree and so can only follow it.
    const Xml::XmlBounds bounds;
    if (const auto refusal = bounds.CheckSize(source.text))
        throw FlowGraphException(
            Tamsel::Format("The flow document '{0}' is refused unread: {1}.", source.path, *refusal));
    const pugi::xml_parse_result result = document.load_string(source.text.c_str());
    if (!result)
        throw FlowGraphException(Tamsel::Format("The flow document '{0}' is not well-formed XML: {1} (at offset {2}).",
                                                source.path, result.description(), result.offset));
    if (const auto refusal = bounds.CheckDepth(document)) {
        document.reset();
        throw FlowGraphException(Tamsel::Format("The flow document '{0}' is refused: {1}.", source.path, *refusal));
    }
}

}  // namespace

// Load does not reset these values, so an attribute read earlier holds until a later document sets
// it again or this runs.
void FlowManager::ResetFlowSettings() {
    s_clearActionQueue = true;
    s_loadingDepth = LoadingDepth;
    s_overlayDepth = OverlayDepth;
    s_overlayOffset = 0.0f;
    s_popupDepth = PopupDepth;
    s_popupDepthOffset = PopupDepthOffset;
}

// Load calls this for each document in reading order, so the last one to give an attribute wins:
// popupDepth 10 in the shared document and 20 in the project's leaves 20, and 10 if the project
// omits it. LoadOverrides does not call it, so attributes on its flow element have no effect.
void FlowManager::ApplyFlowAttributes(const pugi::xml_document& document) {
    const pugi::xml_node flow = document.child("flow");
    if (!flow || !flow.first_attribute()) return;
    bool flag = false;
    if (XmlAttributeCollectionExtensions::TryParseBool(&flow, "clearActionQueue", flag)) s_clearActionQueue = flag;
    float value = 0.0f;
    if (XmlAttributeCollectionExtensions::TryParseFloat(&flow, "loadingDepth", value)) s_loadingDepth = value;
    if (XmlAttributeCollectionExtensions::TryParseFloat(&flow, "overlayDepth", value)) s_overlayDepth = value;
    if (XmlAttributeCollectionExtensions::TryParseFloat(&flow, "overlayOffset", value)) s_overlayOffset = value;
    if (XmlAttributeCollectionExtensions::TryParseFloat(&flow, "popupDepth", value)) s_popupDepth = value;
    if (XmlAttributeCollectionExtensions::TryParseFloat(&flow, "popupDepthOffset", value)) s_popupDepthOffset = value;
}

// With replace set, a later view takes over a key already in the table; without it the first view
// stays and the later one is logged. Views without a key are left out.
void FlowManager::ProcessXmlViewNodes(const pugi::xml_document& document, ViewTable& views, bool replace) {
    for (pugi::xml_node element : document.child("flow").children("view")) {
        const std::string key = element.attribute("key").value();
        if (key.empty()) continue;
        if (replace) {
            views.Set(key, std::make_shared<ViewNode>(element));
        } else if (views.ContainsKey(key)) {
            Detamsel::LogWarning(ScriptName, "A view with the key " + key + " already exists");
        } else {
            views.Add(key, std::make_shared<ViewNode>(element));
        }
    }
}

// Reads the shared documents first and the given path last, so that the project's entries can
// replace shared ones. Resources without text are skipped; a document that Parse refuses ends the
// whole load with an exception.
FlowManagerXMLData FlowManager::Load(std::string_view path) {
    EnsureSettingsResetHook();
    FlowManagerXMLData data;

    std::vector<FlowDocument> documents;
    auto append = [&](std::string_view resource) {
        if (auto text = Engine::Resources::LoadText(resource)) documents.push_back({std::string(resource), *text});
    };
    if (Engine::Resources::Exists(SharedFlowPath)) append(SharedFlowPath);
    for (const std::string& resource : Engine::Resources::LoadAllPaths(SharedFlowPath)) append(resource);
    if (!PathEqualsIgnoringCase(path, SharedFlowPath) && !path.empty()) append(path);
    if (documents.empty())
        Engine::Debug::LogError(Tamsel::Format("FlowManager: there is no flow document at '{0}'.", path));

    // A document counts as the project's by file name, not folder: 'XML/GameFlow' gives
    // 'GameFlow', whose entries replace earlier ones, while 'XML/Flow' gives 'Flow', so nothing is
    // replaced and first entries win.
    const std::string projectName = ResourceName(path);
    const bool hasProject = !PathEqualsIgnoringCase(projectName, "Flow");
    for (const FlowDocument& source : documents) {
        pugi::xml_document document;
        Parse(document, source);
        const bool isProject = hasProject && PathEqualsIgnoringCase(ResourceName(source.path), projectName);
        ApplyFlowAttributes(document);
        for (pugi::xml_node element : document.child("flow").children("action")) {
            auto action = std::make_shared<ActionNode>(element);
            if (isProject) {
                data.FlowActions.Set(action->Key(), action);
            } else if (data.FlowActions.ContainsKey(action->Key())) {
                Detamsel::Log(ScriptName,
                              "An action with the key " + action->Key() + " already exists in the FlowManager");
            } else {
                data.FlowActions.Add(action->Key(), action);
            }
        }
        ProcessXmlViewNodes(document, data.Views, isProject);
    }
    return data;
}

void FlowManager::LoadOverrides(std::string_view path, ViewTable& views, ActionTable& actions) {
    const auto text = Engine::Resources::LoadText(path);
    // An empty text has to stop here: pugixml reports a document without a root element as an
    // error, so Parse would throw.
    if (!text || text->empty()) return;
    pugi::xml_document document;
    Parse(document, {std::string(path), *text});
    for (pugi::xml_node element : document.child("flow").children("action")) {
        auto action = std::make_shared<ActionNode>(element);
        actions.Set(action->Key(), action);
    }
    // The separate table settles duplicates within the overrides first: of two views keyed HOME
    // the first is kept, and it then replaces the loaded HOME whole, parameters and actions
    // included. For the actions above, the last duplicate wins.
    ViewTable overrides;
    ProcessXmlViewNodes(document, overrides, false);
    for (const auto& [key, view] : overrides) views.Set(key, view);
}

void FlowManager::Initialize(std::string_view path, std::string_view overridesPath, std::string_view initialViewKey) {
    EnsureSettingsResetHook();
    if (!path.empty()) {
        // Load finishes before the tables are touched, so if it throws, the current views and
        // actions stay.
        FlowManagerXMLData data = Load(path);
        Views = std::move(data.Views);
        FlowActions = std::move(data.FlowActions);
        _isTriggeringAction = false;
        _isLoading = false;
    }
    // Overrides go in after the graph because the moves above would discard them; with an empty
    // path they change the tables already held.
    if (!overridesPath.empty()) LoadOverrides(overridesPath, Views, FlowActions);
    if (!initialViewKey.empty()) _initialViewKey = std::string(initialViewKey);
}

}  // namespace Tamsel::Flow
