/*
 * Turns the pack's header into bytes and back, and supplies the number and name helpers that go
 * with it. ReadHeader tells the two layouts apart by signature and checks the length before it
 * reads fields at fixed positions. CheckFile feeds it the first bytes of a file and compares the
 * announced size with the real one.
 */
#include "engine/assets/AssetPackFormat.h"

#include <algorithm>
#include <fstream>

namespace Engine::AssetPackFormat {

namespace {

bool StartsWith(std::string_view bytes, const std::array<char, 8>& signature) {
    // The size test must come first, because std::equal reads eight bytes from `bytes` without
    // knowing where they end.
    return bytes.size() >= kSignatureSize && std::equal(signature.begin(), signature.end(), bytes.begin());
}

std::string TextField(std::string_view bytes) {
    std::string text(bytes);
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

// Adds exactly `width` bytes, cutting longer text and padding shorter text, so the fields after it
// keep their positions.
void AppendText(std::string& out, std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, '\0');
    out += field;
}

// Checks no bounds; callers verify the length first. Unsigned bytes matter because a plain char of
// 0x80 or more may be negative and would spoil the assembled number.
const unsigned char* Raw(std::string_view bytes, std::size_t at) {
    return reinterpret_cast<const unsigned char*>(bytes.data()) + at;
}

}  // namespace

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string WithoutExtension(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::size_t fileStart = slash == std::string_view::npos ? 0 : slash + 1;
    const auto dot = path.rfind('.');
    // A leading dot (".hidden") starts a name, not an extension.
    if (dot == std::string_view::npos || dot <= fileStart) return std::string(path);
    return std::string(path.substr(0, dot));
}

std::string FileStem(std::string_view path) {
    std::string stem = WithoutExtension(path);
    const auto slash = stem.rfind('/');
    return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

// High byte first: 258 is stored as 1, 2.
void AppendU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value & 0xFF));
}

void AppendU32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendU64(std::string& out, std::uint64_t value) {
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t ReadU32(const unsigned char* bytes) {
    // Each byte is widened before shifting, since a promoted int could overflow when shifted by
    // 24.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

std::uint64_t ReadU64(const unsigned char* bytes) { return (std::uint64_t{ReadU32(bytes)} << 32) | ReadU32(bytes + 4); }

std::optional<Header> ReadHeader(std::string_view bytes) {
    Header header;
    if (StartsWith(bytes, kSignature)) {
        if (bytes.size() < kHeaderSize) return std::nullopt;
        header.format = ReadU32(Raw(bytes, 8));
        header.playerVersion = TextField(bytes.substr(12, 6));
        header.engineVersion = TextField(bytes.substr(18, 8));
        header.archiveSize = ReadU64(Raw(bytes, 26));
        return header;
    }
    if (StartsWith(bytes, kLegacySignature)) {
        if (bytes.size() < kLegacyHeaderSize) return std::nullopt;
        header.legacy = true;
        // Byte 8 is the file type and is skipped, which puts each later field one byte further on
        // than in the current layout.
        header.format = ReadU32(Raw(bytes, 9));
        header.playerVersion = TextField(bytes.substr(13, 6));
        header.engineVersion = TextField(bytes.substr(19, 8));
        header.archiveSize = ReadU32(Raw(bytes, 27));
        return header;
    }
    return std::nullopt;
}

// The widths add up to kHeaderSize: 8+4+6+8+8 = 34.
std::string WriteHeader(std::uint32_t format, std::uint64_t archiveSize) {
    std::string out(kSignature.begin(), kSignature.end());
    AppendU32(out, format);
    AppendText(out, kPlayerVersion, 6);
    AppendText(out, kEngineVersion, 8);
    AppendU64(out, archiveSize);
    return out;
}

FileCheck CheckFile(const std::filesystem::path& file) {
    FileCheck check;
    std::error_code ec;
    // Early returns hand back the defaults, so a missing file looks the same as one without a
    // known signature.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return check;
    const auto length = std::filesystem::file_size(file, ec);
    if (ec) return check;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(kHeaderSize, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Shrinks the buffer to what was really read, so ReadHeader's length checks see a short file
    // as short. A 31-byte legacy file still passes.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    const auto header = ReadHeader(bytes);
    if (!header) return check;
    check.recognised = true;
    check.legacy = header->legacy;
    check.format = header->format;
    // Demands equality, so a file with extra bytes at the end is incomplete too. A 77-byte pack
    // cut to 50 is recognised but not complete.
    check.complete = header->archiveSize == length;
    return check;
}

}  // namespace Engine::AssetPackFormat
