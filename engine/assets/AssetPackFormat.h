// The layout of an asset pack file, declared once for the pack reader, the
// pack builder and the download check that a pack arrived whole.
//
//   header (34 bytes)  signature "RLXPACK1" (8), format number (u32), player
//                      version (6 characters), engine version (8 characters),
//                      archive size (u64): the file's whole length
//   index              entry count (u32), then per entry: name (u16 length +
//                      bytes), type name (u16 + bytes), offset (u64), length
//                      (u64), sub-asset count (u16) and per sub-asset its name
//                      (u16 + bytes), type name (u16 + bytes) and data (u32 +
//                      bytes: a JSON document, empty for a reference to
//                      another entry)
//   entries            the stored bytes of each entry, back to back
//
// Every number is big-endian. An older layout with the signature "RLXPACK0"
// and a 31-byte header (a file-type byte before the format number and a
// 32-bit archive size) is recognised when reading and never written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::AssetPackFormat {

/// The signature of the current layout and of the older one.
inline constexpr std::array<char, 8> kSignature = {'R', 'L', 'X', 'P', 'A', 'C', 'K', '1'};
inline constexpr std::array<char, 8> kLegacySignature = {'R', 'L', 'X', 'P', 'A', 'C', 'K', '0'};
inline constexpr std::size_t kSignatureSize = 8;
inline constexpr std::size_t kHeaderSize = 34;
inline constexpr std::size_t kLegacyHeaderSize = 31;

/// The format number the builder writes.
inline constexpr std::uint32_t kFormatNumber = 6;
/// The version texts the builder writes (padded with NULs to 6 and 8 characters).
inline constexpr std::string_view kPlayerVersion = "1.0";
inline constexpr std::string_view kEngineVersion = "rallux1";

/// Caps the reader enforces before it allocates anything (a pack may come
/// from a download).
inline constexpr std::uint32_t kMaxEntries = 1u << 16;
inline constexpr std::size_t kMaxNameLength = 1024;
inline constexpr std::size_t kMaxSubAssets = 4096;
inline constexpr std::size_t kMaxSubAssetData = 1u << 20;
inline constexpr std::uint64_t kMaxEntrySize = 1ull << 30;

/// What a header says.
struct Header {
    bool legacy = false;            // the older layout
    std::uint32_t format = 0;       // the format number
    std::string playerVersion;      // trailing NULs removed
    std::string engineVersion;      // trailing NULs removed
    std::uint64_t archiveSize = 0;  // the length the whole file should have
};

/// The header at the start of `bytes`; nothing when the bytes start with
/// neither signature or are shorter than that layout's header.
std::optional<Header> ReadHeader(std::string_view bytes);
/// The 34-byte header of the current layout.
std::string WriteHeader(std::uint32_t format, std::uint64_t archiveSize);

/// A file on disk checked against its header: the format number it
/// announces (0 when it has no known signature) and whether the archive
/// size it announces is the file's length. Reads only the header's bytes.
struct FileCheck {
    bool recognised = false;  // a known signature and a whole header
    bool legacy = false;
    std::uint32_t format = 0;
    bool complete = false;  // the file is as long as its header says
};
FileCheck CheckFile(const std::filesystem::path& file);

// Entry names. A name is looked up by an entry's whole path, that path
// without its extension, or its file name without folders and extension,
// ignoring ASCII case.
std::string LowerAscii(std::string_view text);
std::string WithoutExtension(std::string_view path);
std::string FileStem(std::string_view path);

// Big-endian numbers, as the layout stores them.
void AppendU16(std::string& out, std::uint16_t value);
void AppendU32(std::string& out, std::uint32_t value);
void AppendU64(std::string& out, std::uint64_t value);
std::uint32_t ReadU32(const unsigned char* bytes);
std::uint64_t ReadU64(const unsigned char* bytes);

}  // namespace Engine::AssetPackFormat
