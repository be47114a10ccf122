#include "menubar/Logo.h"
#include "menubar/MenuBarPanel.h"
#include "menubar/MenuBarView.h"
#include "menubar/TrayFace.h"
#include "ui/MenuBarStyle.h"
#include "watchers/Updates.h"

#include "app/TrayPanelWires.h"
#include "app/ViewSources.h"
#include "menubar/DashboardOpener.h"
#include "dashboard/UpdateCallout.h"
#include "mascot/MascotLayerView.h"
#include "mascot/MascotView.h"
#include "mascot/SeenActs.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeAppUpdates.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeMotion.h"
#include "platform/fake/FakeWindowState.h"
#include "settings/PermissionWarning.h"
#include "support/CutLabels.h"
#include "support/KeyboardPass.h"
#include "support/ModelRig.h"
#include "support/TestEnvironment.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "text/Translations.h"
#include "ui/FocusRing.h"
#include "ui/Fonts.h"
#include "ui/Theme.h"
#include "ui/ToolTip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

QString galleryPath(const QString& name)
{
    return QDir(testsupport::TestEnvironment::galleryFolder()).filePath(name + QStringLiteral(".png"));
}

// The panel over the central model on fakes, with its live mascot, on a day of 12,345 presses.
struct PanelViewRig : ModelRig {
    PanelViewRig()
    {
        Fonts::registerAll();
        std::vector<KeyMonitor::Press> presses(12345, KeyMonitor::Press{clock.now().toMSecsSinceEpoch(), 0, 0, false});
        store.record(std::span<const KeyMonitor::Press>(presses.data(), presses.size()), clock.now());
    }
    // The panel's view-model wired as the program wires it, but for a copy and a quit that do nothing.
    MenuBarViewModel* wired(MenuBarViewModel* model)
    {
        TrayPanelWires::wire(*model, parts, clock,
                             {.opener = opener, .updates = updates,
                              .copyCard = [](const std::optional<MascotState>&) { return false; }, .quit = [] {}});
        return model;
    }
    MenuBarView* make(std::function<void(QWidget* row)> markSettingsRow = {})
    {
        return new MenuBarView(
            theme,
            MenuBarView::Services{
                .model = wired(new MenuBarViewModel(
                    {.store = store, .defaults = defaults, .settings = settings, .clock = clock, .updates = &updates,
                     .app = TrayPanelWires::reads(parts), .later = [](std::chrono::milliseconds, std::function<void()>) {},
                     .compact = [this](qint64 n) { return Fmt(defaults, translations, words).compact(n); }})),
                .texts = texts,
                .sound = {},
                .makeMascot = [this](QWidget* parent) -> QWidget* {
                    return new MascotView(
                        MascotHost::Services{.clock = clock, .random = random, .window = window, .motion = motion,
                                             .inventory = inventory, .theme = theme,
                                             .brain = {.random = random, .defaults = defaults, .inventory = inventory,
                                                       .seen = seen}},
                        MascotView::Sources{.state = [this](const QDateTime& at) { return parts.mascot.at(at, 0); },
                                            .describe = [](const MascotState&) { return QStringLiteral("calm"); },
                                            .defaults = defaults, .inventory = inventory, .clock = clock},
                        46, false, parent);
                },
                .statusLine = [](const QString& name) {
                    return std::optional(name + QStringLiteral(" is watching you type <b>fast</b>, no sign of a break yet."));
                },
                .openSilenceMenu = {},
                .onChange = ViewSources::panelChanges(parts),
                .markSettingsRow = std::move(markSettingsRow)});
    }

    Translations translations;
    ModelParts parts{services()};
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    InterfaceText texts{defaults, translations, words};
    platform::fake::FakeAppUpdates feed;
    Updates updates{{.clock = clock, .defaults = defaults, .feed = feed, .current = QStringLiteral("2.9")}};
    DashboardOpener opener;
    platform::fake::FakeWindowState window;
    platform::fake::FakeMotion motion;
    SeenActs seen{defaults};
};

