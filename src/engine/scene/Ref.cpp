/*
 * Frees the liveness record once the target and its Refs have all let go, and reports null
 * dereferences.
 */
#include "engine/scene/Ref.h"

#include <boost/core/demangle.hpp>

#include <stdexcept>

void Referable::Lifeline::release() {
    if (--holders == 0)
        delete this;
}

void throwNullRef(const std::type_info& pointerType) {
    throw std::logic_error("followed a null " + boost::core::demangle(pointerType.name()));
}
