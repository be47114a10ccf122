#pragma once
#include <QString>

namespace platform {

// The user account the app runs under.
class UserAccount {
public:
    virtual ~UserAccount() = default;
    virtual QString fullName() const = 0;   // the account's full name; may be empty
    virtual QString loginName() const = 0;  // the short login name
};

} // namespace platform
