// Fixed-layout records read from a stream of bytes. A record type names its
// byte size (`kSize`) and fills itself from exactly that many bytes
// (`FromBytes`), field by field in layout order; the reader never reads
// more than the record's size, and a stream that ends first gives nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>

namespace Tamsel::Downloads {

template <typename T>
concept FixedLayoutRecord = requires(const std::array<std::uint8_t, T::kSize>& bytes) {
    {T::FromBytes(bytes)};
};

class BinaryReaderExtensions {
public:
    BinaryReaderExtensions() = delete;

    /// Fills a T from its bytes in layout order.
    template <FixedLayoutRecord T>
    static T BytesToStructure(const std::array<std::uint8_t, T::kSize>& bytes) {
        return T::FromBytes(bytes);
    }

    /// Reads exactly T's size from the reader; nothing when fewer bytes remain.
    template <FixedLayoutRecord T>
    static std::optional<T> ReadStructure(std::istream& reader) {
        std::array<std::uint8_t, T::kSize> bytes{};
        reader.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (reader.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
        return BytesToStructure<T>(bytes);
    }
};

}  // namespace Tamsel::Downloads
