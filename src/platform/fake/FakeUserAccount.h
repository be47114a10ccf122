#pragma once
#include "platform/UserAccount.h"

namespace platform::fake {

class FakeUserAccount final : public UserAccount {
public:
    FakeUserAccount(QString fullName = QStringLiteral("Ada Lovelace"), QString login = QStringLiteral("ada"))
        : m_fullName(std::move(fullName)), m_login(std::move(login)) {}
    QString fullName() const override { return m_fullName; }
    QString loginName() const override { return m_login; }
    void setFullName(QString name) { m_fullName = std::move(name); }

private:
    QString m_fullName;
    QString m_login;
};

} // namespace platform::fake
