/*
 * Accumulates lights into coefficients and sums them back into a colour for a direction. Adding a
 * directional light and evaluating both go through Basis, so its order must agree with kLobe and
 * with the stored coefficients. The cosine scaling is applied as a light is added, which leaves
 * Evaluate a plain weighted sum. Everything is linear, so whole sets can be added together or
 * scaled.
 */
#include "engine/render/SphericalHarmonicsL2.h"

#include <stdexcept>

namespace Engine {

namespace {
// The real basis functions for a unit direction.
void Basis(Vector3 d, float out[9]) {
    out[0] = 0.282095f;
    out[1] = 0.488603f * d.y;
    out[2] = 0.488603f * d.z;
    out[3] = 0.488603f * d.x;
    out[4] = 1.092548f * d.x * d.y;
    out[5] = 1.092548f * d.y * d.z;
    out[6] = 0.315392f * (3.0f * d.z * d.z - 1.0f);
    out[7] = 1.092548f * d.x * d.z;
    out[8] = 0.546274f * (d.x * d.x - d.y * d.y);
}

// The clamped cosine lobe per band (pi, 2 pi / 3, pi / 4).
constexpr float kPi = 3.14159265f;
// Same order as Basis: entry 0 is the constant band, 1 to 3 the linear band, 4 to 8 the quadratic
// band.
constexpr float kLobe[9] = {kPi,        kPi * 2.0f / 3.0f, kPi * 2.0f / 3.0f, kPi * 2.0f / 3.0f, kPi / 4.0f,
                            kPi / 4.0f, kPi / 4.0f,        kPi / 4.0f,        kPi / 4.0f};

void Check(int rgb, int coefficient) {
    if (rgb < 0 || rgb > 2 || coefficient < 0 || coefficient > 8)
        throw std::out_of_range("Invalid SphericalHarmonicsL2 index");
}
}  // namespace

float SphericalHarmonicsL2::operator()(int rgb, int coefficient) const {
    Check(rgb, coefficient);
    return coefficients[rgb][coefficient];
}

float& SphericalHarmonicsL2::operator()(int rgb, int coefficient) {
    Check(rgb, coefficient);
    return coefficients[rgb][coefficient];
}

void SphericalHarmonicsL2::Clear() { *this = SphericalHarmonicsL2{}; }

void SphericalHarmonicsL2::AddAmbientLight(Color color) {
    // Evaluate multiplies coefficient 0 by 0.282095, so storing the inverse cancels it: a channel
    // of 0.5 is stored as about 1.772 and reads back as 0.5. The lobe factor is not applied here.
    const float k = 1.0f / 0.282095f;
    coefficients[0][0] += color.r * k;
    coefficients[1][0] += color.g * k;
    coefficients[2][0] += color.b * k;
}

void SphericalHarmonicsL2::AddDirectionalLight(Vector3 direction, Color color, float intensity) {
    const Vector3 d = direction.normalized();
    // A zero direction must stop here, because Basis still gives non-zero values for it in entries
    // 0 and 6.
    if (d == Vector3::zero) return;
    float y[9];
    Basis(d, y);
    // A light from one direction projects to Y(d); convolving with the cosine
    // lobe (what a surface facing n receives) scales each band by kLobe.
    const float channel[3] = {color.r * intensity, color.g * intensity, color.b * intensity};
    // For a white light of intensity 1 the bands sum to 0.25 + 0.5 + 0.3125 = 1.0625 facing it,
    // and to 0.25 - 0.5 + 0.3125 = 0.0625 facing directly away.
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 9; ++i) coefficients[c][i] += channel[c] * y[i] * kLobe[i];
}

Color SphericalHarmonicsL2::Evaluate(Vector3 direction) const {
    float y[9];
    Basis(direction.normalized(), y);
    float out[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 9; ++i) out[c] += coefficients[c][i] * y[i];
    // Nothing is clamped: at 120 degrees from a single unit light the sum is about -0.04. Alpha is
    // always 1.
    return {out[0], out[1], out[2], 1.0f};
}

void SphericalHarmonicsL2::Evaluate(std::span<const Vector3> directions, std::span<Color> results) const {
    // Checked before the loop, so a mismatch throws with no result written; two empty spans do
    // nothing.
    if (directions.size() != results.size())
        throw std::invalid_argument("SphericalHarmonicsL2.Evaluate: directions and results differ in length");
    for (std::size_t i = 0; i < directions.size(); ++i) results[i] = Evaluate(directions[i]);
}

SphericalHarmonicsL2 operator+(const SphericalHarmonicsL2& a, const SphericalHarmonicsL2& b) {
    SphericalHarmonicsL2 r;
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 9; ++i) r.coefficients[c][i] = a.coefficients[c][i] + b.coefficients[c][i];
    return r;
}

SphericalHarmonicsL2 operator*(const SphericalHarmonicsL2& a, float s) {
    SphericalHarmonicsL2 r;
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 9; ++i) r.coefficients[c][i] = a.coefficients[c][i] * s;
    return r;
}

// Exact comparison with no tolerance, so sums built in a different order may compare unequal.
bool operator==(const SphericalHarmonicsL2& a, const SphericalHarmonicsL2& b) {
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 9; ++i)
            if (a.coefficients[c][i] != b.coefficients[c][i]) return false;
    return true;
}

}  // namespace Engine
