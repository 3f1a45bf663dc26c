/*
 * Judges a pack file by its header alone. The constructor calls ReadHeader, which picks a layout
 * from the first 8 bytes, reads that record from the start of the file and compares the announced
 * size with the real one. The FromBytes methods cut the raw bytes into fields with Take, and
 * BigEndian turns the number fields into integers.
 */
#include "framework/device/downloads/bundles/AssetBundleInfo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "framework/device/downloads/bundles/BinaryReaderExtensions.h"

namespace Tamsel::Downloads {

namespace {

namespace fs = std::filesystem;

// Copies the next N bytes and moves the offset past them, so the order of the calls is the layout.
// It makes no bounds check: the field sizes must add up to no more than Size.
template <std::size_t N, std::size_t Size, typename Out>
void Take(const std::array<std::uint8_t, Size>& bytes, std::size_t& at, std::array<Out, N>& out) {
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<Out>(bytes[at + i]);
    at += N;
}

std::uint64_t BigEndian(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t value = 0;
    // The first byte ends up highest: 0x01, 0x02 gives 0x0102, which is 258. Up to 8 bytes fit.
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

// Offsets run 0, 8, 12, 18 and 26, and the 8 bytes of FileSize end at 34.
EngineFsHeader EngineFsHeader::FromBytes(const std::array<std::uint8_t, kSize>& bytes) {
    EngineFsHeader header;
    std::size_t at = 0;
    Take(bytes, at, header.FileSignature);
    Take(bytes, at, header.Format);
    Take(bytes, at, header.PlayerVersion);
    Take(bytes, at, header.EngineVersion);
    Take(bytes, at, header.FileSize);
    return header;
}

// The extra type byte puts Format at 9 here instead of 8; FileSize has only 4 bytes, from 27 to
// 31.
SEngineRawHeader SEngineRawHeader::FromBytes(const std::array<std::uint8_t, kSize>& bytes) {
    SEngineRawHeader header;
    std::size_t at = 0;
    Take(bytes, at, header.FileSignature);
    Take(bytes, at, header.FileType);
    Take(bytes, at, header.Format);
    Take(bytes, at, header.PlayerVersion);
    Take(bytes, at, header.EngineVersion);
    Take(bytes, at, header.FileSize);
    return header;
}

AssetBundleInfo::AssetBundleInfo(std::string filePath) : _filePath(std::move(filePath)) { ReadHeader(); }

void AssetBundleInfo::ReadHeader() {
    m_IsValid = false;
    m_Format = AssetBundleFormat::Unknown;
    std::error_code error;
    if (_filePath.empty() || !fs::is_regular_file(_filePath, error)) return;
    const auto length = fs::file_size(_filePath, error);
    if (error) return;
    std::ifstream reader(_filePath, std::ios::binary);
    if (!reader) return;
    std::array<char, 8> signature{};
    reader.read(signature.data(), static_cast<std::streamsize>(signature.size()));
    if (reader.gcount() != static_cast<std::streamsize>(signature.size())) return;  // fewer than 8 bytes
    reader.clear();
    // The record includes the signature, so reading starts again from the first byte.
    reader.seekg(0);

    if (signature == FileSignatures::EngineFs) {
        m_IsValid = true;
        const auto header = BinaryReaderExtensions::ReadStructure<EngineFsHeader>(reader);
        if (!header) {
            m_IsValid = false;  // a signature, then fewer bytes than the header holds
            return;
        }
        m_Format = static_cast<AssetBundleFormat>(BigEndian(header->Format.data(), header->Format.size()));
        const std::uint64_t size = BigEndian(header->FileSize.data(), header->FileSize.size());
        // A header that announces 1000 bytes in a file of 600 is invalid, yet the format read from
        // it is kept.
        m_IsValid = size == length;
    } else if (signature == FileSignatures::EngineRaw) {
        // The old layout is reported but still read and checked by the same size rule.
        Engine::Debug::LogError(Tamsel::Format(
            "AssetPack is in EngineRaw format (deprecated). Rebuild it with Engine 5.3+! ({0})", _filePath));
        m_IsValid = true;
        const auto header = BinaryReaderExtensions::ReadStructure<SEngineRawHeader>(reader);
        if (!header) {
            m_IsValid = false;
            return;
        }
        m_Format = static_cast<AssetBundleFormat>(BigEndian(header->Format.data(), header->Format.size()));
        const std::uint64_t size = BigEndian(header->FileSize.data(), header->FileSize.size());
        m_IsValid = length == size;
    }
    if (reader.bad()) throw std::system_error(std::make_error_code(std::errc::io_error), "Reading " + _filePath);
}

}  // namespace Tamsel::Downloads
