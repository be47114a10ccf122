#pragma once
#include <QObject>
#include <QSet>

class KeyStore;

// The points wallet and the collection of owned collectibles. For now it holds what the rest of
// the app reads of it: the owned ids and the day store the points rules will read.
class Inventory : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QSet<QString>& owned() const { return m_owned; }
    bool owns(const QString& id) const { return m_owned.contains(id); }
    void setOwned(QSet<QString> owned);

    KeyStore* store() const { return m_store; }
    void setStore(KeyStore* store);

signals:
    void ownedChanged();

private:
    QSet<QString> m_owned;
    KeyStore* m_store = nullptr;
};
