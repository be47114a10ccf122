#pragma once
#include "platform/LoginItem.h"

namespace platform::native {

// An XDG autostart entry (~/.config/autostart/vantel.desktop) that starts the app with the
// login argument.
class AutostartLoginItem final : public LoginItem {
public:
    explicit AutostartLoginItem(QString program, QString folder = defaultFolder());

    bool isEnabled() const override;
    bool needsApproval() const override { return false; }
    QString setEnabled(bool enabled) override;

    QString path() const;
    static QString defaultFolder();
    // A program path quoted for the Exec key of a desktop entry.
    static QString execQuoted(const QString& program);
    // Whether an autostart entry's text leaves it on (neither hidden nor switched off).
    static bool enabledIn(const QByteArray& entry);
    // The entry setEnabled(true) writes for `program`.
    static QString entryFor(const QString& program);

private:
    QString m_program;
    QString m_folder;
};

} // namespace platform::native
