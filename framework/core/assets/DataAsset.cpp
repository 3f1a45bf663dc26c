/*
 * Drives an asset's hooks through creation and destruction, with m_Enabled pairing OnDisable to an
 * earlier RunEnable.
 */
#include "framework/core/assets/DataAsset.h"

#include <typeinfo>

#include "framework/core/assets/DataAssetLoader.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Assets {

std::string DataAsset::TypeName() const { return SimpleTypeName(typeid(*this)); }

void DataAsset::Create() {
    RunAwake();
    RunEnable();
}

void DataAsset::RunEnable() {
    m_Enabled = true;
    OnEnable();
}

void DataAsset::ReadFields(DataAssetReader&) {}

void DataAsset::DestroyNow() {
    if (IsDestroyed()) return;
    // An asset destroyed before it was enabled gets OnDestroy but no OnDisable.
    if (m_Enabled) {
        m_Enabled = false;
        OnDisable();
    }
    OnDestroy();
    MarkDestroyed();
}

}  // namespace Tamsel::Assets
