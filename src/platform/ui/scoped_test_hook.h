#pragma once

namespace ui::testing {

// Base of the test stand-ins (scripted boxes, scripted dialogs, recorded beeps...): while an object of the
// derived class lives it is the active one, and the window layer talks to it instead of opening a real window.
// Objects nest: the one made last is active, and the one before it comes back when it goes.
template <class Derived>
class ScopedTestHook {
public:
    static Derived* Active() { return active_; }

    ScopedTestHook(const ScopedTestHook&) = delete;
    ScopedTestHook& operator=(const ScopedTestHook&) = delete;

protected:
    ScopedTestHook() : previous_(active_) { active_ = static_cast<Derived*>(this); }
    ~ScopedTestHook() { active_ = previous_; }

private:
    Derived* previous_;
    static inline Derived* active_ = nullptr;
};

}  // namespace ui::testing
