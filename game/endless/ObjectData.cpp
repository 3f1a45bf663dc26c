/*
 * Keeps the reference to a pooled prop's scene object; deleting twice is harmless, as the
 * reference is cleared.
 */
#include "game/endless/ObjectData.h"

namespace Tamsel::Racing {

void ObjectData::Initialize(Engine::GameObject* spawnedObject) { m_Object = spawnedObject; }

void ObjectData::DeleteObject() {
    if (Engine::GameObject* object = m_Object.get()) Engine::Object::Destroy(object);
    m_Object = nullptr;
}

}  // namespace Tamsel::Racing
