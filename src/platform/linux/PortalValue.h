#pragma once
#include <QDBusArgument>
#include <QDBusVariant>
#include <QString>
#include <QVariant>

namespace platform::native {

// Where the desktop's settings portal answers.
inline const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString portalSettings = QStringLiteral("org.freedesktop.portal.Settings");

// A settings portal value without its wrappings: Read wraps the value in one variant more than
// ReadOne and the SettingChanged signal do; this peels them all. An argument that holds no variant
// gives an invalid value.
inline QVariant portalValue(QVariant value)
{
    for (int depth = 0; depth < 4; ++depth) {
        if (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
            continue;
        }
        if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
            const auto argument = value.value<QDBusArgument>();
            if (argument.currentType() != QDBusArgument::VariantType)
                return {};
            value = argument.asVariant();
            continue;
        }
        break;
    }
    return value;
}

} // namespace platform::native
