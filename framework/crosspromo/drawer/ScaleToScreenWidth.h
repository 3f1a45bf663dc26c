// Stretches its object across the GUI camera's visible width (its local x
// scale), keeping its height and depth.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::CrossPromo {

class ScaleToScreenWidth : public Engine::Behaviour {
public:
    void Start() override;
    static void DescribeFields(Engine::FieldTable<ScaleToScreenWidth>& f) { (void)f; }
};

}  // namespace Tamsel::CrossPromo
