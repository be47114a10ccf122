#pragma once
#include <QHash>
#include <QObject>
#include <QString>

namespace platform {

// The keyboard layout in use: what each key types, and the shape of the keyboards it is made for.
class KeyLayout : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The text each key types without modifiers, by the system's key code (0 to 127), trimmed of
    // white space and control characters; keys that type nothing are left out. Empty when no layout
    // can be read.
    virtual QHash<int, QString> characters() const = 0;
    // The layout's own names of the keys that type nothing ("Menu", "Audio Raise Volume"), by the
    // system's key code; none where the layout names nothing.
    virtual QHash<int, QString> keyNames() const { return {}; }
    // Keyboards for this layout have the ISO shape (the key beside left shift, a tall Return).
    virtual bool isIso() const = 0;

signals:
    void changed();  // another layout was selected or the keymap changed; main thread
};

} // namespace platform
