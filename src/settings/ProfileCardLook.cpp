#include "settings/ProfileCardLook.h"

#include "friends/ProfileMove.h"

namespace ProfileCardLook {

Look exportCard(const ProfileMove::ExportCard& card, const QString& cancel)
{
    using State = ProfileMove::ExportCard::State;
    Look look;
    look.width = exportWidth;
    look.symbol = Symbol{QStringLiteral("person.badge.key.fill"), 20, Tone::accent, 26, 12};
    const QStringList texts = card.texts();
    // What the file is worth, how the owner is asked, the fresh key's warning, the refusal.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const bool refusal = card.state() == State::refused && i + 1 == texts.size();
        if (i == 0)
            look.beside.push_back({texts[i], 13, Tone::text});
        else if (refusal)
            look.beside.push_back({texts[i], 12, Tone::red});
        else if (i == 2 && card.fresh())
            look.beside.push_back({texts[i], 12.5, Tone::red});
        else
            look.beside.push_back({texts[i], 12.5, Tone::secondary});
    }
    if (const std::optional<QString> why = card.refusal())
        look.beside.push_back({*why, 12, Tone::secondary});
    look.buttons = {{QStringLiteral("cancel"), cancel, false, Chime::tap, true, {}}};
    if (card.offersGoOn())
        look.buttons.push_back(
            {QStringLiteral("goOn"), card.goOn(), true, Chime::press, card.canGoOn(), QStringLiteral("touchid")});
    return look;
}

Look importCard(const ProfileMove::ImportCard& card, const QString& cancel, const QString& done)
{
    Look look;
    look.width = importWidth;
    const QStringList texts = card.texts();
    if (card.state() == ProfileMove::ImportCard::State::arrived) {
        look.symbol = Symbol{QStringLiteral("checkmark.circle.fill"), 17, Tone::green, 0, 10};
        look.beside.push_back({texts.value(0), 13, Tone::text});
        look.buttons = {{QStringLiteral("done"), done, true, Chime::press, true, {}}};
        return look;
    }
    look.symbol = Symbol{QStringLiteral("person.crop.circle.badge.checkmark"), 17, Tone::accent, 0, 10};
    look.beside.push_back({texts.value(0), 13, Tone::text});
    if (texts.size() > 1)  // the profile left behind
        look.below.push_back({texts.at(1), 12, Tone::secondary});
    if (const std::optional<QString> problem = card.problem())
        look.below.push_back({*problem, 12, Tone::red});
    look.buttons = {{QStringLiteral("cancel"), cancel, false, Chime::tap, true, {}},
                    {QStringLiteral("bring"), card.bringLabel(), true, Chime::press, card.canBring(), {}}};
    return look;
}

Look messageCard(const QString& message, const QString& done)
{
    Look look;
    look.width = messageWidth;
    look.beside.push_back({message, 13, Tone::text});
    look.buttons = {{QStringLiteral("done"), done, true, Chime::press, true, {}}};
    return look;
}

} // namespace ProfileCardLook
