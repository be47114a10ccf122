#include "catalog/Collectible.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(Catalog, IsOneSortedObjectWithTheSevenMembers)
{
    const QByteArray bytes = Collectible::catalog();
    EXPECT_EQ(bytes, Collectible::catalog());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    const QJsonObject catalog = doc.object();
    EXPECT_EQ(catalog.keys(), (QStringList{QStringLiteral("freeCharacters"), QStringLiteral("freeNotes"),
                                           QStringLiteral("giftNotes"), QStringLiteral("helloMoves"),
                                           QStringLiteral("items"), QStringLiteral("since"),
                                           QStringLiteral("unsendable")}));
    EXPECT_EQ(catalog[QStringLiteral("freeNotes")].toArray().size(), 13);
    EXPECT_EQ(catalog[QStringLiteral("giftNotes")].toArray().size(), 28);
    EXPECT_EQ(catalog[QStringLiteral("unsendable")].toArray(), QJsonArray{QStringLiteral("smooch")});
    // Members appear in the text in sorted order too.
    EXPECT_LT(bytes.indexOf("\"freeCharacters\""), bytes.indexOf("\"unsendable\""));
}
