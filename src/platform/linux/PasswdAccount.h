#pragma once
#include "platform/UserAccount.h"

namespace platform::native {

// The account from the password database; the full name is the first field of its GECOS entry.
class PasswdAccount final : public UserAccount {
public:
    QString fullName() const override;
    QString loginName() const override;
};

} // namespace platform::native
