#include "ui/ModalHost.h"

#include "platform/Defaults.h"
#include "text/InterfaceText.h"
#include "text/Language.h"
#include "text/Rendering.h"
#include "ui/Bands.h"
#include "ui/ContinuousCorners.h"
#include "ui/FocusRing.h"
#include "ui/ModalCard.h"
#include "ui/ModalFocus.h"
#include "ui/ModalPresenter.h"
#include "ui/ModalToast.h"
#include "ui/SpringAnimation.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Sees every event of the program before it is delivered, while it lives.
class ProgramWatch : public QObject {
public:
    explicit ProgramWatch(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }
    ~ProgramWatch() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }
};

} // namespace

// Sees every key press of the program before it is delivered, only while a card is open.
class ModalHost::EscapeWatch final : public ProgramWatch {
public:
    explicit EscapeWatch(ModalHost& host) : ProgramWatch(&host), m_host(host) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape)
            return false;
        QWidget* popup = QApplication::activePopupWidget();
        // A key already on its way to the inner layer goes on as usual.
        QWidget* inner = innerLayer();
        if (inner && isWithin(watched, inner))
            return false;
        switch (m_host.m_layer.key(key->key(), popup != nullptr, popup && isWithin(watched, popup), inner != nullptr)) {
        case ModalLayer::Key::passOn: return false;
        case ModalLayer::Key::toPopup: QCoreApplication::sendEvent(popup, event); return true;
        case ModalLayer::Key::toInner: QCoreApplication::sendEvent(inner, event); return true;
        case ModalLayer::Key::closeCard: m_host.closeCard(); return true;
        }
        return false;
    }

private:
    // A shown widget of the open card that takes Escape for itself.
    QWidget* innerLayer() const
    {
        QWidget* card = m_host.card();
        return card ? ModalFocus::innerLayer(*card) : nullptr;
    }
    static bool isWithin(QObject* target, QWidget* layer)
    {
        if (auto* widget = qobject_cast<QWidget*>(target))
            return widget == layer || layer->isAncestorOf(widget);
        return target == layer->windowHandle();
    }

    ModalHost& m_host;
};

// While covered views draw the layer over themselves, the layer is not over them: it sees what
// reaches the widgets beneath there (a click closes the card as a click on the backdrop does; a
// hover or a wheel goes nowhere) and what moves beneath, for the views' places to be looked at
// again.
class ModalHost::HoleWatch final : public ProgramWatch {
public:
    explicit HoleWatch(ModalHost& host) : ProgramWatch(&host), m_host(host) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool input = isInput(type), layout = isLayout(type);
        if ((!input && !layout) || !watched->isWidgetType())
            return false;
        if (!m_host.beneath(*static_cast<QWidget*>(watched)))
            return false;
        if (layout) {
            m_host.coverSoon();
            return false;
        }
        if (type == QEvent::MouseButtonPress && m_host.m_layer.takesClicks())
            m_host.closeCard();
        return true;
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
        case QEvent::ToolTip:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
    static bool isLayout(QEvent::Type type)
    {
        switch (type) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
            return true;
        default:
            return false;
        }
    }

    ModalHost& m_host;
};

