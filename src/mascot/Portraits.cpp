#include "mascot/Portraits.h"

#include "mascot/MascotCanvas.h"

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

namespace Portraits {

using Mood = MascotState::Mood;

const std::array<Dressed, dressedCount>& dressed()
{
    using C = MascotCharacter;
    static const std::array<Dressed, dressedCount> rows{{
        {C::pinky, {Costume::bunnyEars, Costume::heartGlasses}, Mood::calm},
        {C::robo, {Costume::astronautHelmet}, Mood::calm},
        {C::gramps, {Costume::topHat, Costume::monocle, Costume::mustache}, Mood::calm},
        {C::boo, {Costume::wizardHat}, Mood::calm},
        {C::goldie, {Costume::halo, Costume::goldChain}, Mood::calm},
        {C::knox, {Costume::pirateHat, Costume::eyePatch}, Mood::calm},
        {C::tiny, {Costume::propellerCap}, Mood::calm},
        {C::inky, {Costume::beret, Costume::scarf}, Mood::calm},
        {C::crumb, {Costume::chefHat}, Mood::calm},
        {C::polly, {Costume::cowboyHat, Costume::sunglasses}, Mood::calm},
        {C::purl, {Costume::laurel, Costume::lei}, Mood::calm},
        {C::pixel, {Costume::headphones, Costume::threeDGlasses}, Mood::typing},
        {C::marble, {Costume::mortarboard, Costume::nerdGlasses}, Mood::calm},
        {C::capper, {Costume::fez, Costume::bowtie}, Mood::calm},
        {C::gummy, {Costume::partyHat, Costume::clownNose}, Mood::calm},
        {C::rubbie, {Costume::sleepMask}, Mood::sleeping},
        {C::whorl, {Costume::vikingHelmet, Costume::beard}, Mood::calm},
        {C::indy, {Costume::hardHat, Costume::lanyard}, Mood::typing},
    }};
    return rows;
}

MascotState state(Mood mood)
{
    MascotState portrait;  // neutral: no minutes, streak, fatigue, flags, sulk or hurt
    portrait.mood = mood;
    portrait.warmth = 0.5;
    return portrait;
}

MascotCanvas still(MascotCharacter character, QList<Costume> costumes)
{
    MascotCanvas canvas;
    canvas.character = character;
    canvas.state = state(Mood::calm);
    canvas.costumes = std::move(costumes);
    return canvas;
}

QString fileName(MascotCharacter character, const QList<Costume>& costumes)
{
    QStringList words{Mascot::rawValue(character)};
    for (const Costume costume : costumes)
        words << costume.rawValue();
    return words.join(u'-') + QStringLiteral(".png");
}

QImage picture(MascotCharacter character, const QList<Costume>& costumes, Mood mood, const Palette& palette)
{
    const MascotCanvas canvas{.character = character, .state = state(mood), .look = {}, .costumes = costumes,
                              .act = std::nullopt, .progress = std::nullopt, .moves = true, .sparkles = true,
                              .margin = 0};
    // Always the light scheme, so the files do not depend on the desktop they were made on.
    return canvas.image(QSizeF(320, 320), 2, palette, Shade::light);
}

namespace {

// Encodes and writes one picture through a save file: a failure leaves any earlier file whole.
std::optional<QString> save(const QImage& image, const QString& path)
{
    if (image.isNull())
        return QStringLiteral("the picture could not be drawn");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

QList<Failure> render(const QString& folder, const Palette& palette)
{
    // A folder that cannot be made shows in every write below, each with its own reason.
    QDir().mkpath(folder);
    const QDir dir(folder);
    QList<Failure> failures;
    const auto write = [&](MascotCharacter character, const QList<Costume>& costumes, Mood mood) {
        const QString path = dir.filePath(fileName(character, costumes));
        if (const std::optional<QString> reason = save(picture(character, costumes, mood, palette), path))
            failures.append({path, *reason});
    };
    for (const MascotCharacter character : Mascot::allCharacters())
        write(character, {}, Mood::calm);
    for (const Dressed& row : dressed())
        write(row.character, row.costumes, row.mood);
    return failures;
}

} // namespace Portraits
