// The screens as the game ships them: a scene without a camera of its own is
// drawn and hit-tested by the interface camera, which sees the GUI layer
// only, so every touch control it holds (a collider beside a button, toggle,
// slider or touch handler) must lie on that layer or no tap ever reaches it.
// Grid objects are the exception: the builder's grid takes their touches
// through its own world camera, in whatever scene holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TestPaths.h"

namespace {

constexpr int kGuiLayer = 8;

struct SceneFacts {
    bool hasCamera = false;
    std::vector<std::string> misplacedControls;
};

bool IsTouchReceiver(const std::string& type) {
    for (const char* word : {"Button", "Toggle", "Slider", "Touch"})
        if (type.find(word) != std::string::npos) return true;
    return false;
}

void Collect(const nlohmann::json& node, SceneFacts& facts) {
    if (node.is_array()) {
        for (const nlohmann::json& child : node) Collect(child, facts);
        return;
    }
    if (!node.is_object()) return;
    const auto components = node.find("components");
    if (components != node.end() && components->is_array()) {
        bool collider = false;
        bool receiver = false;
        bool gridObject = false;
        for (const nlohmann::json& component : *components) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
            const std::string type = component["type"].get<std::string>();
            facts.hasCamera = facts.hasCamera || type == "Camera";
            collider = collider || type.find("Collider") != std::string::npos;
            receiver = receiver || IsTouchReceiver(type);
            gridObject = gridObject || type == "Tamsel.Racing.GridObject";
        }
        const auto layer = node.find("layer");
        if (collider && receiver && !gridObject && (layer == node.end() || *layer != kGuiLayer))
            facts.misplacedControls.push_back(node.value("name", std::string("(unnamed)")));
    }
    for (const auto& [key, value] : node.items()) Collect(value, facts);
}

TEST(TouchControlLayerContentTest, EveryTouchControlOfAScreenWithoutItsOwnCameraLiesOnTheGuiLayer) {
    std::vector<std::filesystem::path> scenes;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(EngineTesting::ResourcesDir()) / "Scenes"))
        if (entry.path().extension() == ".json") scenes.push_back(entry.path());
    std::sort(scenes.begin(), scenes.end());

    int screens = 0;
    for (const std::filesystem::path& path : scenes) {
        SCOPED_TRACE(path.filename().string());
        std::ifstream in(path);
        const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(document.is_discarded());
        SceneFacts facts;
        Collect(document, facts);
        if (facts.hasCamera) continue;
        ++screens;
        EXPECT_TRUE(facts.misplacedControls.empty())
            << "not on the GUI layer: " << ::testing::PrintToString(facts.misplacedControls);
    }
    // The popups, the payoffs, the menu and car selection at least.
    EXPECT_GE(screens, 15);
}

}  // namespace
