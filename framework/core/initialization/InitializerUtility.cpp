/*
 * Marks listed objects to survive scene loads, passing over entries that are no longer alive.
 */
#include "framework/core/initialization/InitializerUtility.h"

namespace Tamsel::Initialization {

void InitializerUtility::KeepAcrossSceneLoads(const std::vector<Engine::Object*>* objects) {
    if (objects == nullptr) return;
    for (Engine::Object* object : *objects)
        if (Engine::IsAlive(object)) Engine::Object::DontDestroyOnLoad(object);
}

}  // namespace Tamsel::Initialization
