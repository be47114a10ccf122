#include "text/Words.h"

// The pools that ship with the program, so that the mascot has something to say in English and
// Turkish before the first deal. A dealt pool of the same name always wins.
const QHash<QString, Words::Pool>& Words::builtIn()
{
    struct Row {
        const char* name;
        std::initializer_list<const char*> en;
        std::initializer_list<const char*> tr;
    };
    static const QHash<QString, Pool> pools = [] {
        const Row rows[] = {
            {"talk.offline",
             {"no internet. just you, me and the keys", "wi-fi's gone. i'm not going anywhere"},
             {"internet yok. bir sen, bir ben, bir de tuşlar", "wi-fi gitti. ben bir yere gitmiyorum"}},
        };
        QHash<QString, Pool> made;
        for (const Row& row : rows) {
            Pool pool;
            for (const char* line : row.en)
                pool.en.append(QString::fromUtf8(line));
            for (const char* line : row.tr)
                pool.tr.append(QString::fromUtf8(line));
            made.insert(QString::fromUtf8(row.name), std::move(pool));
        }
        return made;
    }();
    return pools;
}
