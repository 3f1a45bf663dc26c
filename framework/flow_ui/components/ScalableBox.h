// A three-piece frame (two ends and a middle) stretched around content of a
// given size, along x or y.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI::Components {

class ScalableBox : public Engine::Behaviour {
public:
    float ExtraPct = 0.2f;                      // margin added to the content size
    float DefaultSize = 0.0f;                   // content size applied at start when above 0
    Engine::Ref<Engine::GameObject> LeftPiece;  // each piece shows through a renderer in itself or below
    Engine::Ref<Engine::GameObject> MiddlePiece;
    Engine::Ref<Engine::GameObject> RightPiece;
    Engine::Ref<Engine::Transform> ExpendAnchor;  // where the moving end piece goes
    bool IsExpendingRight = true;                 // the right piece moves (else the left one)
    bool StretchTexture = false;                  // stretch the middle texture instead of tiling it
    bool ExpandVertically = false;                // measure along y instead of x

    /// Measures the pieces, then applies DefaultSize when above 0.
    void Start() override;
    /// Fits the frame to content of that size.
    void UpdateBoxSize(float contentSize);

    float InitialSize() const { return _initialSize; }
    float MiddleSize() const { return _middleSize; }

    static void DescribeFields(Engine::FieldTable<ScalableBox>& f);

private:
    float HalfExtent(Engine::GameObject* piece) const;

    float _initialSize = 0.0f;  // both end pieces, measured at start
    float _middleSize = 0.0f;   // the middle piece, measured at start
};

}  // namespace Tamsel::UI::Components
