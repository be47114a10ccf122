#pragma once
// The texts of a view that show cut: every visible one-line text below a widget that does not fit
// its width at its smallest allowed size.
#include "ui/CapsLabel.h"
#include "ui/ChipPicker.h"
#include "ui/OverviewCell.h"
#include "ui/TextLine.h"

#include <QStringList>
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
    }
    return cut;
}

} // namespace testsupport
