#include "ui/ScrollBars.h"

#include "ui/Theme.h"

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>

namespace ScrollBars {

namespace {

QString sheet(const Theme& theme)
{
    QColor thumb = theme.color(theme.palette().tertiary);
    QColor pressed = theme.color(theme.palette().secondary);
    return QStringLiteral(
               "QScrollBar { background: transparent; border: none; margin: 2px; }"
               "QScrollBar:vertical { width: 10px; } QScrollBar:horizontal { height: 10px; }"
               "QScrollBar::handle { background: %1; border-radius: 3px; }"
               "QScrollBar::handle:vertical { min-height: 32px; } QScrollBar::handle:horizontal { min-width: 32px; }"
               "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %2; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(thumb.name(QColor::HexRgb), pressed.name(QColor::HexRgb));
}

} // namespace

void follow(QAbstractScrollArea& area, const Theme& theme)
{
    const auto apply = [&area, &theme] {
        const QString look = sheet(theme);
        area.verticalScrollBar()->setStyleSheet(look);
        area.horizontalScrollBar()->setStyleSheet(look);
    };
    apply();
    QObject::connect(&theme, &Theme::changed, &area, apply);
}

void holdSeeThrough(QScrollArea& area, QWidget* content)
{
    area.viewport()->setAutoFillBackground(false);
    area.setWidget(content);
    if (content)
        content->setAutoFillBackground(false);
}

} // namespace ScrollBars
