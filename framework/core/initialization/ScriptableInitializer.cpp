/*
 * Keeps the flag and the report events in step. Each report writes the flag before raising its
 * event, so a handler already finds the new state. Forget drops handlers as well, so listeners
 * must subscribe again after the asset is enabled.
 */
#include "framework/core/initialization/ScriptableInitializer.h"

#include <typeinfo>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Initialization {

void ScriptableInitializer::Forget() {
    _isInitialized = false;
    Failed.Clear();
    Succeeded.Clear();
}

void ScriptableInitializer::OnFailure() {
    _isInitialized = false;
    Failed.Invoke(this);
}

void ScriptableInitializer::OnSuccess() {
    _isInitialized = true;
    Succeeded.Invoke(this);
}

std::string ScriptableInitializer::TypeName() const { return SimpleTypeName(typeid(*this)); }

void ScriptableInitializer::DescribeFields(Engine::FieldTable<ScriptableInitializer>& f) {
    f.Field("_haltOnFailure", &ScriptableInitializer::_haltOnFailure);
}

}  // namespace Tamsel::Initialization
