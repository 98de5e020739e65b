#pragma once

#include "devhost/Object.h"
#include "devhost/Window.h"

namespace devhost {

// A plug-in's control, placed in a window. It is constructed but not yet open, so that the application can set its
// properties and handlers first; destroying it closes it. Host::inRuntime tells it whether this is design time.
class Control : public Object {
public:
    Control(Window& window, std::string_view className, const Rect& bounds);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The callbacks. None reaches a control that has been closed. Mouse positions are in the window's coordinates.
    void Open() const;
    void Redraw() const;
    bool MouseDown(int32_t x, int32_t y) const;
    void MouseDrag(int32_t x, int32_t y) const;
    void MouseUp(int32_t x, int32_t y) const;
    void Close() const;

    // Moving or resizing does not redraw.
    Rect Bounds() const;
    void SetBounds(const Rect& bounds) const;

    // What the window shows in the control's rectangle.
    Image Pixels() const;

    // How often the control has asked to be redrawn.
    int InvalidationCount() const;

    struct State;

private:
    template <typename Result = void, typename... Arguments>
    Result Notify(HostFunction ControlBehaviour::*slot, Arguments... arguments) const;

    std::shared_ptr<State> state;
};

void OfferControlServices(ServiceTable& services);

}  // namespace devhost
