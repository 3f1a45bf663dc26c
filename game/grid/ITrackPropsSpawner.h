// What a piece's props component asks of one of its props spawners (the
// spawners are the track pieces' own, above the grid): the weight of its set
// in the piece's weighted choice, and loading, giving back and destroying its
// props.
#pragma once

namespace Tamsel::Racing {
class GridObject;
}

namespace Tamsel::Racing::Grids {

class ITrackPropsSpawner {
public:
    virtual ~ITrackPropsSpawner() = default;
    virtual void Initialize(GridObject* gridObject) = 0;
    virtual void CleanUp() = 0;
    virtual float WeightChance() const = 0;
    virtual void LoadPropVisual() = 0;
    virtual void ReleaseToPropsPool() = 0;
    virtual void DestroyPropsVisuals() = 0;
};

}  // namespace Tamsel::Racing::Grids
