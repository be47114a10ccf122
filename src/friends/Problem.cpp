#include "friends/Problem.h"

#include "text/Phrase.h"
#include "text/Rendering.h"

#include <QHash>

namespace {

// The user's words for each reason the server or a caller's own check gives.
Phrase phraseFor(const QString& reason, const std::optional<QString>& suggestion)
{
    if (reason == QLatin1StringView("nickname_taken"))
        return suggestion ? Phrase::of("That name's taken. How about ", *suggestion, "?") : Phrase("That name's taken.");
    if (reason == QLatin1StringView("points"))
        return Phrase::of("A hello is ", QStringLiteral("10"),
                          " points, and there aren't enough yet. A bit more typing will do it.");
    static const QHash<QString, Phrase> plain{
        {QStringLiteral("offline"), "Can't reach the server right now. It'll try again in a bit."},
        {QStringLiteral("untrusted"), "The server's certificate isn't trusted on this computer."},
        {QStringLiteral("nickname"), "A nickname needs 2 to 16 characters."},
        {QStringLiteral("code"), "That doesn't look like a code. It's six letters and numbers."},
        {QStringLiteral("no_such_code"), "Nobody has that code. Check it with your friend?"},
        {QStringLiteral("self"), "That's your own code."},
        {QStringLiteral("limit"), "That's enough for today. Try again tomorrow."},
        {QStringLiteral("not_yours"), "That isn't in your collection any more."},
        {QStringLiteral("not_friends"), "You're not friends any more."},
        {QStringLiteral("too_new"), "New to Vantel: gifts can go from you in a few days."},
        {QStringLiteral("full"), "They've a lot waiting from you already. Once they've seen some, send more."},
        {QStringLiteral("note"), "That line doesn't go with this."},
        {QStringLiteral("nothing_left"), "The wheel has nothing left for you to find."},
        {QStringLiteral("no_darts"), "Out of darts. One comes back every hour."},
        {QStringLiteral("darts_day"), "You've reached today's limit for darts. The board's back tomorrow."},
        {QStringLiteral("update"), "This needs a newer Vantel. Update it from the menu."},
        {QStringLiteral("their_update"), "Their Vantel is too old for this. Once they've updated, try again."},
        {QStringLiteral("duel_open"), "There's a duel on between you already."},
        {QStringLiteral("duel_over"), "That duel's over."},
        {QStringLiteral("duel_thrown"), "Your five are in already."},
        {QStringLiteral("not_aimed"), "That board isn't up yet."},
        {QStringLiteral("no_duel"), "That duel's gone."},
        {QStringLiteral("entrance"), "That way in isn't one there is."},
        {QStringLiteral("hidden"), "Join friends again first."},
        {QStringLiteral("replied"), "You've answered that one already."},
        {QStringLiteral("signed_out"), "The server doesn't know this computer any more. Join again."},
        {QStringLiteral("words"), "That file's profile is gone, or the file was replaced by a newer one."},
        {QStringLiteral("words_taken"), "That didn't take. Try again."},
        // This computer's own: the keyring would not keep the sign-in the server gave.
        {QStringLiteral("sign_in_unstored"),
         "Vantel couldn't keep your sign-in in the keyring. Unlock it, and Vantel will try again."},
        // A profile brought in needs the keyring for its sign-in; nothing tries again by itself.
        {QStringLiteral("keyring_locked"),
         "The keyring can't keep your sign-in right now. Unlock it, then bring your profile here again."},
    };
    return plain.value(reason, Phrase("Something went wrong. Try again in a bit."));
}

} // namespace

QString ServerProblem::messageFor(const QString& reason, const std::optional<QString>& suggestion, Language language,
                                  Translations& translations, Words& words)
{
    return translated(phraseFor(reason, suggestion), language, translations, words);
}
