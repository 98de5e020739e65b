/*
 * Runs a plug-in's control inside a window: the host's calls become callbacks to the plug-in, and
 * the services let the plug-in ask about its control. Both sides work on one State, held by the
 * Control and by its instance on the heap, so a bound set through a service shows in Bounds at
 * once. After Close, no more callbacks are sent from here.
 */
#include "devhost/Control.h"

#include "devhost/Picture.h"

namespace devhost {

struct Control::State {
    Window& window;
    Rect bounds;
    Object graphics;
    int invalidationCount = 0;
    bool isClosed = false;
};

namespace {

Control::State* FindControl(HostObject control) {
    const Instance* instance = Host::Current().heap.Find(control);
    // The cast below holds only for instances of control classes, whose hostState is a State.
    // Other handles give nullptr, which the services have to check.
    if (!instance || !instance->objectClass->control) return nullptr;
    return static_cast<Control::State*>(instance->hostState.get());
}

void GetBounds(HostObject control, HostRect* rect) {
    const Control::State* state = FindControl(control);
    if (!state) return;
    // The order changes from left, top, width, height to top, left, bottom, right: bounds of 10,
    // 20, 100, 50 become 20, 10, 70, 110. For an unknown control the caller's record stays
    // untouched.
    const auto [left, top, width, height] = state->bounds;
    *rect = {int16_t(top), int16_t(left), int16_t(top + height), int16_t(left + width)};
}

void SetBound(HostObject control, int32_t selector, int32_t value) {
    constexpr std::array kFields{&Rect::left, &Rect::top, &Rect::width, &Rect::height};
    Control::State* state = FindControl(control);
    // Selectors 0 to 3 follow the order of kFields. A negative one turns into a huge size_t and is
    // ignored like any other out of range. The value is cut to 16 bits.
    if (state && size_t(selector) < kFields.size()) state->bounds.*kFields[selector] = int16_t(value);
}

}  // namespace

Control::Control(Window& window, std::string_view className, const Rect& bounds)
    : state(std::make_shared<State>(State{window, bounds, NewGraphics(window.Dc())})) {
    Host& host = Host::Current();
    const Class* found = host.FindClass(className);
    if (!found || !found->control) throw Error("there is no control " + std::string(className));
    Object::operator=(Adopt(host.heap.NewObject(*found, state)));
    // This comes last because a constructor that throws never reaches the destructor, which takes
    // the pointer out of the list again.
    window.controls.push_back(this);
}

Control::~Control() {
    // The close callback still needs the handle and the State, so it runs before either is let go.
    Close();
    std::erase(state->window.controls, this);
}

template <typename Result, typename... Arguments>
Result Control::Notify(HostFunction ControlBehaviour::*slot, Arguments... arguments) const {
    // The slot picks one callback from the behaviour record. A control that leaves it null gets
    // the default result, so its MouseDown returns false.
    const HostFunction callback = GetClass().control->behaviour->*slot;
    return callback ? boundary::Invoke<Result>(callback, Handle(), arguments...) : Result();
}

void Control::Open() const {
    if (!state->isClosed) Notify(&ControlBehaviour::open);
}

void Control::Redraw() const {
    if (!state->isClosed) Notify(&ControlBehaviour::redraw);
}

bool Control::MouseDown(int32_t x, int32_t y) const {
    return !state->isClosed && Notify<bool>(&ControlBehaviour::mouseDown, x, y);
}

void Control::MouseDrag(int32_t x, int32_t y) const {
    if (!state->isClosed) Notify(&ControlBehaviour::mouseDrag, x, y);
}

void Control::MouseUp(int32_t x, int32_t y) const {
    if (!state->isClosed) Notify(&ControlBehaviour::mouseUp, x, y);
}

void Control::Close() const {
    // The flag is set before the callback runs, so a nested Close or the later one from the
    // destructor does not notify twice.
    if (!std::exchange(state->isClosed, true)) Notify(&ControlBehaviour::close);
}

Rect Control::Bounds() const {
    return state->bounds;
}

void Control::SetBounds(const Rect& bounds) const {
    state->bounds = bounds;
}

Image Control::Pixels() const {
    // The pixels come from the window's context, so they include whatever else was drawn within
    // the bounds.
    return ReadPixels(state->window.Dc(), state->bounds);
}

int Control::InvalidationCount() const {
    return state->invalidationCount;
}

void OfferControlServices(ServiceTable& services) {
    services.Offer("GetControlBounds", GetBounds);
    services.Offer("ctlPosSetter", SetBound);
    services.Offer("MOXIInvalidateControl", [](HostObject control) {
        // An invalidation is only counted; drawing waits until the host calls Redraw.
        if (Control::State* state = FindControl(control)) ++state->invalidationCount;
    });
    services.Offer("MOXIGetControlHandle", [](HostObject control) {
        const Control::State* state = FindControl(control);
        return state ? state->window.Handle() : nullptr;
    });
    // Only lent: the caller takes no reference.
    services.Offer("MOXIGetControlGraphics", [](HostObject control) {
        const Control::State* state = FindControl(control);
        return state ? state->graphics.Handle() : nullptr;
    });
}

}  // namespace devhost
