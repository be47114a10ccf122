#include "mascot/CostumeParts.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A plain outline of where a character's costumes are fitted: the head from the hat line down,
// the eyes, the mouth line and the neck line (the back shows no face). It stands in for the
// figure in these sheets.
void drawFit(QPainter& painter, MascotCharacter character, bool turnedAway)
{
    const CostumeFit fit(character);
    QPainterPath body;
    const QRectF head(50 - fit.side, fit.hatY, 2 * fit.side, 104 - fit.hatY);
    body.addRoundedRect(head, fit.side, fit.side);
    painter.setBrush(QColor(0xF2, 0xD6, 0xC2));
    painter.setPen(QPen(QColor(0x9A, 0x80, 0x70), 0.8));
    painter.drawPath(body);
    if (turnedAway)
        return;
    painter.setBrush(QColor(0x33, 0x2A, 0x26));
    painter.setPen(Qt::NoPen);
    for (const qreal x : fit.eyeXs)
        painter.drawEllipse(QPointF(x, fit.eyeY), fit.eye.width() / 2, fit.eye.height() / 2);
    painter.setPen(QPen(QColor(0x9A, 0x80, 0x70), 0.6, Qt::DashLine));
    const qreal mouth = Mascot::mouthY(character);
    painter.drawLine(QPointF(44, mouth), QPointF(56, mouth));
    painter.drawLine(QPointF(50 - fit.neck, fit.neckY), QPointF(50 + fit.neck, fit.neckY));
}

void drawPart(QPainter& painter, const CostumePart& part)
{
    painter.setPen(Qt::NoPen);
    if (part.fill) {
        painter.setBrush(*part.fill);
        painter.drawPath(part.path);
    }
    if (part.stroke) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(*part.stroke, part.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(part.path);
    }
}

// One costume on one character, as the still drawing lays it out: seen from the front, the parts
// behind the body first, the figure, then the rest; turned away, no eye or face costume and no
// front part.
void drawDressed(QPainter& painter, Costume costume, MascotCharacter character, bool turnedAway)
{
    const auto parts = Mascot::costumeParts(costume, character);
    const bool faceOnly = costume.slot() == Costume::Slot::eyes || costume.slot() == Costume::Slot::face;
    if (turnedAway) {
        drawFit(painter, character, turnedAway);
        if (!faceOnly)
            for (const CostumePart& part : parts)
                if (!part.front)
                    drawPart(painter, part);
        return;
    }
    for (const CostumePart& part : parts)
        if (part.behind)
            drawPart(painter, part);
    drawFit(painter, character, turnedAway);
    for (const CostumePart& part : parts)
        if (!part.behind)
            drawPart(painter, part);
}

// A sheet's grid: each cell the 100 × 100 box with a margin, the costume's name on the left and the
// characters' names on top, on paper.
struct SheetGrid {
    static constexpr int cell = 124, label = 110, header = 24;
    static QColor paper() { return {0xF7, 0xF5, 0xF0}; }
    // Where a point of the box in `row` and `column` lies on the sheet.
    static QPointF at(int row, int column, QPointF inBox)
    {
        return QPointF(label + column * cell + 12, header + row * cell + 20) + inBox;
    }
};

// A sheet: one row per costume, one column per character.
QImage sheet(const QList<Costume>& costumes, const QList<MascotCharacter>& characters, bool turnedAway, qreal ratio)
{
    constexpr int cell = SheetGrid::cell, label = SheetGrid::label, header = SheetGrid::header;
    const QSize size(label + cell * int(characters.size()), header + cell * int(costumes.size()));
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(SheetGrid::paper());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    for (int c = 0; c < characters.size(); ++c)
        painter.drawText(QRectF(label + c * cell, 0, cell, header), Qt::AlignCenter, Mascot::rawValue(characters[c]));
    for (int r = 0; r < costumes.size(); ++r) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(4, header + r * cell, label - 8, cell), Qt::AlignVCenter | Qt::AlignLeft,
                         costumes[r].rawValue());
        for (int c = 0; c < characters.size(); ++c) {
            painter.save();
            painter.translate(SheetGrid::at(r, c, {}));
            painter.setPen(QPen(QColor(0xDD, 0xDA, 0xD2), 0.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(0, 0, 100, 100));  // the mascot box
            drawDressed(painter, costumes[r], characters[c], turnedAway);
            painter.restore();
        }
    }
    return image;
}

// Writes the sheets of every costume on every character into $VANTEL_GALLERY_DIR (or the test's
// temporary folder), to look at by eye: the head, eye and face, and neck costumes from the front,
// and everything but the face turned away; then close-ups, five costumes at a time, on the
// characters at the ends of the fit table (the widest and narrowest heads, the lowest neck).
TEST(CostumeSheet, EveryCostumeOnEveryCharacter)
{
    const QString folder = testsupport::TestEnvironment::galleryFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    QList<Costume> head, face, neck;
    for (const Costume costume : Costume::allCases()) {
        switch (costume.slot()) {
        case Costume::Slot::head: head.append(costume); break;
        case Costume::Slot::eyes:
        case Costume::Slot::face: face.append(costume); break;
        case Costume::Slot::neck: neck.append(costume); break;
        case Costume::Slot::lamp: break;
        }
    }
    EXPECT_EQ(head.size() + face.size() + neck.size(), 45);
    const struct {
        const char* name;
        QList<Costume> costumes;
        bool turnedAway;
    } sheets[] = {{"costumes-head", head, false}, {"costumes-eyes-face", face, false},
                  {"costumes-neck", neck, false}, {"costumes-head-back", head, true},
                  {"costumes-neck-back", neck, true}};
    const QList<MascotCharacter> everyone(Mascot::allCharacters().begin(), Mascot::allCharacters().end());
    for (const auto& s : sheets) {
        const QImage image = sheet(s.costumes, everyone, s.turnedAway, 1.5);
        const QString file = folder + QStringLiteral("/") + QLatin1String(s.name) + QStringLiteral(".png");
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        // The top hat stands on every head, seen from the front or from behind.
        if (const int row = int(s.costumes.indexOf(Costume(Costume::topHat))); row >= 0)
            for (int c = 0; c < everyone.size(); ++c) {
                const QPointF crown = SheetGrid::at(row, c, {50, CostumeFit(everyone[c]).hatY - 3}) * 1.5;
                EXPECT_NE(image.pixel(crown.toPoint()), SheetGrid::paper().rgb()) << s.name << " " << c;
            }
    }
    const QList<MascotCharacter> ends{MascotCharacter::razare, MascotCharacter::indy, MascotCharacter::pinky,
                                      MascotCharacter::knox, MascotCharacter::tiny};
    const QList<Costume> all = head + face + neck;
    for (int from = 0; from < all.size(); from += 5) {
        const QImage image = sheet(all.mid(from, 5), ends, false, 2);
        const QString file = folder + QStringLiteral("/costumes-closeup-%1.png").arg(from / 5 + 1);
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }
}

} // namespace
