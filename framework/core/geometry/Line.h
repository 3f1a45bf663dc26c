// A 2D line in slope-intercept form (y = M x + B), or a vertical line at
// x = Constant. The two points it was built from are kept. A value that does
// not apply is the quiet not-a-number: a vertical line has no slope or
// intercept, a sloped one no constant. Degenerate questions (the x of a
// horizontal line, the intersection of parallels) come back as not-a-number
// or infinity rather than failing.
#pragma once

#include "engine/math/Vector2.h"

namespace Tamsel::Mathematics {

class Line {
public:
    /// The line through both points: sloped when their x differ, else vertical.
    Line(Engine::Vector2 p1, Engine::Vector2 p2);

    Engine::Vector2 P1() const { return m_P1; }
    void SetP1(Engine::Vector2 value) { m_P1 = value; }
    Engine::Vector2 P2() const { return m_P2; }
    void SetP2(Engine::Vector2 value) { m_P2 = value; }
    /// The slope (not-a-number for a vertical line).
    float M() const { return m_M; }
    void SetM(float value) { m_M = value; }
    /// The intercept with the y axis (not-a-number for a vertical line).
    float B() const { return m_B; }
    void SetB(float value) { m_B = value; }
    /// The x of a vertical line (not-a-number otherwise).
    float Constant() const { return m_Constant; }
    void SetConstant(float value) { m_Constant = value; }

    /// True when slope and intercept are absent and the constant is set.
    bool IsVertical() const;

    /// M x + B; for a vertical line positive infinity at its x, else not-a-number.
    float GetY(float x) const;
    /// The constant of a vertical line, else (y - B) / M.
    float GetX(float y) const;

    /// True when p lies in the axis-aligned box spanned by start and end, borders included.
    static bool IsWithinSegment(Engine::Vector2 start, Engine::Vector2 end, Engine::Vector2 p);
    static bool IsWithinSegment(const Line& line, Engine::Vector2 p);

    /// The foot of the perpendicular from p on the line through a and b.
    /// Horizontal and vertical lines give non-finite results.
    static Engine::Vector2 GetNormalIntersectOnLine(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 p);

    /// Where the lines (a, b) and (c, d) cross; (NaN, NaN) for parallels.
    static Engine::Vector2 GetIntersection(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c, Engine::Vector2 d);
    static Engine::Vector2 GetIntersection(const Line& line1, const Line& line2);

    /// The dot product of the two lines' unit directions (P2 - P1); a
    /// direction of length 0.00001 or less counts as zero.
    static float Dot(const Line& line1, const Line& line2);

private:
    Engine::Vector2 m_P1;
    Engine::Vector2 m_P2;
    float m_M;
    float m_B;
    float m_Constant;
};

}  // namespace Tamsel::Mathematics
