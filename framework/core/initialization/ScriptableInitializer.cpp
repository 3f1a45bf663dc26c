#include "framework/core/initialization/ScriptableInitializer.h"

#include "framework/core/assets/DataAssetLoader.h"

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

void ScriptableInitializer::ReadFields(Assets::DataAssetReader& reader) { reader.Read("_haltOnFailure", _haltOnFailure); }

}  // namespace Tamsel::Initialization
