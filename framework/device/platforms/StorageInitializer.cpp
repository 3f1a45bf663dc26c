#include "framework/device/platforms/StorageInitializer.h"

#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/hardware/IStorage.h"
#include "framework/device/platforms/IPlatformService.h"

namespace Tamsel::Platform {

RALLUX_CONTENT_NAMES(Text, StorageInitializer::TitleKey, StorageInitializer::MessageKey);

void StorageInitializer::InitializeModule() {
    std::shared_ptr<Hardware::IHardwareService> hardware;
    if (!Core::CoreServices::TryGet(hardware) || !hardware) Fail(std::string(NoHardwareReason));
    std::shared_ptr<Hardware::IStorage> storage;
    if (hardware->TryGetDevice(storage, 0)) {
        // A storage of no size cannot measure its drive (the second platform's native side answers
        // nothing): stopping every launch there would keep the game from ever starting.
        if (storage->TotalSize() <= 0) {
            Debugging::Detamsel::LogWarning("StorageInitializer",
                                            "The storage device reports no size; its free space is not checked.");
        } else if (!storage->HasDiskSpace()) {
            ShowInsufficientFreeSpaceDialog();
        }
    }
    OnSuccess();
}

void StorageInitializer::ShowInsufficientFreeSpaceDialog() {
    std::shared_ptr<IPlatformService> platform;
    if (Core::CoreServices::TryGet(platform) && platform) {
        // A dialog the native side cannot show is logged; the check fails all the same.
        try {
            if (auto dialog = platform->CreateNativeDialog()) {
                dialog->SetIsLocalized(true);
                dialog->SetTitle(std::string(TitleKey));
                dialog->SetMessage(std::string(MessageKey));
                dialog->SetIsCancellable(false);
                dialog->Show();
                m_Dialog = std::move(dialog);
            }
        } catch (const std::exception& e) {
            Debugging::Detamsel::LogError("StorageInitializer",
                                          std::string("The storage notice could not be shown: ") + e.what());
        }
    }
    Fail(std::string(InsufficientSpaceReason));
}

bool StorageInitializer::IsModuleInitialized() const {
    std::shared_ptr<Hardware::IHardwareService> hardware;
    return Core::CoreServices::TryGet(hardware) && hardware;
}

}  // namespace Tamsel::Platform
