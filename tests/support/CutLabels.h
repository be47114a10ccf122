#pragma once
// The texts of a view that show cut: every visible one-line text below a widget that does not fit
// its width at its smallest allowed size; the labels given too little room, and the placeholders
// wider than their fields.
#include "ui/CapsLabel.h"
#include "ui/ChipPicker.h"
#include "ui/OverviewCell.h"
#include "ui/PaintedLines.h"
#include "ui/TextLine.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace testsupport {

inline QStringList cutLabels(const QWidget& root)
{
    // These widgets carry no meta-object of their own, so they are told apart by their C++ type.
    QStringList cut;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        if (const auto* line = dynamic_cast<const TextLine*>(widget); line && !line->text().isEmpty() && !line->fits())
            cut << line->text();
        else if (const auto* label = dynamic_cast<const CapsLabel*>(widget); label && !label->fits())
            cut << label->shownText();
        else if (const auto* runs = dynamic_cast<const TextRuns*>(widget); runs && !runs->fits())
            cut << runs->text();
        else if (const auto* picker = dynamic_cast<const ChipPicker*>(widget); picker && !picker->fits())
            cut << picker->labels();
        else if (const auto* painted = dynamic_cast<const PaintedLines*>(widget))
            cut << painted->cutLines();
    }
    return cut;
}

// The labels below `root` given less room than their text takes: a wrapped one less height than its
// lines need at its width (its last lines cut or run under what follows), a one-line one less width.
inline QStringList squeezedLabels(const QWidget& root)
{
    QStringList out;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&root) || label->text().isEmpty())
            continue;
        if (label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                              : label->width() < label->sizeHint().width() - 1)
            out << label->text();
    }
    return out;
}

// The empty line edits below `root` whose placeholder is wider than the room the edit gives its
// text (the edit's own margins of 2 on each side, and its frame), so that it shows cut.
inline QStringList cutPlaceholders(const QWidget& root)
{
    QStringList out;
    for (const QLineEdit* edit : root.findChildren<QLineEdit*>()) {
        if (!edit->isVisibleTo(&root) || !edit->text().isEmpty() || edit->placeholderText().isEmpty())
            continue;
        const QMargins margins = edit->textMargins();
        const int frame = edit->hasFrame() ? 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const qreal room = edit->contentsRect().width() - margins.left() - margins.right() - 2 * 2 - frame;
        if (QFontMetricsF(edit->font()).horizontalAdvance(edit->placeholderText()) > room)
            out << edit->placeholderText();
    }
    return out;
}

// The chip pickers below `root` whose chips were squeezed out of their own padding, so that their
// labels touch each other and the capsule's edge: their labels.
inline QStringList crowdedPickers(const QWidget& root)
{
    QStringList out;
    for (const QWidget* widget : root.findChildren<QWidget*>())
        if (const auto* picker = dynamic_cast<const ChipPicker*>(widget); picker && widget->isVisibleTo(&root) && picker->crowded())
            out << picker->labels();
    return out;
}

// Every text of a view that shows cut: the one-line texts, the squeezed labels and the placeholders.
inline QStringList cutTexts(const QWidget& root)
{
    return cutLabels(root) + squeezedLabels(root) + cutPlaceholders(root);
}

// Whether what a scroll area holds counts when it reaches past the area's viewport, or scrolls.
enum class ScrolledContents { scroll, cut };

// The visible widgets below `root` that reach more than a pixel past their parent's edges, cut off
// on screen (but for the contents of a scroll area, unless told): class, object name, geometry and
// the parent's size.
inline QStringList overflowing(const QWidget& root, ScrolledContents scrolled = ScrolledContents::scroll)
{
    QStringList out;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        // A widget of no size shows nothing to cut (and no rectangle contains it).
        if (!widget->isVisibleTo(&root) || !parent || widget->isWindow() || widget->geometry().isEmpty()
            || parent->rect().adjusted(-1, -1, 1, 1).contains(widget->geometry()))
            continue;
        const auto* area = parent->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
        if (scrolled == ScrolledContents::scroll && area && area->viewport() == parent)
            continue;
        const QRect g = widget->geometry();
        out << QStringLiteral("%1 %2 %3,%4 %5x%6 in %7x%8")
                   .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height())
                   .arg(parent->width())
                   .arg(parent->height());
    }
    return out;
}

// What of a view cannot be read whole: its cut texts and the widgets cut off by their parents.
inline QStringList unreadable(const QWidget& root)
{
    return cutTexts(root) + overflowing(root);
}

// Whether `widget` lies in what a scroll area below `root` scrolls sideways, a bar of chips too
// long for its room: what of it lies past the sides is brought into sight by the scroll.
inline bool scrolledSideways(const QWidget& widget, const QWidget& root)
{
    for (const QWidget* up = widget.parentWidget(); up && up != &root; up = up->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(up);
        if (area && area->horizontalScrollBar()->maximum() > 0)
            return true;
    }
    return false;
}

// The visible buttons below `root` that run past its left or right edge, where no look reaches
// (but for those a sideways scroll brings into sight): class, text, their reach and the root's width.
inline QStringList pastTheSides(const QWidget& root)
{
    QStringList out;
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&root) || scrolledSideways(*button, root))
            continue;
        const QRect frame(button->mapTo(&root, QPoint()), button->size());
        if (frame.left() < 0 || frame.right() >= root.width())
            out << QStringLiteral("%1 '%2' %3..%4 of %5")
                       .arg(QString::fromLatin1(button->metaObject()->className()), button->text())
                       .arg(frame.left())
                       .arg(frame.right())
                       .arg(root.width());
    }
    return out;
}

} // namespace testsupport