namespace {

// Stops a watch listening now and deletes it later: what it sees may be what ends it.
template <typename Watch>
void letGo(Watch*& watch)
{
    if (!watch)
        return;
    if (qApp)
        qApp->removeEventFilter(watch);
    watch->deleteLater();
    watch = nullptr;
}

// The card as a picture for its coming and going: its own drawing only, the corners left clear.
QPixmap picture(QWidget& card)
{
    const qreal ratio = card.devicePixelRatioF();
    QPixmap image(card.size() * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    card.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

ModalCard* ModalHost::card() const
{
    return m_card;
}

ModalToast* ModalHost::toastLine() const
{
    return m_toast;
}

ModalHost::ModalHost(ModalPresenter& presenter, const Theme& theme, PressSound::Player sound,
                     const platform::Defaults& defaults, Translations& translations, Words& words, QWidget* parent)
    : QWidget(parent), m_presenter(presenter), m_theme(theme), m_sound(std::move(sound)), m_defaults(defaults),
      m_translations(translations), m_words(words), m_layer(theme.palette().id),
      m_toast(new ModalToast(theme, this)), m_backdrop(new SpringAnimation(0.28, 0.85, this)),
      m_entering(new SpringAnimation(0.28, 0.85, this)), m_leaving(new QVariantAnimation(this)),
      m_toastMotion(new SpringAnimation(0.35, 0.8, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setProperty(FocusRing::coversControls, true);
    m_toast->hide();
    m_leaving->setDuration(100);
    m_leaving->setEasingCurve(QEasingCurve::OutQuad);
    m_leaving->setStartValue(1.0);
    m_leaving->setEndValue(0.0);

    const auto repaint = [this] { update(); };
    connect(m_backdrop, &QVariantAnimation::valueChanged, this, repaint);
    connect(m_entering, &QVariantAnimation::valueChanged, this, repaint);
    connect(m_entering, &QAbstractAnimation::finished, this, [this] {
        m_cardPicture = QPixmap();
        if (m_card)
            m_card->show();
        shieldBeneath();
        update();
    });
    connect(m_leaving, &QVariantAnimation::valueChanged, this, repaint);
    connect(m_leaving, &QAbstractAnimation::finished, this, [this] {
        m_leavingPicture = QPixmap();
        update();
        followContent();
    });
    connect(m_backdrop, &QAbstractAnimation::finished, this, &ModalHost::followContent);
    connect(m_toastMotion, &QVariantAnimation::valueChanged, this, &ModalHost::placeToast);
    connect(m_toastMotion, &QAbstractAnimation::finished, this, [this] {
        placeToast();
        followContent();
    });

    connect(&presenter, &ModalPresenter::modalChanged, this, &ModalHost::cardChanged);
    connect(&presenter, &ModalPresenter::toastChanged, this, &ModalHost::toastChanged);
    connect(&presenter, &ModalPresenter::titleChanged, this, [this] {
        // The card stands as it is, in the language of its new title.
        const auto& modal = m_presenter.modal();
        if (!modal || !m_card)
            return;
        m_layer.cardChanged(modal->title);
        m_card->setTitle(lower(modal->title));
        m_card->setLayoutDirection(QLocale(Language::interface(m_defaults).rawValue()).textDirection());
    });
    connect(&theme, &Theme::changed, this, &ModalHost::themeChanged);
    // A view beneath that comes or goes, or the last motion of the layer ending under a standing
    // card, has the views beneath looked at again.
    followViewsBeneath();
    connect(m_backdrop, &QAbstractAnimation::finished, this, &ModalHost::lookBeneath);
    connect(m_toastMotion, &QAbstractAnimation::finished, this, &ModalHost::lookBeneath);

    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    raise();
    followContent();
    if (presenter.modal())
        cardChanged();
    if (presenter.toast())
        toastChanged();
}

void ModalHost::followContent()
{
    const bool drawing = m_presenter.modal() || m_card || m_presenter.toast() || !m_leavingPicture.isNull()
                         || m_backdrop->value() > 0 || !isSettled();
    setVisible(drawing);
}

ModalHost::~ModalHost()
{
    setEscapeWatched(false);
    unshield();
}

QRectF ModalHost::cardFrame() const
{
    if (!m_card)
        return {};
    return QRectF(m_card->geometry());
}

QRectF ModalHost::toastFrame() const
{
    if (!m_presenter.toast() || !m_toast->isVisible())
        return {};
    const QMarginsF margins = m_toast->shadowMargins();
    return QRectF(QPointF(m_toast->geometry().topLeft()) + QPointF(margins.left(), margins.top()),
                  m_toast->capsuleSize());
}

bool ModalHost::isSettled() const
{
    for (const QAbstractAnimation* animation : {static_cast<const QAbstractAnimation*>(m_backdrop),
                                                static_cast<const QAbstractAnimation*>(m_entering),
                                                static_cast<const QAbstractAnimation*>(m_leaving),
                                                static_cast<const QAbstractAnimation*>(m_toastMotion)})
        if (animation->state() == QAbstractAnimation::Running)
            return false;
    return true;
}

QString ModalHost::lower(const QString& text) const
{
    // Everything in the dashboard window reads in lower case, by the interface language's rules.
    return InterfaceText::lower(text, Language::interface(m_defaults));
}

void ModalHost::cardChanged()
{
    const auto& modal = m_presenter.modal();
    const ModalLayer::Change change = m_layer.cardChanged(modal ? std::optional(modal->title) : std::nullopt);
    if (change == ModalLayer::Change::none)
        return;

    unshield();
    if (modal)
        followContent();
    if (!modal)
        m_focus.release();
    if (m_card) {
        m_focus.leave(*m_card);
        if (change != ModalLayer::Change::swap) {
            // The old card leaves as a picture, so its content is let go at once.
            m_leavingPicture = m_cardPicture.isNull() ? picture(*m_card) : m_cardPicture;
            m_leavingFrame = cardFrame();
            m_leaving->stop();
            m_leaving->start();
        }
        // Later: the card may be closing from inside its own close button's click.
        m_card->hide();
        m_card->deleteLater();
        m_card = nullptr;
        m_cardPicture = QPixmap();
    }

    setAttribute(Qt::WA_TransparentForMouseEvents, !m_layer.takesClicks());
    setEscapeWatched(m_layer.watchesEscape());
    m_backdrop->moveTo(m_layer.cardOpen() ? 1 : 0);

    if (!modal) {
        m_entering->stop();
        update();
        return;
    }
    buildCard();
    if (m_card)
        m_focus.hold(m_card);
    if (change == ModalLayer::Change::swap && m_entering->state() != QAbstractAnimation::Running) {
        m_card->show();
        shieldBeneath();
    } else {
        m_cardPicture = picture(*m_card);
        if (change != ModalLayer::Change::swap)
            m_entering->run(0, 1);
    }
    update();
}

void ModalHost::buildCard()
{
    const ModalPresenter::Modal& modal = *m_presenter.modal();
    const QString help = lower(translated(Phrase("close (esc)"), Language::interface(m_defaults), m_translations, m_words));
    auto* card = new ModalCard(m_theme, lower(modal.title), modal.width, help, m_sound, this);
    // The card lies beside the window's content, not inside it: it takes the interface language's
    // direction itself, so an Arabic card reads from the right as the window beneath it does.
    card->setLayoutDirection(QLocale(Language::interface(m_defaults).rawValue()).textDirection());
    connect(card, &ModalCard::closeClicked, &m_presenter, &ModalPresenter::dismiss);
    // A card whose content grows or shrinks (an error line that shows) is placed anew at its height.
    card->installEventFilter(this);
    // Held apart from the record: the factory may present another card while it builds.
    const auto factory = modal.content;
    m_card = card;
    card->hide();
    if (factory)
        card->setContent(factory());
    if (m_card != card)
        return;
    placeCard();
    m_toast->raise();
}

void ModalHost::placeCard()
{
    if (!m_card)
        return;
    m_card->ensurePolished();
    // Held to the window, less a margin at each side, however wide the card would be.
    m_card->holdTo(QSize(std::max(0, width() - 2 * cardMargin), height()));
    if (m_card->layout())
        m_card->layout()->activate();
    const QSize hint = m_card->sizeHint();
    const int height = std::min(hint.height(), this->height());
    const QRect frame(QPoint((width() - hint.width()) / 2, (this->height() - height) / 2), QSize(hint.width(), height));
    m_card->setGeometry(frame);
    if (m_card->layout())
        m_card->layout()->activate();
    if (!m_shielded.isEmpty())
        shieldBeneath();
}

void ModalHost::shieldBeneath()
{
    QWidget* parent = parentWidget();
    if (!parent || !m_card || !m_card->isVisible() || !m_cardPicture.isNull())
        return;
    // The card's opaque middle: its frame less the rounded corners.
    const QRegion covered = standingCard().translated(pos());
    constexpr int everywhere = 1 << 20;
    for (QObject* child : parent->children()) {
        if (child == this)
            break;  // the siblings above this layer are not beneath the card
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling->isWindow() || sibling->isHidden())
            continue;
        const bool ours = m_shielded.contains(sibling);
        if (!ours && !sibling->mask().isEmpty())
            continue;  // a mask of its own is left alone
        // Everything else, however the sibling's size changes while the card stands.
        const QRegion mask = QRegion(QRect(-everywhere, -everywhere, 2 * everywhere, 2 * everywhere))
                             - covered.translated(-sibling->pos());
        if (sibling->mask() != mask)
            sibling->setMask(mask);
        if (!ours)
            m_shielded.append(sibling);
    }
    coverBeneath();
}

void ModalHost::unshield()
{
    uncover();
    for (const QPointer<QWidget>& sibling : std::exchange(m_shielded, {}))
        if (sibling)
            sibling->clearMask();
}

QWidget* ModalHost::beneath(const QWidget& widget) const
{
    QWidget* parent = parentWidget();
    const QWidget* at = &widget;
    while (at && at->parentWidget() != parent) {
        if (at == this || at->isWindow())
            return nullptr;
        at = at->parentWidget();
    }
    if (!at || at == this || !parent)
        return nullptr;
    const QObjectList& siblings = parent->children();
    return siblings.indexOf(at) < siblings.indexOf(this) ? const_cast<QWidget*>(at) : nullptr;
}

void ModalHost::coverSoon()
{
    if (m_coverDue)
        return;
    m_coverDue = true;
    QMetaObject::invokeMethod(this, [this] {
        if (m_coverDue)
            coverBeneath();
    }, Qt::QueuedConnection);
}

void ModalHost::lookBeneath()
{
    if (!standingCard().isEmpty())
        coverSoon();
}

void ModalHost::followViewsBeneath()
{
    CoveredViews* now = &CoveredViews::of(window());
    if (now == m_viewsBeneath)
        return;
    if (m_viewsBeneath)
        disconnect(m_viewsBeneath, &CoveredViews::changed, this, &ModalHost::lookBeneath);
    m_viewsBeneath = now;
    connect(now, &CoveredViews::changed, this, &ModalHost::lookBeneath);
}

void ModalHost::coverBeneath()
{
    m_coverDue = false;
    followViewsBeneath();  // the window it was made on, or the one it has come to since
    QWidget* parent = parentWidget();
    const bool standing = parent && !standingCard().isEmpty() && !m_toast->isVisible() && isSettled();
    QRegion holes;
    QList<Covered> covered;
    std::vector<std::pair<CoveredView*, CoveredView::Cover>> covers;
    if (standing) {
        const QRect card = m_card->geometry();
        // Inside its straight edges the card is opaque to its edge pixels; its corners show what
        // lies beneath them, which the views go on drawing there.
        const int corner = int(std::ceil(ModalCard::cornerRadius));
        const QRegion opaqueCard = QRegion(card.adjusted(corner, 0, -corner, 0)) | QRegion(card.adjusted(0, corner, 0, -corner));
        for (QWidget* inWindow : parent->findChildren<QWidget*>()) {
            auto* view = dynamic_cast<CoveredView*>(inWindow);
            if (!view)
                continue;
            QWidget& widget = view->coveredWidget();
            if (!view->drawsWhole() || !widget.isVisible() || !beneath(widget))
                continue;
            const QPoint at = widget.mapTo(parent, QPoint()) - pos();
            QRegion hole = (widget.visibleRegion().translated(at) & rect()) - card;
            // Whatever lies over the view beneath this layer keeps the layer over it too.
            for (const QWidget* inside = &widget; inside != parent && hole.rectCount() > 0; inside = inside->parentWidget()) {
                const QWidget* up = inside->parentWidget();
                const QObjectList& siblings = up->children();
                for (qsizetype i = siblings.indexOf(inside) + 1; i < siblings.size(); ++i) {
                    auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
                    if (sibling == this)
                        break;  // above this layer: drawn over the view and the layer alike
                    if (!sibling || sibling->isWindow() || !sibling->isVisible())
                        continue;
                    // A mask shows no more of a widget than its rectangle: the card's shield reaches far
                    // beyond the widgets it masks.
                    const QRegion over = sibling->mask().isEmpty() ? QRegion(sibling->rect())
                                                                   : sibling->mask() & sibling->rect();
                    hole -= over.translated(sibling->mapTo(parent, QPoint()) - pos());
                }
            }
            if (hole.isEmpty())
                continue;
            holes += hole;
            const QRegion drawn = QRegion(widget.rect()) - opaqueCard.translated(-at);
            covered.append({&widget, hole, drawn});
            // A view whose part is as it was keeps its cover, which follows the view as it draws.
            if (std::any_of(m_covered.cbegin(), m_covered.cend(), [&](const Covered& was) {
                    return was.widget == &widget && was.hole == hole && was.drawn == drawn;
                }))
                continue;
            QPointer<QWidget> guarded(&widget);
            covers.emplace_back(view, CoveredView::Cover{
                // Only where the layer leaves the view to it: elsewhere the layer draws over it.
                [this, guarded, hole](QPainter& painter, const QRect& area) {
                    if (!guarded || !parentWidget())
                        return;
                    const QPoint offset = guarded->mapTo(parentWidget(), QPoint()) - pos();
                    const QRegion part = QRegion(area.translated(offset)) & hole;
                    if (part.isEmpty())
                        return;
                    painter.save();
                    painter.translate(-offset);
                    painter.setClipRegion(part, Qt::IntersectClip);
                    paintLayer(painter, part);
                    painter.restore();
                },
                drawn});
        }
    }
    for (const Covered& was : std::exchange(m_covered, covered))
        if (was.widget && std::none_of(m_covered.cbegin(), m_covered.cend(), [&](const Covered& now) {
                return now.widget == was.widget;
            }))
            if (auto* view = dynamic_cast<CoveredView*>(was.widget.data()))
                view->setCover({});
    for (auto& [view, cover] : covers)
        view->setCover(std::move(cover));
    // A covered view that goes leaves its hole in the layer: the layer looks again.
    for (const Covered& now : m_covered)
        if (now.widget)
            connect(now.widget.data(), &QObject::destroyed, this, &ModalHost::lookBeneath, Qt::UniqueConnection);
    const QRegion mask = holes.isEmpty() ? QRegion() : QRegion(rect()) - holes;
    if (mask.isEmpty())
        clearMask();
    else if (this->mask() != mask)
        setMask(mask);
    if (holes.isEmpty()) {
        letGo(m_holeWatch);  // a click it saw may be closing the card
    } else if (!m_holeWatch) {
        m_holeWatch = new HoleWatch(*this);
    }
}

void ModalHost::uncover()
{
    m_coverDue = false;
    for (const Covered& was : std::exchange(m_covered, {}))
        if (auto* view = dynamic_cast<CoveredView*>(was.widget.data()))
            view->setCover({});
    clearMask();
    letGo(m_holeWatch);  // a click it saw may be closing the card
}

void ModalHost::toastChanged()
{
    if (const auto& toast = m_presenter.toast()) {
        followContent();
        m_toast->setText(lower(*toast));
        m_toast->show();
        m_toast->raise();
        coverBeneath();  // the toast slides over the views' places: the layer takes them back
        m_toastMotion->moveTo(1);
    } else {
        m_toastMotion->moveTo(0);
    }
    placeToast();
}

void ModalHost::placeToast()
{
    const qreal shown = m_toastMotion->value();
    const QSize size = m_toast->sizeHint();
    const QMarginsF margins = m_toast->shadowMargins();
    const qreal settledTop = toastTop - margins.top();
    // Slides in from above the window's top edge as it fades in, and back out the same way.
    const qreal travel = toastTop + m_toast->capsuleSize().height();
    const qreal top = settledTop - (1 - shown) * travel;
    m_toast->setGeometry(QRectF(QPointF((width() - size.width()) / 2.0, top), QSizeF(size)).toRect());
    m_toast->setOpacity(shown);
    if (!m_presenter.toast() && m_toastMotion->state() != QAbstractAnimation::Running)
        m_toast->hide();
}

void ModalHost::themeChanged()
{
    const auto& modal = m_presenter.modal();
    if (m_layer.themeChanged(m_theme.palette().id, modal && modal->rebuildsItself) && m_card && modal->content) {
        const auto factory = modal->content;
        m_card->setContent(factory());
        placeCard();
    }
    update();
}

void ModalHost::closeCard()
{
    if (m_sound)
        m_sound(Chime::back);
    m_presenter.dismiss();
}

void ModalHost::setEscapeWatched(bool watched)
{
    if (watched && !m_escape)
        m_escape = new EscapeWatch(*this);
    else if (!watched)
        letGo(m_escape);  // Escape itself may be closing the card
}

void ModalHost::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (m_layer.takesClicks() && !cardFrame().contains(event->position()))
        closeCard();
}

bool ModalHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placeCard();
        placeToast();
    } else if (watched == m_card && event->type() == QEvent::LayoutRequest && !m_placing) {
        m_placing = true;
        placeCard();
        m_placing = false;
    }
    return QWidget::eventFilter(watched, event);
}

