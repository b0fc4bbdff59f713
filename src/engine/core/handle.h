// Weak references. Whatever derives from Trackable can be pointed at by a Handle, and can own tweens,
// routines and listeners, which die with it.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace bristlow {

/// Expires when the object that gave it out is destroyed.
using Lifetime = std::weak_ptr<const void>;

class Trackable {
public:
    Trackable() = default;
    // A copy is another object: handles stay with the original.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }

    Lifetime lifetime() const;
    bool hasLifetime(const Lifetime& other) const;

protected:
    ~Trackable() = default;

private:
    mutable std::shared_ptr<const void> token_;
};

[[noreturn]] void throwEmptyHandle();

/// Reads as empty once its target is destroyed. Going through an empty handle throws std::logic_error.
/// T need only be complete where a handle is made from an object.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target)
        : target_(target), lifetime_(target ? target->lifetime() : Lifetime{})
    {
    }
    template <std::derived_from<Trackable> U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : target_(other.target_), lifetime_(other.lifetime_)
    {
    }
    /// For an interface, which lives as long as the object behind it.
    Handle(T& target, const Trackable& owner) : target_(&target), lifetime_(owner.lifetime()) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const
    {
        if (!*this)
            throwEmptyHandle();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class>
    friend class Handle;

    T* target_ = nullptr;
    Lifetime lifetime_;
};

} // namespace bristlow
