#include "dashboard/AppList.h"

#include "ui/Bar.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"
#include "ui/Picture.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QWidget* rowWidget(const Theme& theme, const AppListModel::Row& row, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(row.id);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(AppList::spacing);
    layout->addWidget(new Picture(row.icon, AppList::iconSize, widget), 0, Qt::AlignVCenter);

    auto* name = new TextLine(theme, row.name, Fonts::ui(13.5, QFont::Medium), &Palette::text, widget);
    name->setFixedWidth(AppList::nameWidth);
    layout->addWidget(name, 0, Qt::AlignVCenter);

    auto* bar = new Bar(theme, row.fraction, &Palette::accent, AppList::barMinimum, widget);
    bar->setFixedHeight(AppList::barHeight);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(bar, 1, Qt::AlignVCenter);

    auto* keys = new TextLine(theme, row.keys, Fonts::ui(12.5, QFont::Medium, Fonts::Design::monospaced),
                              &Palette::text, widget);
    keys->setFixedWidth(AppList::keysWidth);
    keys->setAlignment(Qt::AlignRight);
    layout->addWidget(keys, 0, Qt::AlignVCenter);

    auto* time = new TextLine(theme, row.time, Fonts::ui(11.5, QFont::Normal, Fonts::Design::monospaced),
                              &Palette::tertiary, widget);
    time->setFixedWidth(AppList::timeWidth);
    time->setAlignment(Qt::AlignRight);
    layout->addWidget(time, 0, Qt::AlignVCenter);
    return widget;
}

} // namespace

AppList::AppList(const Theme& theme, const QList<AppListModel::Row>& rows, QWidget* parent) : ThemedWidget(theme, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (const AppListModel::Row& row : rows)
        layout->addWidget(rowWidget(theme, row, this));
}
