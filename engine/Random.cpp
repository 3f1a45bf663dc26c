/*
 * Produces repeatable pseudo-random numbers, shapes and identifiers from a 32-bit seed. Every
 * result of a generator comes from NextUInt, which advances its four-word state, so the number and
 * order of draws decide all later results. Random forwards to one shared generator and keeps a
 * second one for identifiers; Random::InitState seeds both.
 */
#include "engine/Random.h"
#include "engine/RunSeed.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void RandomGenerator::InitState(std::uint32_t seed) {
    // The state is spread from the seed so nearby seeds give unrelated runs.
    const std::uint32_t multiplier = 1812433253u;
    // Arithmetic wraps at 32 bits. Seed 0 gives s0 = 0 and s1 = 1, so the four words are never all
    // zero, a state from which NextUInt would return 0 forever.
    m_State.s0 = seed;
    m_State.s1 = multiplier * m_State.s0 + 1;
    m_State.s2 = multiplier * m_State.s1 + 1;
    m_State.s3 = multiplier * m_State.s2 + 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    // xorshift128
    std::uint32_t t = m_State.s0 ^ (m_State.s0 << 11);
    // The words move down one place; t was taken from the old s0 first, because this line
    // overwrites it.
    m_State.s0 = m_State.s1;
    m_State.s1 = m_State.s2;
    m_State.s2 = m_State.s3;
    m_State.s3 = m_State.s3 ^ (m_State.s3 >> 19) ^ t ^ (t >> 8);
    return m_State.s3;
}

float RandomGenerator::value() {
    // 23 bits of the draw over 2^23 - 1, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float RandomGenerator::Range(float min, float max) {
    float t = value();
    // Works for reversed bounds, as the difference turns negative: from 4 to 2 with t = 0.25 gives
    // 3.5.
    return min + (max - min) * t;
}

int RandomGenerator::Range(int min, int max) {
    // Returns without a draw, so the stream stays where it was; it also keeps a span of 0 away
    // from the % below.
    if (min == max) return min;
    if (min > max) {
        // The engine's rule: a reversed range picks in (max, min].
        std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
        // Range(5, 2) has span 3 and subtracts 0, 1 or 2, giving 5, 4 or 3.
        return static_cast<int>(static_cast<std::int64_t>(min) - NextUInt() % span);
    }
    // In 64 bits: the whole int range spans more than an int holds.
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Range(2, 5) has span 3 and gives 2, 3 or 4.
    return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt() % span);
}

Vector2 RandomGenerator::insideUnitCircle() {
    float angle = value() * 2.0f * 3.14159265358979f;
    // The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, and that
    // circle holds a quarter of the disc.
    float radius = std::sqrt(value());
    return Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
}

Vector3 RandomGenerator::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even z with an even angle covers
    // the surface evenly.
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * 3.14159265358979f;
    // The max keeps a rounding error below zero out of sqrt, which would return NaN.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(angle), r * std::sin(angle), z);
}

// Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius 0.5.
Vector3 RandomGenerator::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion RandomGenerator::rotation() {
    // Uniform over rotations (Shoemake's method).
    float u1 = value(), u2 = value(), u3 = value();
    const float twoPi = 2.0f * 3.14159265358979f;
    // The squares of a and b add up to 1, which makes the quaternion unit length.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(twoPi * u2), a * std::cos(twoPi * u2), b * std::sin(twoPi * u3),
                      b * std::cos(twoPi * u3));
}

RandomGenerator& Random::Generator() {
    static RandomGenerator s_Generator(0);
    return s_Generator;
}

namespace {
RandomGenerator& IdGenerator() {
    // The same seed that InitState(0) would give this generator, so a run that never sets a seed
    // matches one seeded with 0.
    static RandomGenerator s_Generator(~0u);
    return s_Generator;
}
std::uint32_t s_RunSeed = 0;
}  // namespace

std::uint32_t RunSeed() { return s_RunSeed; }

void Random::InitState(std::uint32_t seed) {
    s_RunSeed = seed;
    Generator().InitState(seed);
    IdGenerator().InitState(~seed);  // another stream of the same seed
}

std::string Random::NewId() {
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        const std::uint32_t word = IdGenerator().NextUInt();
        // Takes the low byte first by shifting, so the id does not depend on the machine's byte
        // order: 0x11223344 gives 44, 33, 22, 11.
        for (int b = 0; b < 4; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    return IdText(bytes);
}

std::string Random::IdText(const std::uint8_t* bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        std::uint8_t byte = bytes[i];
        // Works on a copy, so the caller's bytes stay as they are; 0xAB becomes 0x4B here, and
        // 0xFF at index 8 becomes 0xBF.
        if (i == 6) byte = static_cast<std::uint8_t>((byte & 0x0F) | 0x40);  // version 4
        if (i == 8) byte = static_cast<std::uint8_t>((byte & 0x3F) | 0x80);  // the standard variant
        // Gives groups of 8-4-4-4-12 digits: 32 digits and 4 dashes fill the 36 reserved
        // characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[byte >> 4]);
        text.push_back(kHex[byte & 15]);
    }
    return text;
}
float Random::value() { return Generator().value(); }
float Random::Range(float min, float max) { return Generator().Range(min, max); }
int Random::Range(int min, int max) { return Generator().Range(min, max); }
Vector2 Random::insideUnitCircle() { return Generator().insideUnitCircle(); }
Vector3 Random::insideUnitSphere() { return Generator().insideUnitSphere(); }
Vector3 Random::onUnitSphere() { return Generator().onUnitSphere(); }
Quaternion Random::rotation() { return Generator().rotation(); }
RandomGenerator::State Random::state() { return Generator().state(); }
// Moves only the shared generator; the identifier stream and the value of RunSeed stay as they
// are.
void Random::setState(RandomGenerator::State state) { Generator().setState(state); }

}  // namespace Engine
