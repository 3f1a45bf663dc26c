// The run-time switches of one truck.
#pragma once

namespace KOVA::Characters {

class CharacterProperties {
public:
    bool CanDropItemOnTouch() const { return m_CanDropItemOnTouch; }
    void SetCanDropItemOnTouch(bool value) { m_CanDropItemOnTouch = value; }
    void ResetData() { m_CanDropItemOnTouch = true; }

private:
    bool m_CanDropItemOnTouch = true;
};

}  // namespace KOVA::Characters
