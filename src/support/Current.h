#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

/// Base of whatever is handed in from outside: the stage, the calendar, a platform service. Constructing a T makes it
/// the one that `T::current()` gives until it is destroyed, so the application and each test choose the
/// implementations simply by owning them. Two of one type must die in the reverse order of their birth.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    /// Throws std::logic_error when nobody owns one.
    static T& current() {
        if (!newest)
            throw std::logic_error(std::string("nothing provides ") + typeid(T).name());
        return static_cast<T&>(*newest);
    }

    static bool exists() { return newest != nullptr; }

protected:
    Current() : older(newest) { newest = this; }
    ~Current() { newest = older; }

private:
    static inline Current* newest = nullptr;
    Current* older;
};