QRegion ModalHost::standingCard() const
{
    if (!m_card || !m_card->isVisible() || !m_cardPicture.isNull())
        return {};
    return ContinuousCorners::solidMiddle(m_card->geometry(), ModalCard::cornerRadius);
}

void ModalHost::paintShade(QPainter& painter, const QRegion& region)
{
    const qreal dim = std::clamp<qreal>(m_backdrop->value(), 0, 1);
    if (dim <= 0)
        return;
    const QColor shade = QColor::fromRgbF(0, 0, 0, float(backdropOpacity * dim));
    for (const QRect& part : region)
        bands::paintInBands(painter, part, [&] { painter.fillRect(part, shade); });
}

void ModalHost::paintShadow(QPainter& painter, const QRegion& region)
{
    // The card draws itself; its shadow is ours.
    painter.save();
    painter.setClipRegion(region, Qt::IntersectClip);
    m_cardShadow.paint(painter, cardFrame(), ModalCard::cornerRadius, devicePixelRatioF());
    painter.restore();
}

void ModalHost::paintLayer(QPainter& painter, const QRegion& region)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintShade(painter, region);
    if (m_card && m_cardPicture.isNull())
        paintShadow(painter, region);
    painter.restore();
}

void ModalHost::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Nothing of the backdrop or the card's shadow shows under a card that stands drawing itself:
    // a change on the card leaves them alone.
    const QRegion shown = event->region() - standingCard();
    paintShade(painter, shown);
    const qreal ratio = devicePixelRatioF();

    const auto drawCard = [&](const QPixmap& picture, const QRectF& frame, qreal opacity, qreal scale) {
        painter.save();
        painter.setOpacity(std::clamp<qreal>(opacity, 0, 1));
        painter.translate(frame.center());
        painter.scale(scale, scale);
        painter.translate(-frame.center());
        m_cardShadow.paint(painter, frame, ModalCard::cornerRadius, ratio);
        if (!picture.isNull())
            painter.drawPixmap(frame, picture, QRectF(picture.rect()));
        painter.restore();
    };
    if (!m_leavingPicture.isNull())
        drawCard(m_leavingPicture, m_leavingFrame, m_leaving->currentValue().toReal(), 1);
    if (m_card) {
        if (!m_cardPicture.isNull()) {
            const qreal entered = m_entering->value();
            drawCard(m_cardPicture, cardFrame(), entered, 0.96 + 0.04 * entered);
        } else if (!shown.isEmpty()) {
            paintShadow(painter, shown);
        }
    }
}
