#include "platform/linux/PasswdAccount.h"

#include <pwd.h>
#include <unistd.h>

namespace platform::native {

QString PasswdAccount::fullName() const
{
    const passwd* entry = getpwuid(getuid());
    if (!entry || !entry->pw_gecos)
        return {};
    return QString::fromLocal8Bit(entry->pw_gecos).section(QLatin1Char(','), 0, 0);
}

QString PasswdAccount::loginName() const
{
    const passwd* entry = getpwuid(getuid());
    if (entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace platform::native
