#pragma once
#include "friends-screen/OwnCardModel.h"
#include "friends-screen/ScreenServices.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>
#include <optional>

class CapsuleField;
class FriendList;
class FlagLook;
class FriendsScreenStage;
class MoreButton;
class MovingValue;
class PressMotion;
class SymbolSwap;
class PillButton;
class PlainText;
class QFrame;
class QStackedLayout;
class RoundButton;
class TextLine;

// The code chip: the user's friend code, large, and a click that copies it.
class CodeChip final : public QAbstractButton {
public:
    CodeChip(const ScreenServices& services, OwnCardModel& card, QWidget* parent = nullptr);
    QString caption() const;
    QString shownCode() const;
    QSize sizeHint() const override;
    // The copied look, 0 plain to 1 copied: it springs in and fades out.
    MovingValue* look() const;
    SymbolSwap* symbol() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ScreenServices& s;
    OwnCardModel& m_card;
    PressSound m_sound;
    PressMotion* m_press;
    FlagLook* m_copied;
};

// The user's own card once joined: the mascot on its stage with the quiet-hours, shared-numbers
// and more buttons, the name and its rename, the friends line, the code chip, the add field, the
// note line, a name suggestion while renaming, and the friend list.
class Profile final : public ThemedWidget {
public:
    Profile(const ScreenServices& services, std::optional<QString> picked, std::function<void(const QString&)> pick,
            QWidget* parent = nullptr);

    OwnCardModel& model() { return m_model; }
    RoundButton* quietButton() const { return m_quiet; }
    RoundButton* sharedButton() const { return m_shared; }
    MoreButton* moreButton() const { return m_more; }
    CodeChip* codeChip() const { return m_chip; }
    CapsuleField* addField() const { return m_add; }
    QAbstractButton* addButton() const { return m_addButton; }
    QAbstractButton* nameButton() const { return m_nameButton; }
    CapsuleField* renameField() const { return m_rename; }
    PillButton* suggestionPill() const { return m_pill; }
    PlainText* noteLine() const { return m_note; }
    PlainText* friendsLine() const { return m_friendsLine; }
    FriendList* list() const { return m_list; }
    QFrame* popover() const { return m_popover; }

    void toggleQuiet();
    void toggleShared();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    QWidget* buildStage();
    QWidget* buildName();
    QWidget* buildAdd();
    void togglePopover(const QString& which, RoundButton* anchor, const std::function<QWidget*()>& content);

    const ScreenServices& s;
    OwnCardModel m_model;
    FriendsScreenStage* m_stage = nullptr;
    RoundButton* m_quiet = nullptr;
    RoundButton* m_shared = nullptr;
    MoreButton* m_more = nullptr;
    QStackedLayout* m_nameStack = nullptr;
    QAbstractButton* m_nameButton = nullptr;
    TextLine* m_nameText = nullptr;
    CapsuleField* m_rename = nullptr;
    QAbstractButton* m_renameSubmit = nullptr;
    PlainText* m_friendsLine = nullptr;
    CodeChip* m_chip = nullptr;
    CapsuleField* m_add = nullptr;
    QAbstractButton* m_addButton = nullptr;
    PlainText* m_note = nullptr;
    PillButton* m_pill = nullptr;
    FriendList* m_list = nullptr;
    QPointer<QFrame> m_popover;
    QString m_popoverKind;
};
