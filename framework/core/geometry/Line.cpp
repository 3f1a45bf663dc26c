/*
 * Holds a line as slope and intercept, or as a fixed x when it is vertical, with not-a-number
 * marking the values that do not apply. The constructor derives these from the two points once.
 * GetX, GetY and GetIntersection read the derived values, while the box test and Dot read the
 * stored points, so replacing a point through its setter changes the second group but not the
 * first.
 */
#include "framework/core/geometry/Line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tamsel::Mathematics {

namespace {
constexpr float kLineNaN = std::numeric_limits<float>::quiet_NaN();
}

Line::Line(Engine::Vector2 p1, Engine::Vector2 p2)
    : m_P1(p1), m_P2(p2), m_M(kLineNaN), m_B(kLineNaN), m_Constant(kLineNaN) {
    const float dx = p2.x - p1.x;
    if (dx != 0.0f) {
        // For (1, 2) and (3, 6) the slope is 4 / 2 = 2 and the intercept 2 - 1 * 2 = 0.
        m_M = (p2.y - p1.y) / dx;
        m_B = p1.y - p1.x * m_M;
    } else {
        // Two equal points also end up here and count as a vertical line.
        m_Constant = p1.x;
    }
}

bool Line::IsVertical() const { return std::isnan(m_M) && std::isnan(m_B) && !std::isnan(m_Constant); }

float Line::GetY(float x) const {
    if (!std::isnan(m_M) || !std::isnan(m_B)) return m_M * x + m_B;
    if (IsVertical() && x == m_Constant) return std::numeric_limits<float>::infinity();
    return kLineNaN;
}

float Line::GetX(float y) const {
    if (IsVertical()) return m_Constant;
    return (y - m_B) / m_M;
}

bool Line::IsWithinSegment(Engine::Vector2 start, Engine::Vector2 end, Engine::Vector2 p) {
    const float minX = std::min(start.x, end.x);
    const float maxX = std::max(start.x, end.x);
    const float minY = std::min(start.y, end.y);
    const float maxY = std::max(start.y, end.y);
    return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
}

bool Line::IsWithinSegment(const Line& line, Engine::Vector2 p) { return IsWithinSegment(line.m_P1, line.m_P2, p); }

Engine::Vector2 Line::GetNormalIntersectOnLine(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 p) {
    const float m = (b.y - a.y) / (b.x - a.x);
    const float n = -1.0f / m;
    const float pc = p.x * n - p.y;
    const float x = (a.x * m - a.y - pc) / (m - n);
    const float y = n * x - pc;
    return {x, y};
}

Engine::Vector2 Line::GetIntersection(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c, Engine::Vector2 d) {
    return GetIntersection(Line(a, b), Line(c, d));
}

Engine::Vector2 Line::GetIntersection(const Line& line1, const Line& line2) {
    const bool vertical1 = line1.IsVertical();
    const bool vertical2 = line2.IsVertical();
    if (!vertical1 && !vertical2 && line1.m_M != line2.m_M) {
        // Setting both equations equal gives x: for y = 2x + 1 and y = -x + 4 it is (4 - 1) / (2 +
        // 1) = 1, and y is 3.
        const float x = (line2.m_B - line1.m_B) / (line1.m_M - line2.m_M);
        return {x, line2.m_B + x * line2.m_M};
    }
    if (vertical1 && !vertical2) return {line1.m_Constant, line2.GetY(line1.m_Constant)};
    if (vertical2 && !vertical1) return {line2.m_Constant, line1.GetY(line2.m_Constant)};
    // Two vertical lines or two equal slopes end here, even when the lines coincide.
    return {kLineNaN, kLineNaN};
}

float Line::Dot(const Line& line1, const Line& line2) {
    // Vector2::normalized gives zero at or below the engine's 0.00001 length.
    const Engine::Vector2 d1 = (line1.m_P2 - line1.m_P1).normalized();
    const Engine::Vector2 d2 = (line2.m_P2 - line2.m_P1).normalized();
    return Engine::Vector2::Dot(d1, d2);
}

}  // namespace Tamsel::Mathematics
