// What the header of a downloaded asset pack says: its format number and
// whether the file is as long as the archive size it announces (a pack cut
// short by a failed download is not valid). The two layouts, the current
// one ("RLXPACK1", 34 bytes) and the deprecated raw one ("RLXPACK0", 31
// bytes), are the engine's (engine/assets/AssetPackFormat.h). The reader
// reads only the header's bytes and never past the file's end: a file with
// a signature but shorter than its header is invalid.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/AssetPackFormat.h"

namespace Tamsel::Downloads {

/// Format numbers of the engine's archive; a larger number is kept as is.
enum class AssetBundleFormat : std::uint32_t {
    Unknown = 0,
    Engine10To25 = 1,
    Engine26To34 = 2,
    Engine35To40 = 3,
    Engine41To46 = 4,
    Engine50To52 = 5,
    Engine53AndAbove = 6,
};

/// The current layout's header (34 bytes; numbers big-endian).
struct EngineFsHeader {
    static constexpr std::size_t kSize = Engine::AssetPackFormat::kHeaderSize;
    std::array<char, 8> FileSignature{};
    std::array<std::uint8_t, 4> Format{};
    std::array<char, 6> PlayerVersion{};
    std::array<char, 8> EngineVersion{};
    std::array<std::uint8_t, 8> FileSize{};

    static EngineFsHeader FromBytes(const std::array<std::uint8_t, kSize>& bytes);
};

/// The deprecated raw layout's header (31 bytes; numbers big-endian).
struct SEngineRawHeader {
    static constexpr std::size_t kSize = Engine::AssetPackFormat::kLegacyHeaderSize;
    std::array<char, 8> FileSignature{};
    std::array<std::uint8_t, 1> FileType{};
    std::array<std::uint8_t, 4> Format{};
    std::array<char, 6> PlayerVersion{};
    std::array<char, 8> EngineVersion{};
    std::array<std::uint8_t, 4> FileSize{};

    static SEngineRawHeader FromBytes(const std::array<std::uint8_t, kSize>& bytes);
};

class AssetBundleInfo {
public:
    static constexpr std::string_view LogTag = "AssetBundleInfo";

    /// The two signatures: the current layout's, then the raw layout's.
    struct FileSignatures {
        static constexpr std::array<char, 8> EngineFs = Engine::AssetPackFormat::kSignature;
        static constexpr std::array<char, 8> EngineRaw = Engine::AssetPackFormat::kLegacySignature;
    };

    /// Reads the header at once. An empty path or a missing file is invalid;
    /// an error of the file system while reading is passed on.
    explicit AssetBundleInfo(std::string filePath);

    AssetBundleFormat Format() const { return m_Format; }
    void SetFormat(AssetBundleFormat format) { m_Format = format; }
    bool IsValid() const { return m_IsValid; }
    void SetIsValid(bool valid) { m_IsValid = valid; }
    const std::string& FilePath() const { return _filePath; }

private:
    void ReadHeader();

    std::string _filePath;
    AssetBundleFormat m_Format = AssetBundleFormat::Unknown;
    bool m_IsValid = false;
};

}  // namespace Tamsel::Downloads
