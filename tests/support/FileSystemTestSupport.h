// Helpers for tests of saved state on a hostile disk: a scope in which the
// file permissions hold even for root (so a read-only folder really refuses
// writes), planted links, and the search for temporaries a write left behind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/FileUtil.h"

namespace EngineTesting {

/// While it lives, the calling thread runs without the capabilities that let
/// root ignore file permissions (they stay permitted and come back at the
/// end). Without them a test run as root sees a read-only folder as a user
/// would.
class ScopedPermissionChecks {
public:
    ScopedPermissionChecks() {
        m_Restorable = ::syscall(SYS_capget, &m_Header, m_Saved) == 0;
        if (!m_Restorable) return;
        __user_cap_data_struct reduced[2] = {m_Saved[0], m_Saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        __user_cap_header_struct header = m_Header;
        ::syscall(SYS_capset, &header, reduced);
    }
    ~ScopedPermissionChecks() {
        if (m_Restorable) ::syscall(SYS_capset, &m_Header, m_Saved);
    }
    ScopedPermissionChecks(const ScopedPermissionChecks&) = delete;
    ScopedPermissionChecks& operator=(const ScopedPermissionChecks&) = delete;

private:
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_Saved[2]{};
    bool m_Restorable = false;
};

/// Every file under `folder` (sub-folders included) named as a temporary of
/// Engine::FileUtil::WriteAllAtomic.
inline std::vector<std::filesystem::path> StrayTemporaries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (Engine::FileUtil::TemporaryTargetName(it->path().filename().string())) found.push_back(it->path());
    }
    return found;
}

/// A temporary name for `file` beside it, as a process `pid` would make it.
inline std::filesystem::path TemporaryNameFor(const std::filesystem::path& file, int pid) {
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(pid) + "-00112233aabbccdd";
    return temp;
}

/// A process id no process can have (above the largest the kernel gives out).
inline constexpr int kEndedProcessId = 99999999;

}  // namespace EngineTesting
