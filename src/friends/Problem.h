#pragma once
#include "text/Language.h"

#include <QString>

#include <optional>

class Translations;
class Words;

// What every caller keeps and shows of a failed server call: the server's reason, "offline" or
// "signed_out", and the user's message in the interface language when it was made.
struct ServerProblem {
    QString reason;
    std::optional<QString> suggestion;
    QString message;

    // The message for a reason, in a language; the suggestion is said only for "nickname_taken".
    static QString messageFor(const QString& reason, const std::optional<QString>& suggestion, Language language,
                              Translations& translations, Words& words);
};