// WCAG contrast ratio of two opaque colours.
qreal contrast(const QColor& a, const QColor& b)
{
    const auto lum = [](const QColor& c) {
        const auto ch = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const qreal x = lum(a), y = lum(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(TrayFace, TheIconStandsOutOnLightAndDarkTraysAndItsCountStaysInside)
{
    Fonts::registerAll();
    const TrayFace::DrawLogo logo = [](QPainter& painter, const QRectF& square, const QColor& ink) {
        Logo::draw(painter, square, ink);
    };
    using Reading = platform::TrayLook::Reading;
    const auto none = platform::ColorScheme::Scheme::noPreference;
    struct Case {
        const char* what;
        QColor background;
        QColor ink;  // as the tray's look decides it
        qreal least;  // the contrast the icon must reach
    };
    const QColor light(0xEE, 0xEE, 0xEC), dark(0x2B, 0x2B, 0x2E);
    const Case cases[] = {
        {"a light panel", light, TrayFace::ink(Reading{.ink = {}, .background = light}, none), 4.5},
        {"a dark panel", dark, TrayFace::ink(Reading{.ink = {}, .background = dark}, none), 4.5},
        {"a mid-grey panel", QColor(0x80, 0x80, 0x80), TrayFace::ink(Reading{.ink = {}, .background = QColor(0x80, 0x80, 0x80)}, none), 3},
        {"a black bar the host does not tell of", Qt::black, TrayFace::ink(Reading{.ink = {}, .background = QColor(Qt::black)}, none), 4.5},
        // The desktop said light but the panel is dark: the halo still outlines the icon.
        {"a wrong guess on a dark panel", dark, TrayFace::ink(Reading{}, platform::ColorScheme::Scheme::light), 3},
        {"a wrong guess on a light panel", light, TrayFace::ink(Reading{}, platform::ColorScheme::Scheme::dark), 3},
    };
    // The count of a busy day is too long for a tray's height: it is said in thousands instead.
    EXPECT_FALSE(TrayFace::fits(22, QStringLiteral("18.010")));
    EXPECT_TRUE(TrayFace::fits(22, QStringLiteral("18k")));
    EXPECT_TRUE(TrayFace::fits(22, QStringLiteral("+1k")));
    EXPECT_TRUE(TrayFace::fits(22, QStringLiteral("999")));
    EXPECT_EQ(TrayFace::ink(Reading{.ink = QColor(0x12, 0x34, 0x56), .background = dark}, none), QColor(0x12, 0x34, 0x56));

    const int cell = 2 * 24 + 8;
    QImage sheet(cell * 2, cell * int(std::size(cases)), QImage::Format_RGB32);
    QPainter sheetPainter(&sheet);
    int row = 0;
    for (const Case& c : cases) {
        for (const int size : {22, 24}) {
            const QImage face = TrayFace::render(size, QStringLiteral("18k"), c.ink, logo, 2);
            QImage onTray(face.size(), QImage::Format_RGB32);
            onTray.fill(c.background);
            QPainter(&onTray).drawImage(0, 0, face);
            // The count's band: its best contrast against the tray, and nothing inked at the edges.
            qreal best = 1;
            const int bandTop = int(face.height() * 0.58);
            for (int y = bandTop; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    best = std::max(best, contrast(onTray.pixelColor(x, y), c.background));
            EXPECT_GE(best, c.least) << c.what << " at " << size;
            for (int y = bandTop; y < face.height(); ++y)
                for (const int x : {0, face.width() - 1})
                    EXPECT_LT(contrast(onTray.pixelColor(x, y), c.background), 2) << c.what << " edge at " << size;
            sheetPainter.fillRect(QRect((size == 24) * cell, row * cell, cell, cell), c.background);
            sheetPainter.drawImage((size == 24) * cell + 4, row * cell + 4, face);
        }
        ++row;
    }
    sheetPainter.end();
    EXPECT_TRUE(sheet.save(galleryPath(QStringLiteral("menubar-tray-on-panels"))));
}

} // namespace

TEST(MenuBarView, PanelInLightAndDark)
{
    for (const bool dark : {false, true}) {
        PanelViewRig rig;
        rig.defaults.set(platform::keys::appearance, dark ? QStringLiteral("dark") : QStringLiteral("light"));
        rig.parts.muting.mute(45);
        std::unique_ptr<MenuBarView> view(rig.make());
        view->adjustSize();
        EXPECT_EQ(view->width(), MenuBarView::panelWidth);
        QImage image(view->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The corners are round and clear; the middle is the palette's background.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(image.pixelColor(image.width() / 2, 6).rgb(),
                  rig.theme.color(rig.theme.palette().background).rgb());
        EXPECT_TRUE(image.save(galleryPath(dark ? QStringLiteral("menubar-panel-dark") : QStringLiteral("menubar-panel-light"))));
    }
}

TEST(MenuBarView, TheSettingsRowCarriesTheAttentionMarkWhileAPermissionIsOff)
{
    for (const bool rtl : {false, true}) {
        PanelViewRig rig;
        if (rtl)
            rig.defaults.set(platform::keys::language, QStringLiteral("ar"));
        SettingsPageModel model;
        model.setFacts({.hasPermission = false,
                        .notifications = platform::Notifications::Authorization::authorized,
                        .launchesAtLogin = true,
                        .brightnessKnown = true,
                        .screenRecordingAllowed = true});
        QList<QWidget*> marked;
        std::unique_ptr<MenuBarView> view(rig.make([&](QWidget* row) {
            marked << row;
            new SettingsAttention({.defaults = rig.defaults, .model = model,
                                   .help = [] { return QStringLiteral("a permission is off: see settings"); }},
                                  row, SettingsAttention::Placement::trailingEnd);
        }));
        view->adjustSize();
        view->show();
        QApplication::processEvents();
        ASSERT_EQ(marked.size(), 1);  // the settings row alone
        QWidget* row = marked[0];
        auto* mark = row->findChild<SettingsAttention*>();
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->isShown());
        // At the row's trailing end, inside its padding, centred on its height; the row takes the
        // clicks and tells why.
        const QRect at = mark->geometry();
        if (rtl)
            EXPECT_EQ(at.left(), SettingsAttention::rowPadding);
        else
            EXPECT_EQ(at.right() + 1, row->width() - SettingsAttention::rowPadding);
        EXPECT_LE(std::abs(at.center().y() - row->rect().center().y()), 1);
        EXPECT_TRUE(mark->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(row->toolTip(), QStringLiteral("a permission is off: see settings"));
        if (!rtl) {
            QImage image(view->size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(Qt::transparent);
            view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            EXPECT_TRUE(image.save(galleryPath(QStringLiteral("menubar-panel-attention"))));
        }

        // Allowed again: the mark and the row's hover text go with the change.
        MissingPermissions::Facts allowed = model.facts();
        allowed.hasPermission = true;
        model.setFacts(allowed);
        EXPECT_FALSE(mark->isShown());
        EXPECT_TRUE(row->toolTip().isEmpty());
    }
}

TEST(MenuBarView, PanelInTheLongerAndOtherScriptLanguagesShowsEveryTextWhole)
{
    qputenv("VANTEL_STRINGS", (testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")).toUtf8());
    for (const QString& code : QStringList{u"de"_qs, u"fr"_qs, u"ru"_qs, u"ar"_qs, u"ja"_qs, u"hi"_qs}) {
        for (const bool dark : {false, true}) {
            PanelViewRig rig;
            rig.defaults.set(platform::keys::language, code);
            rig.defaults.set(platform::keys::appearance, dark ? QStringLiteral("dark") : QStringLiteral("light"));
            rig.parts.muting.mute(45);
            std::unique_ptr<MenuBarView> view(rig.make());
            view->adjustSize();
            QImage image(view->size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(Qt::transparent);
            view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            EXPECT_TRUE(image.save(galleryPath(QStringLiteral("menubar-panel-%1-%2").arg(code, dark ? u"dark"_qs : u"light"_qs))));
            EXPECT_EQ(testsupport::cutLabels(*view), QStringList()) << code.toStdString();
        }
    }
    qunsetenv("VANTEL_STRINGS");
}

TEST(MenuBarView, TabShowsTheFocusedRowWithARingAndOnlyItTakesSpaceAndEnter)
{
    for (const bool dark : {false, true}) {
        PanelViewRig rig;
        rig.defaults.set(platform::keys::appearance, dark ? QStringLiteral("dark") : QStringLiteral("light"));
        auto* panel = new MenuBarPanel(rig.make());
        const std::unique_ptr<MenuBarPanel> owned(panel);
        panel->open(QPoint(40, 40));
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
        MenuBarView* view = panel->content();
        QList<QAbstractButton*> clicked;
        const QList<QAbstractButton*> buttons = view->findChildren<QAbstractButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        for (QAbstractButton* button : buttons)
            QObject::connect(button, &QAbstractButton::clicked, [&clicked, button] { clicked.append(button); });

        // Opened, nothing is focused and no ring shows: Space and Enter press nothing.
        EXPECT_EQ(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Space);
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_TRUE(clicked.isEmpty());
        EXPECT_FALSE(view->focusRing()->isVisible());

        // Tab reaches a row: the ring is around it, in the palette's accent, and Space presses it alone.
        QTest::keyClick(view, Qt::Key_Tab);
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        ASSERT_TRUE(focused);
        const FocusRing* ring = view->focusRing();
        ASSERT_TRUE(ring->isVisible());
        EXPECT_EQ(ring->target(), focused);
        const QRect around(focused->mapTo(view, QPoint()), focused->size());
        EXPECT_TRUE(ring->geometry().contains(around));
        const QImage shot = view->grab().toImage();
        EXPECT_TRUE(shot.save(galleryPath(QStringLiteral("menubar-panel-focus-%1").arg(dark ? u"dark"_qs : u"light"_qs))));
        // The ring's line, just left of the row's middle, is the accent colour.
        const QColor accent = rig.theme.color(rig.theme.palette().accent);
        const qreal scale = shot.devicePixelRatio();
        const QColor line = shot.pixelColor(QPointF((around.left() - 3) * scale, around.center().y() * scale).toPoint());
        EXPECT_LT(std::abs(line.red() - accent.red()) + std::abs(line.green() - accent.green()) +
                      std::abs(line.blue() - accent.blue()),
                  60)
            << line.name().toStdString() << " " << accent.name().toStdString();
        // The silence row opens a menu; any other row acts on Space. Only the focused one is pressed.
        QTest::keyClick(focused, Qt::Key_Space);
        EXPECT_EQ(clicked, QList<QAbstractButton*>{focused});
        panel->hide();
    }
}

// Keyboard only, round the panel: every row and button is a stop with the ring drawn round it, and
// each takes Space and Enter.
TEST(MenuBarView, TabGoesRoundThePanelAndEveryStopShowsTheRingAndTakesSpaceAndEnter)
{
    PanelViewRig rig;
    auto* panel = new MenuBarPanel(rig.make());
    const std::unique_ptr<MenuBarPanel> owned(panel);
    panel->open(QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    MenuBarView* view = panel->content();
    const testsupport::KeyboardPass pass =
        testsupport::passRound(*view, *view->focusRing(), rig.theme.color(rig.theme.palette().accent), "panel");
    EXPECT_GE(pass.buttons, 4);
    panel->hide();
}

TEST(MenuBarView, UpdateRowAndCalloutWithAVersionFound)
{
    PanelViewRig rig;
    rig.defaults.set(platform::keys::updateAvailable, QStringLiteral("2.10"));
    Updates updates({.clock = rig.clock, .defaults = rig.defaults, .feed = rig.feed, .current = QStringLiteral("2.9")});
    ASSERT_TRUE(updates.available());
    QWidget host;
    host.resize(320, 120);
    auto* gear = new QWidget(&host);
    gear->setGeometry(260, 70, 30, 30);
    auto* field = new QLineEdit(&host);  // where the focus is before the click
    QList<Chime> sounds;
    auto* callout = new UpdateCallout(rig.theme, &updates, rig.texts, [&sounds](Chime c) { sounds << c; }, gear, &host);
    EXPECT_FALSE(callout->isHidden());
    EXPECT_EQ(callout->text(), QStringLiteral("2.10"));
    EXPECT_EQ(callout->accessibleName(), QStringLiteral("new version 2.10 \u00B7 see what's new"));  // no install promised
    EXPECT_EQ(callout->toolTip(), ToolTip::plain(QStringLiteral("vantel 2.10 is out: see what's new and update")));
    const QPoint at = UpdateCallout::placeFor(gear->geometry(), callout->size());
    EXPECT_EQ(callout->pos(), at);
    EXPECT_LT(callout->geometry().bottom(), gear->geometry().top() + 2) << "it hangs over the gear";
    QImage image(host.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    host.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(image.save(galleryPath(QStringLiteral("menubar-update-callout"))));
    // Its bubble is its own picture, the rest the kit's: Tab reaches it, a click does not take the
    // focus, and the tap sounds as it goes down; the name it was given is kept once it shows.
    EXPECT_EQ(callout->focusPolicy(), Qt::TabFocus);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    field->setFocus();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(callout)->text(QAccessible::Name),
              QStringLiteral("new version 2.10 \u00B7 see what's new"));
    const QPoint middle(callout->width() / 2, 8);
    QTest::mousePress(callout, Qt::LeftButton, {}, middle);
    EXPECT_EQ(sounds, QList<Chime>{Chime::tap});
    QTest::mouseRelease(callout, Qt::LeftButton, {}, middle);
    EXPECT_EQ(QApplication::focusWidget(), field);
    host.hide();

    // A check that finds nothing newer takes it away.
    Updates none({.clock = rig.clock, .defaults = rig.defaults, .feed = rig.feed, .current = QStringLiteral("2.10")});
    UpdateCallout gone(rig.theme, &none, rig.texts, {}, nullptr, nullptr);
    EXPECT_TRUE(gone.isHidden());
}

TEST(TrayFace, EveryStyleAtEverySize)
{
    Fonts::registerAll();
    Words words;
    Translations translations;
    const Fmt fmt(Language(Language::english), translations, words);
    const QList<std::pair<QString, QString>> faces{
        {QStringLiteral("full"), MenuBarStyles::text(MenuBarStyle::full, 12345, false, fmt)},
        {QStringLiteral("compact"), MenuBarStyles::text(MenuBarStyle::compact, 12345, false, fmt)},
        {QStringLiteral("whole"), MenuBarStyles::text(MenuBarStyle::whole, 12345, false, fmt)},
        {QStringLiteral("icon"), MenuBarStyles::text(MenuBarStyle::icon, 12345, false, fmt)},
        {QStringLiteral("thousand"), MenuBarStyles::text(MenuBarStyle::compact, 12345, true, fmt)},
        {QStringLiteral("999"), MenuBarStyles::text(MenuBarStyle::compact, 999, false, fmt)},
    };
    const TrayFace::DrawLogo logo = [](QPainter& painter, const QRectF& square, const QColor& ink) {
        Logo::draw(painter, square, ink);
    };
    // One sheet: a row per face, light ink on a dark strip and dark ink on a light one, each size at 2x.
    const int cell = 2 * 48 + 8;
    QImage sheet(cell * int(TrayFace::sizes.size()) * 2, cell * int(faces.size()), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (qsizetype row = 0; row < faces.size(); ++row) {
        for (const bool dark : {false, true}) {
            const auto scheme = dark ? platform::ColorScheme::Scheme::dark : platform::ColorScheme::Scheme::light;
            const int x0 = dark ? cell * int(TrayFace::sizes.size()) : 0;
            painter.fillRect(QRect(x0, int(row) * cell, cell * int(TrayFace::sizes.size()), cell),
                             dark ? QColor(0x20, 0x20, 0x24) : QColor(0xF0, 0xF0, 0xF0));
            for (qsizetype i = 0; i < TrayFace::sizes.size(); ++i) {
                const int size = TrayFace::sizes[i];
                const QImage face = TrayFace::render(size, faces[row].second, TrayFace::ink(scheme), logo, 2);
                ASSERT_EQ(face.size(), QSize(2 * size, 2 * size));
                const QRectF ink = [&] {
                    int inkPixels = 0;
                    for (int y = 0; y < face.height(); ++y)
                        for (int x = 0; x < face.width(); ++x)
                            inkPixels += qAlpha(face.pixel(x, y)) > 0;
                    return QRectF(0, 0, inkPixels, 0);
                }();
                EXPECT_GT(ink.width(), 0) << faces[row].first.toStdString() << " " << size;
                painter.drawImage(x0 + int(i) * cell + 4, int(row) * cell + 4, face);
            }
        }
    }
    painter.end();
    EXPECT_TRUE(sheet.save(galleryPath(QStringLiteral("menubar-tray-faces"))));
    EXPECT_EQ(TrayFace::icon(QStringLiteral("12.3k"), Qt::black, logo).availableSizes().size(), TrayFace::sizes.size());
}
