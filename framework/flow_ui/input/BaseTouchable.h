// The common base of the world-space widgets that own touch components
// (buttons, toggles, sliders, scroll lists): a subject observers can
// register with, a switch that makes the widget refuse presses (which can
// be pinned), the keys that group and identify widgets, and the touch lock
// toggle buttons set while pressed.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/Subject.h"
#include "framework/flow_ui/input/TouchComponentEnums.h"

namespace Tamsel::Input {

class BaseTouchable : public Patterns::Observer::Subject {
public:
    BaseTouchableState State = BaseTouchableState::IsActive;  // written by buttons
    bool ActiveStateOverride = false;                         // while true, SetActive changes nothing
    int GroupKey = -1;                                        // groups widgets
    int ObjKey = -1;                                          // identifies the widget

    /// False makes the widget refuse presses.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }
    /// Sets IsActive unless ActiveStateOverride pins it.
    void SetActive(bool value) {
        if (!ActiveStateOverride) _isActive = value;
    }
    bool IsActiveStateOverride() const { return ActiveStateOverride; }
    void SetActiveStateOverride(bool value) { ActiveStateOverride = value; }

    int GetObjKey() const { return ObjKey; }
    void SetObjKey(int key) { ObjKey = key; }
    int GetGroupKey() const { return GroupKey; }
    void SetGroupKey(int key) { GroupKey = key; }

    /// Set by toggle buttons while pressed.
    bool IsTouchLocked() const { return _isTouchLocked; }
    void SetIsTouchLocked(bool value) { _isTouchLocked = value; }

    static void DescribeFields(Engine::FieldTable<BaseTouchable>& f);

protected:
    bool _isActive = true;
    bool _isTouchLocked = false;
};

}  // namespace Tamsel::Input
