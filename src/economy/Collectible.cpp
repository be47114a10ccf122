#include "economy/Collectible.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Collectible {

QByteArray catalog()
{
    auto strings = [](std::initializer_list<const char*> names) {
        QJsonArray list;
        for (const char* name : names)
            list.append(QString::fromLatin1(name));
        return list;
    };
    // The items and their versions join as the collection is filled in; the fixed lists stand now.
    const QJsonObject document{
        {QStringLiteral("items"), QJsonObject{}},
        {QStringLiteral("helloMoves"), strings({"wink", "grin", "nod"})},
        {QStringLiteral("unsendable"), strings({"smooch"})},
        {QStringLiteral("freeNotes"),
         strings({"hi", "thinkingOfYou", "keepGoing", "water", "missYou", "hugged", "smiling", "notSulking",
                  "alwaysBusy", "gotYouSomething", "madeMeThink", "wearWithPride", "justBecause"})},
        {QStringLiteral("giftNotes"),
         strings({"gotYouSomething", "madeMeThink", "wearWithPride", "justBecause", "onSale", "keepReceipt",
                  "welcomeInAdvance", "suitsYou", "dontAsk", "foundIt", "regift", "unboxing", "exquisiteTaste",
                  "costMePoints", "stateOfMind", "littleSomething", "tagMe", "madeItMyself", "destined",
                  "iWillKnow", "dressCode", "compliments", "legacy", "songs", "wrappedWithLove", "cuteInThis",
                  "thinkOfMe", "wantedYouToHave"})},
        {QStringLiteral("freeCharacters"), strings({"razare"})},
        {QStringLiteral("since"), QJsonObject{}},
    };
    // QJsonObject keeps its members sorted by key, as the document wants them.
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

QString Item::id() const
{
    static const char* const kinds[] = {"move", "costume", "character", "note", "entrance"};
    return QLatin1StringView(kinds[int(kind)]) + u'.' + name;
}

namespace {
QList<Item>& items()
{
    static QList<Item> list;
    return list;
}
} // namespace

const QList<Item>& all()
{
    return items();
}

void setAll(QList<Item> list)
{
    items() = std::move(list);
}

} // namespace Collectible
