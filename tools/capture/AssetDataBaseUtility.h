// The editor's asset-folder helper; the asset database only exists in the
// engine's editor, so the app's build does nothing.
#pragma once

#include <string_view>

namespace Tamsel::Racing {

class AssetDataBaseUtility {
public:
    /// Makes the folders of the path in the editor's asset database.
    static void SetupFolderStructure(std::string_view path) { (void)path; }
};

}  // namespace Tamsel::Racing
