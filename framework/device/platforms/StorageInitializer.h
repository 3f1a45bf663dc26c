// The start-up storage check: a device whose storage has less free space
// than the storage's required amount stops here, under the operating
// system's own error dialog ("ERROR_STORAGE_01" / "ERROR_STORAGE_02", which
// cannot be closed), and the module fails with "Insufficient disk space.".
// A registry without a storage device passes; no hardware registry at all
// fails with "No hardware service.". It runs after the hardware module, and
// after the platforms module so that the dialog can appear.
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Platform {

class INativeDialog;

class StorageInitializer : public Initialization::ModuleInitializer {
public:
    static constexpr std::string_view TitleKey = "ERROR_STORAGE_01";
    static constexpr std::string_view MessageKey = "ERROR_STORAGE_02";
    static constexpr std::string_view InsufficientSpaceReason = "Insufficient disk space.";
    static constexpr std::string_view NoHardwareReason = "No hardware service.";

    /// Shows the dialog when a platform service makes one, then fails.
    [[noreturn]] void ShowInsufficientFreeSpaceDialog();
    /// The dialog shown; null before, or without a platform service.
    const std::shared_ptr<INativeDialog>& Dialog() const { return m_Dialog; }

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;

private:
    std::shared_ptr<INativeDialog> m_Dialog;  // kept: it stays on screen
};

}  // namespace Tamsel::Platform
