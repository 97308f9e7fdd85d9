#pragma once

#include "platform/online/Pending.h"
#include "support/Current.h"

/// Who this device is to the backend. It is remembered from run to run, until the server rejects it.
class SignIn : public Current<SignIn> {
public:
    virtual ~SignIn() = default;

    /// The device's own uid.
    virtual std::optional<std::string> currentUser() const = 0;
    /// Answers the current user's uid, and first makes one if there is none.
    virtual Pending<std::string> signInAnonymously() = 0;
    /// Whether the server lets this device act as `uid`: its own, or one that came with a restored saved game. A uid in
    /// the save that is not owned belongs to another server, or to a token that was lost.
    virtual bool owns(std::string_view uid) const = 0;
};
