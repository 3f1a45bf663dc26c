// The stadium mode's document as the mode tests build it: a context "Mode"
// (driven by its owner, not started on initialisation) with its level
// loader "Loader" and its states under "States/", each test adding the
// states, context fields and nodes it needs. References are paths from the
// root, as in the shipped scene.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace StadiumModeTesting {

/// A reference to a component of the node at `path`, or to the node itself.
inline nlohmann::json Ref(const std::string& path, const std::string& component = "") {
    if (component.empty()) return {{"ref", path}};
    return {{"ref", path}, {"component", component}};
}

class StadiumModeDocument {
public:
    /// A stadium state of the mode, of the type "RXN.<type>", under "States/<id>".
    StadiumModeDocument& State(const std::string& id, const std::string& type,
                               nlohmann::json fields = nlohmann::json::object()) {
        fields["m_MonsterTruckStadiumModeStateID"] = id;
        fields["m_ShowStateIdInEditor"] = false;
        return AddState(id, "RXN." + type, std::move(fields));
    }
    /// A test's own state type (its id field is the game state's "m_StateID").
    StadiumModeDocument& TestState(const std::string& id, const std::string& type) {
        return AddState(id, type, {{"m_StateID", id}});
    }
    /// A field of the context.
    StadiumModeDocument& Field(const std::string& name, nlohmann::json value) {
        m_Fields[name] = std::move(value);
        return *this;
    }
    /// The level list the loader chooses from.
    StadiumModeDocument& LevelList(const std::string& resource) {
        m_Loader = {{"m_LevelList", {{"resource", resource}}}};
        return *this;
    }
    /// A node beside the loader and the states.
    StadiumModeDocument& Node(nlohmann::json node) {
        m_Nodes.push_back(std::move(node));
        return *this;
    }

    nlohmann::json Build() const {
        nlohmann::json fields = m_Fields;
        fields["m_UseEngineUpdate"] = false;
        fields["m_StartMachineOnInitialize"] = false;
        fields["m_LevelLoader"] = Ref("Loader", "RXN.MTStadiumLevelLoader");
        fields["m_States"] = nlohmann::json::array();
        nlohmann::json states = nlohmann::json::array();
        for (const auto& [id, type, stateFields] : m_States) {
            fields["m_States"].push_back(Ref("States/" + id, type));
            states.push_back({{"name", id}, {"components", {{{"type", type}, {"fields", stateFields}}}}});
        }
        nlohmann::json loader = {{"type", "RXN.MTStadiumLevelLoader"}};
        if (!m_Loader.empty()) loader["fields"] = m_Loader;
        nlohmann::json children = m_Nodes;
        children.push_back({{"name", "Loader"}, {"components", {loader}}});
        children.push_back({{"name", "States"}, {"children", states}});
        return {{"name", "Mode"},
                {"components", {{{"type", "RXN.MonsterTruckStadiumContext"}, {"fields", fields}}}},
                {"children", children}};
    }

private:
    struct StateNode {
        std::string id;
        std::string type;
        nlohmann::json fields;
    };
    StadiumModeDocument& AddState(const std::string& id, const std::string& type, nlohmann::json fields) {
        m_States.push_back({id, type, std::move(fields)});
        return *this;
    }

    std::vector<StateNode> m_States;
    nlohmann::json m_Fields = nlohmann::json::object();
    nlohmann::json m_Loader = nlohmann::json::object();
    nlohmann::json m_Nodes = nlohmann::json::array();
};

}  // namespace StadiumModeTesting
