// The geometry package's hot paths: cubic Bezier points (the track paths
// sample their curves with them) and ear clipping of a 1,000-point outline,
// a convex one and a wavy, concave one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/geometry/Bezier.h"
#include "framework/core/geometry/Polygon.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Tamsel::Mathematics::Bezier;
using Tamsel::Mathematics::Polygon;

void BM_BezierCubic1000Samples(benchmark::State& state) {
    const Vector3 p0{0, 0, 0}, p1{3, 1, 0}, p2{7, -1, 2}, p3{10, 0, 4};
    for (auto _ : state) {
        Vector3 sum;
        for (int i = 0; i < 1000; ++i) sum += Bezier::Cubic(static_cast<float>(i) * 0.001f, p0, p1, p2, p3);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BezierCubic1000Samples);

/// 1,000 points around a circle; with `waves` the radius swings in and out.
std::vector<Vector2> Outline(int waves) {
    std::vector<Vector2> points;
    points.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 1000.0f;
        const float radius = 10.0f + (waves > 0 ? 3.0f * std::sin(static_cast<float>(waves) * angle) : 0.0f);
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

void BM_EarClipping1000(benchmark::State& state) {
    const std::vector<Vector2> outline = Outline(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto indices = Polygon::Triangulate(outline);
        if (!indices) state.SkipWithError("the outline did not triangulate");
        benchmark::DoNotOptimize(indices);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EarClipping1000)->Arg(0)->Arg(12)->ArgNames({"waves"})->Unit(benchmark::kMillisecond);

}  // namespace
