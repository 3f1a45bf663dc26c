/*
 * Looks up the object's rectangle afresh on each call, keeping no cached pointer.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* UIBehaviour::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace Engine
