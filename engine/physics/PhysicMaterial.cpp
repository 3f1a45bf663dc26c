/*
 * Gives one contact value from two: the higher-ranked rule is chosen, then applied to both values,
 * so swapping the two sides changes nothing.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace Engine {

float PhysicMaterial::Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
    // The order of precedence: Maximum, Multiply, Minimum, Average.
    auto rank = [](PhysicMaterialCombine rule) {
        switch (rule) {
            case PhysicMaterialCombine::Average:
                return 0;
            case PhysicMaterialCombine::Minimum:
                return 1;
            case PhysicMaterialCombine::Multiply:
                return 2;
            case PhysicMaterialCombine::Maximum:
                return 3;
        }
        return 0;
    };
    // Only one rule is applied, to both values: 0.6 under Average with 0.2 under Maximum gives
    // 0.6, not the mean 0.4. With equal ranks the rules are the same, so either will do.
    const PhysicMaterialCombine rule = rank(ruleA) >= rank(ruleB) ? ruleA : ruleB;
    switch (rule) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

}  // namespace Engine
