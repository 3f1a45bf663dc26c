// A text of the text-mesh library that shows the localised text of a key
// (the key itself when it has none), read when it starts and on SetKey. The
// challenge zone and the reward payoffs use it.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace Engine {
class MeshText;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class MeshTextLocalizedText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::MeshText> m_Text;  // the library text shown on
    std::string m_LocalizedKey;

    void SetKey(const std::string& key);

    static void DescribeFields(Engine::FieldTable<MeshTextLocalizedText>& f);

protected:
    void Start() override;
};

}  // namespace Tamsel::Racing
