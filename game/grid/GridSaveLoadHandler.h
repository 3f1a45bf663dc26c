// Where the device keeps its track files.
// Stand-in: reading and writing the track files.
// It holds only what start-up relies on so far: the save folder (the
// persistent data folder's "SaveFiles"), created at start.
#pragma once

#include <filesystem>

namespace Tamsel::Racing {

class GridSaveLoadHandler {
public:
    GridSaveLoadHandler() = delete;

    /// Sets the device save folder to <persistent data>/"SaveFiles" and
    /// creates it; a folder that cannot be created is logged.
    static void Initialize();
    /// The device save folder (empty before Initialize).
    static const std::filesystem::path& DeviceSaveFolder();
};

}  // namespace Tamsel::Racing
