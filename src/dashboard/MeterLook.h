#pragma once
#include "text/Phrase.h"
#include "ui/Palette.h"

#include <QString>

#include <optional>

// What the tiredness capsule shows for one reading of the model: its label, bar, leaf, percentage
// and colours. The capsule widget only draws this.
struct MeterLook {
    enum class Tint { calm, weary, overdue };

    bool resting = false;
    Phrase label = Phrase("Tiredness");
    QString symbol;
    qreal fill = 0;          // the bar's fraction, capped at 1
    qreal minimumFill = 0;   // points: a sliver while there is any tiredness at all
    Tint level = Tint::calm;
    bool percentTinted = false;  // the percentage in the level tint, else in the text colour
    qint64 percent = 0;
    std::optional<Phrase> leaf;  // the rested-start leaf's help text
    Phrase help{""};

    static constexpr qreal restingAfter = 5;  // idle seconds

    static MeterLook of(double fatigue, bool resting, double freshness, int breakMinutes);
    bool operator==(const MeterLook&) const = default;

    // The palette's calm colour: highlight on the warm palettes, accent on the others.
    static Color calmTint(const Palette& palette);
    static Color tint(Tint tint, const Palette& palette);
};
