// A handle to a scene: what the scene manager has loaded or created. Handles
// are cheap values; one whose scene was unloaded reads as not valid.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : m_Handle(handle) {}

    int handle() const { return m_Handle; }
    bool IsValid() const;
    const std::string& name() const;
    /// The scene's place in the build list, or -1 for a scene created at run time.
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.m_Handle == b.m_Handle; }

private:
    int m_Handle = 0;
};

}  // namespace Engine
