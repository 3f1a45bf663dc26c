// Lighting at a point as second-order spherical harmonics: nine coefficients
// per colour channel. Lights are added as their projection onto the real
// spherical-harmonic basis, convolved with the cosine lobe, so that
// Evaluate(normal) approximates the light a surface with that normal
// receives: an ambient colour evaluates to that colour in every direction,
// a directional light to about colour x intensity x max(0, normal . towards).
#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct SphericalHarmonicsL2 {
    static constexpr int kCoefficients = 9;
    /// [channel (r, g, b)][coefficient]
    float coefficients[3][kCoefficients] = {};

    float operator()(int rgb, int coefficient) const;
    float& operator()(int rgb, int coefficient);

    void Clear();
    void AddAmbientLight(Color color);
    /// `direction`: towards the light.
    void AddDirectionalLight(Vector3 direction, Color color, float intensity);
    /// One colour per direction (the two spans must be of the same length).
    void Evaluate(std::span<const Vector3> directions, std::span<Color> results) const;
    Color Evaluate(Vector3 direction) const;

    friend SphericalHarmonicsL2 operator+(const SphericalHarmonicsL2& a, const SphericalHarmonicsL2& b);
    friend SphericalHarmonicsL2 operator*(const SphericalHarmonicsL2& a, float s);
    friend bool operator==(const SphericalHarmonicsL2& a, const SphericalHarmonicsL2& b);
};

}  // namespace Engine
