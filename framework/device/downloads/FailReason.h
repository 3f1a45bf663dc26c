// Why a download did not end well, and what the scheduler says of a path:
// shared by the whole downloads package.
#pragma once

#include <string_view>

namespace Tamsel::Downloads {

enum class FailReason {
    None = 0,
    Cancelled = 1,
    CannotConnectToInternet = 2,
    DiskFull = 3,
    InvalidResponse = 4,
    InvalidRequest = 5,
    ManifestOfflineRequiresDownload = 6,
    TimeOut = 7,
};

/// The name of a reason ("TimeOut"), for log lines.
std::string_view FailReasonName(FailReason reason);

/// Flags: what AssetDownloader::GetRequestState answers for a path.
enum class AssetDownloadState {
    NoState = 0,
    NotStarted = 2,
    Cached = 4,
    Queued = 8,
    Yielded = 16,
    Downloading = 32,
};

}  // namespace Tamsel::Downloads
