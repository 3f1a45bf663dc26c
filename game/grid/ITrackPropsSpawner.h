// What a piece's props component asks of one of its props spawners (the
// spawners are the track pieces' own, above the grid): the weight of its set
// in the piece's weighted choice, and loading, giving back and destroying its
// props. A direction-arrow spawner also says which way its arrows point and
// names its twin with the arrows the other way.
#pragma once

namespace Tamsel::Racing {
class GridObject;
}

namespace Tamsel::Racing::Grids {

class ITrackPropsSpawner {
public:
    enum class eArrowDirection { NONE = 0, RIGHT = 1, LEFT = 2 };

    virtual ~ITrackPropsSpawner() = default;
    virtual void Initialize(GridObject* gridObject) = 0;
    virtual void CleanUp() = 0;
    virtual float WeightChance() const = 0;
    virtual void LoadPropVisual() = 0;
    virtual void ReleaseToPropsPool() = 0;
    virtual void DestroyPropsVisuals() = 0;

    /// True for a spawner of direction arrows.
    virtual bool IsDirectionArrowSpawner() const { return false; }
    /// The way its arrows point (NONE for other spawners).
    virtual eArrowDirection ArrowPointing() const { return eArrowDirection::NONE; }
    /// The twin spawner with the arrows the other way, or null.
    virtual ITrackPropsSpawner* OppositeArrowSpawner() const { return nullptr; }
};

}  // namespace Tamsel::Racing::Grids
