#pragma once
// The dashboard's views on the app core's model rig, with a theme over the rig's defaults.
#include "app/HeaderWiring.h"
#include "app/ModelFixture.h"
#include "LiveMascotRig.h"

#include "app/ViewSources.h"
#include "dashboard/DashboardServices.h"
#include "platform/fake/FakeColorScheme.h"
#include "support/TestEnvironment.h"
#include "talk/AppInfo.h"
#include "text/InterfaceText.h"
#include "text/Translations.h"
#include "ui/Fonts.h"
#include "ui/Theme.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

namespace viewstest {

struct ViewsTest : ModelFixture {
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    Translations translations;
    InterfaceText texts{defaults, translations, words};
    QList<Chime> sounds;
    LiveMascotRig live{defaults};
    const AppInfo appInfo{nullptr};  // no app installed: each is named by its id
    std::vector<std::unique_ptr<KeyAccessModel>> keyAccess;  // one for each build of the services

    ViewsTest() { Fonts::registerAll(); }

    DashboardServices services()
    {
        return DashboardServices{.store = store, .history = parts->history, .theme = theme, .defaults = defaults, .clock = clock,
                                 .translations = translations, .words = words, .settings = settings,
                                 .apps = appInfo, .sound = [this](Chime chime) { sounds << chime; }, .makeHeader = {},
                                 .game = nullptr, .friends = nullptr,
                                 .makeMascot = [this](QWidget* parent) { return live.make(parent, *this, *parts, theme); },
                                 .copyCard = {},
                                 .permission = keyAccess.emplace_back(ViewSources::keyAccess(*parts)).get(),
                                 .tiredness = ViewSources::tiredness(*parts),
                                 .silenceMenu = [this](const QString& name, QObject* parent) {
                                     return ViewSources::silenceMenu(*parts, defaults, clock,
                                                                     [this](Chime chime) { sounds << chime; }, name, parent);
                                 },
                                 .settingsRequest = ViewSources::settingsRequest(*parts),
                                 .header = HeaderWiring::row(*parts)};
    }
    void setDark(bool dark)
    {
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }

    static QString galleryFolder() { return testsupport::TestEnvironment::galleryFolder(); }
    // Draws a widget at its size (its size hint when empty) on the palette's background.
    QImage snapshot(QWidget& widget, QSize size = {}, qreal ratio = 1)
    {
        if (size.isEmpty())
            size = widget.sizeHint();
        widget.resize(size);
        widget.ensurePolished();
        widget.show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(theme.color(theme.palette().background));
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    void save(const QImage& image, const QString& name)
    {
        EXPECT_TRUE(image.save(galleryFolder() + u'/' + name + QStringLiteral(".png"))) << name.toStdString();
    }
};

} // namespace viewstest
