#pragma once
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class QWidget;
namespace platform {
class Clock;
}

// The dashboard window's modal layer as state: the one card shown over the window, if any, and the
// one short toast line, if any. The host draws what it holds; the presenter draws nothing and
// knows nothing of what the cards contain. Main thread only.
class ModalPresenter final : public QObject {
    Q_OBJECT
public:
    // One card, built whole by the caller and never edited in place.
    struct Modal {
        QString title;  // also the card's identity: callers compare titles, the host animates on a new one
        qreal width = 0;
        // Builds the card's body. Called again whenever the body must start afresh (a palette change
        // when the content does not follow it by itself), so it returns a new widget every time.
        std::function<QWidget*()> content;
        bool rebuildsItself = false;  // the content follows palette changes on its own
        std::function<void()> then;   // run once, right after the card was closed through dismiss()
    };

    static constexpr qint64 toastMs = 2200;

    explicit ModalPresenter(const platform::Clock& clock, QObject* parent = nullptr);

    const std::optional<Modal>& modal() const { return m_modal; }
    // Presenting is a plain store: a new card replaces the shown one at once, without running the
    // replaced card's action. Every store counts as a change, also of nothing over nothing.
    void setModal(std::optional<Modal> modal);
    // The shown card's title in other words (another language), the card and its content kept as
    // they stand.
    void retitle(const QString& title);
    // Closes the card, then runs its action, which may present the next card.
    void dismiss();

    const std::optional<QString>& toast() const { return m_toast; }
    // Shows a line for 2.2 s from now: a newer line replaces it at once and counts afresh, and the
    // same line again tells no one yet still counts afresh.
    void show(const QString& toast);
    // The clear timer's entry: clears the toast once the clock has reached its end. Public, like the
    // heartbeat's tick, so that tests step the toast with their own clock.
    void hideToastIfDue();
    // When the toast goes, on the clock's monotonic milliseconds; nothing while no toast counts down.
    std::optional<qint64> toastEndsAt() const { return m_toastEndsAt; }

signals:
    void modalChanged();
    void titleChanged();
    void toastChanged();

private:
    const platform::Clock& m_clock;
    std::optional<Modal> m_modal;
    std::optional<QString> m_toast;
    std::optional<qint64> m_toastEndsAt;
    QTimer m_hideToast;  // one single-shot timer, restarted, so an older toast never clears a newer one
};
