#pragma once

namespace ui::testing {

// Base of the test stand-ins (scripted boxes, scripted dialogs, recorded beeps...): while an object of the
// derived class lives it is the active one, and the window layer talks to it instead of opening a real window.
// Objects nest: the one made last is active, and the one before it comes back when it goes.
template <class Derived>
class ScopedTestHook {
public:
    // The cast is made here, on a finished object, never in the constructor: while the base is being built the
    // object is not yet a Derived, and casting it there is undefined behaviour.
    static Derived* Active() { return static_cast<Derived*>(active_); }

    ScopedTestHook(const ScopedTestHook&) = delete;
    ScopedTestHook& operator=(const ScopedTestHook&) = delete;

protected:
    ScopedTestHook() : previous_(active_) { active_ = this; }
    ~ScopedTestHook() { active_ = previous_; }

private:
    ScopedTestHook* previous_;
    static inline ScopedTestHook* active_ = nullptr;
};

}  // namespace ui::testing
