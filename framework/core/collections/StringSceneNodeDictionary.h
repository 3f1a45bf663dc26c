// A designer-edited map from names to scene objects, with unique text keys
// (see TextKeyedDictionary).
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/core/collections/SerializableKeyValuePair.h"
#include "framework/core/collections/TextKeyedDictionary.h"

namespace Tamsel::Types {

/// One stored entry: a name and a scene object.
class StringSceneNodePair : public SerializableKeyValuePair<std::string, Engine::Ref<Engine::GameObject>> {};

class StringSceneNodeDictionary : public TextKeyedDictionary<Engine::Ref<Engine::GameObject>, StringSceneNodePair> {};

}  // namespace Tamsel::Types
