#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

/// Base of whatever a Ref can point to. Main thread only.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// False once destroyed. The memory of a node or component stays readable to the end of that frame.
    bool isAlive() const { return lifeline->alive; }

protected:
    Referable() = default;
    ~Referable() {
        expire();
        lifeline->release();
    }

    /// From now on every Ref to this reads as null.
    void expire() { lifeline->alive = false; }

private:
    template <class>
    friend class Ref;

    struct Lifeline {
        int holders = 1;
        bool alive = true;

        void release();
    };

    Lifeline* lifeline = new Lifeline;
};

[[noreturn]] void throwNullRef(const std::type_info& pointerType);

/// A weak pointer that reads as null once its target is gone. Following a null one throws std::logic_error.
/// T may be incomplete wherever the Ref is not made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? target->lifeline : nullptr) {}
    Ref(const Ref& other) : Ref(other.target, other.lifeline) {}
    Ref(Ref&& other) noexcept : target(other.target), lifeline(std::exchange(other.lifeline, nullptr)) {}

    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::convertible_to<Derived*, T*> : Ref(other.get()) {}

    ~Ref() {
        if (lifeline)
            lifeline->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
        return *this;
    }

    T* get() const { return lifeline && lifeline->alive ? target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get())
            throwNullRef(typeid(Ref));
        return target;
    }

private:
    Ref(T* target, Referable::Lifeline* lifeline) : target(target), lifeline(lifeline) {
        if (lifeline)
            ++lifeline->holders;
    }

    T* target = nullptr;
    Referable::Lifeline* lifeline = nullptr;
};
