#pragma once
#include "dashboard/FavoriteApps.h"
#include "ui/HoverLayer.h"
#include "ui/ThemedWidget.h"

#include <QPointer>

#include <functional>

class AppInfo;
class Fmt;
class Phrase;
class TextLine;
struct DayRecord;

// "Favourite app": the app the user spent most time in on one day, with its icon. Resting the
// pointer on the cell opens the day's top five apps in a card above it. Reads only the day given.
class FavoriteAppCell final : public ThemedWidget {
public:
    struct Texts {
        const Fmt& fmt;
        std::function<QString(const Phrase&)> say;  // an interface text in the interface language
        const AppInfo& apps;                        // the apps' names and icons
    };

    // The day's top apps with their time in front and presses, the card over the cell.
    class TopApps final : public ThemedWidget {
    public:
        TopApps(const Theme& theme, const QList<FavoriteApps::Ranked>& apps, const Texts& texts,
                QWidget* parent = nullptr);
        const QList<FavoriteApps::Row>& rows() const { return m_rows; }

    private:
        QList<FavoriteApps::Row> m_rows;
    };

    static constexpr int maximumWidth = 150, gapAbove = 8;

    FavoriteAppCell(const Theme& theme, const DayRecord& day, Texts texts, QWidget* parent = nullptr);
    ~FavoriteAppCell() override;

    // Shows another day (or the same day grown); an open card follows.
    void setDay(const DayRecord& day);

    const QList<FavoriteApps::Ranked>& ranked() const { return m_ranked; }
    // The shown name: the favourite's lower-cased name, or "—" with no ranked app.
    QString shownName() const;
    bool hovering() const { return m_hovering; }
    // The open card, for pictures and tests; none while closed.
    TopApps* topApps() const;
    HoverLayer* layer() const { return m_layer; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void fill();
    void setHovering(bool hovering);
    void place();

    Texts m_texts;
    QList<FavoriteApps::Ranked> m_ranked;
    QWidget* m_value = nullptr;
    TextLine* m_name = nullptr;
    bool m_hovering = false;
    QPointer<HoverLayer> m_layer;
    TopApps* m_card = nullptr;
};
