// The content of the initialization scene until scenes are read as
// documents: one object "AppInitializer" whose module list and
// post-initialization actions come from a JSON resource
// ({"AppInitializer": {"_moduleInitializers": [paths], "_postInitializationActions": [paths]}}).
#pragma once

#include <string>
#include <string_view>

#include "engine/Scene.h"

namespace Tamsel::Initialization {

class AppInitializer;

class InitializationScene {
public:
    static constexpr std::string_view SceneName = "Initialization";
    static constexpr std::string_view ContentPath = "Initialization/InitializationScene";

    /// Registers the scene's content under its name.
    static void Register(std::string sceneName = std::string(SceneName),
                         std::string contentPath = std::string(ContentPath));
    /// Fills a scene from the content resource; returns the AppInitializer
    /// (null, with a logged error, when the content is missing or malformed).
    static AppInitializer* Build(Engine::Scene scene, std::string_view contentPath);
};

}  // namespace Tamsel::Initialization
