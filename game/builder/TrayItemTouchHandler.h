// What a populated tray does with its items' taps and drag-outs. The base
// handler does nothing; the car tray's handler puts a car on the start piece.
#pragma once

namespace Tamsel::Racing {

class TrayItem;

class TrayItemTouchHandler {
public:
    virtual ~TrayItemTouchHandler() = default;

    virtual bool HasCustomDraggedOutBehaviour() const { return false; }
    virtual void AddTrayItem(TrayItem* /*trayItem*/) {}
    virtual void RemoveTrayItem(TrayItem* /*trayItem*/) {}
    virtual void OnTapped(TrayItem* /*trayItem*/) {}
    virtual void OnTrayItemSpawned(TrayItem* /*trayItem*/) {}
    virtual void CustomTrayItemDraggedOutBehaviour(TrayItem* /*trayItem*/) {}
    virtual void OnTrayPopulated() {}
    virtual void CleanUp() {}
};

}  // namespace Tamsel::Racing
