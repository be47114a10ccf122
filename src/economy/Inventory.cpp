#include "economy/Inventory.h"

void Inventory::setOwned(QSet<QString> owned)
{
    if (owned == m_owned)
        return;
    m_owned = std::move(owned);
    emit ownedChanged();
}

void Inventory::setStore(KeyStore* store)
{
    m_store = store;
}
