#pragma once
#include <QString>

namespace platform {

// Starting the app when the user logs in.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    virtual bool isEnabled() const = 0;
    virtual bool needsApproval() const = 0;   // the desktop wants the user to approve it first
    // Returns an empty text on success, else what went wrong.
    virtual QString setEnabled(bool enabled) = 0;
    static constexpr const char* loginArgument = "--login";  // marks a launch at login
};

} // namespace platform
