// Building object trees: from document entries, and as copies of other
// trees. Both make every object and component first (nothing wakes, since
// the top of the tree is inactive or outside every scene), then fill the
// fields, so references find their targets; the caller switches the top on.
// Used by the content layer only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/content/SerializationContext.h"
#include "engine/content/TypeRegistry.h"

namespace Engine::ContentBuild {

/// Where the top of a new tree goes: outside every scene (`detached` set),
/// under `parent`, or at the root of `scene`.
struct Destination {
    std::unique_ptr<GameObject>* detached = nullptr;
    Transform* parent = nullptr;
    Scene scene;
};

/// A copy being made: originals mapped to copies, and the component pairs
/// whose fields are still to copy.
struct TreeCopy {
    struct ComponentPair {
        const Component* original;
        Component* copy;
        const TypeInfo* type;
    };
    CopyContext map;
    std::vector<ComponentPair> components;
};

/// Copies the objects and components of a tree (not yet the components'
/// fields). The copy's root is named `rootName`; at a scene root it starts
/// inactive, elsewhere it takes the original's active state.
GameObject* CopyStructure(const GameObject& original, std::string rootName, const Destination& destination,
                          TreeCopy& copy);
/// Copies every component's fields (references into the tree remapped).
void CopyFields(TreeCopy& copy);

/// Builds document entries in two passes (see the top of this header).
class DocumentBuilder {
public:
    explicit DocumentBuilder(ReadContext& context) : m_Context(context) {}

    /// Builds one object entry and everything below it. A top object at a
    /// scene root is made inactive and switched to its own state by Finish.
    GameObject* Build(const nlohmann::json& entry, const Destination& destination, std::string_view defaultName);
    /// Reads the components' fields (references resolve against `roots`,
    /// see ReadContext::SetRoots), then switches the top objects on.
    void Finish(std::vector<GameObject*> roots, bool rootsNamed);

private:
    struct Pending {
        Ref<Component> component;
        const TypeInfo* type;
        const nlohmann::json* fields;
        std::string place;
    };
    void BuildComponents(const nlohmann::json& list, GameObject& object, const std::string& place);

    ReadContext& m_Context;
    std::vector<Pending> m_Pending;
    std::vector<std::pair<Ref<GameObject>, bool>> m_Activations;
};

/// Builds a document the way the content check needs it: problems reported
/// to the context, nothing cached, nothing awake, everything freed after.
void CheckTemplate(const nlohmann::json& document, ReadContext& context, std::string_view name);
void CheckScene(const nlohmann::json& document, ReadContext& context);
void CheckAsset(const nlohmann::json& document, ReadContext& context, std::string_view name);

}  // namespace Engine::ContentBuild
