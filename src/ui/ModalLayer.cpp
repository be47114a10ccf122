#include "ui/ModalLayer.h"

#include <QtCore/qnamespace.h>

#include <utility>

ModalLayer::Change ModalLayer::cardChanged(const std::optional<QString>& title)
{
    const std::optional<QString> before = std::exchange(m_title, title);
    if (!before)
        return title ? Change::open : Change::none;
    if (!title)
        return Change::close;
    return *before == *title ? Change::swap : Change::replace;
}

ModalLayer::Key ModalLayer::key(int key, bool popupOpen, bool meantForPopup, bool innerOpen) const
{
    if (key != Qt::Key_Escape || !cardOpen())
        return Key::passOn;
    if (popupOpen)
        return meantForPopup ? Key::passOn : Key::toPopup;
    return innerOpen ? Key::toInner : Key::closeCard;
}

bool ModalLayer::themeChanged(const QString& paletteId, bool rebuildsItself)
{
    if (paletteId == m_paletteId)
        return false;
    m_paletteId = paletteId;
    return cardOpen() && !rebuildsItself;
}
