/*
 * Turns a controller's description of a behaviour into a new object owned by the caller. A creator
 * function is used when there is one; otherwise the type is looked up in the registry, created,
 * and filled from its fields. Standard exceptions from either path are logged and give null. Awake
 * is not called here.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourFactory::Create(const StateMachineBehaviourData& data,
                                                                            std::string_view document) {
    std::unique_ptr<StateMachineBehaviour> made;
    try {
        if (data.create) {
            made = data.create();
        } else {
            // Must run before the lookups below, which search the registry.
            RegisterAnimationTypes();
            std::string why;
            const TypeInfo* type = TypeRegistry::Find(data.typeName, &why);
            const TypeInfo* base = TypeRegistry::Find<StateMachineBehaviour>();
            if (type == nullptr || base == nullptr || !type->IsA(*base) || !type->CanCreate()) {
                Debug::LogError(Tamsel::Format("Animator: '{0}' in {1} is no state behaviour type that can be made{2}.",
                                               data.typeName, document,
                                               why.empty() ? std::string() : " (" + why + ")"));
                return nullptr;
            }
            std::unique_ptr<Object> object = type->Create();
            if (auto* behaviour = dynamic_cast<StateMachineBehaviour*>(object.get())) {
                // Ownership moves from the base pointer to `made` only after the cast succeeds, so
                // exactly one pointer deletes the object.
                object.release();
                made.reset(behaviour);
            } else {
                return nullptr;
            }
            ReadContext context{std::string(document)};
            // Held in a local so that it lasts until ReadFields has returned.
            auto place = context.AtPlace(data.typeName);
            type->ReadFields(*made, data.fields ? *data.fields : nlohmann::json::object(), context);
        }
    } catch (const std::exception& e) {
        Debug::LogError(Tamsel::Format("Animator: the state behaviour '{0}' of {1} could not be made: {2}",
                                       data.typeName, document, e.what()));
        return nullptr;
    }
    // A name set by the creator or read from the fields is kept, and a creator may also have
    // returned null.
    if (made && made->name().empty()) made->setName(data.typeName);
    return made;
}

}  // namespace Engine
