#pragma once
#include "friends-screen/ScreenServices.h"
#include "friends-screen/WelcomeModel.h"
#include "ui/ThemedWidget.h"

class BigButton;
class FriendsScreenStage;
class PillButton;
class ProblemLine;
class QLineEdit;

// The join screen: the user's mascot beside a friend to be, what friends are about in a heading,
// three steps and a privacy line, and the nickname with its Join button.
class Welcome final : public ThemedWidget {
public:
    explicit Welcome(const ScreenServices& services, QWidget* parent = nullptr);

    WelcomeModel& model() { return m_model; }
    QLineEdit* field() const { return m_field; }
    BigButton* joinButton() const { return m_join; }
    PillButton* suggestionButton() const { return m_suggestion; }
    ProblemLine* problemLine() const { return m_problem; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void refreshFigure();

    const ScreenServices& s;
    WelcomeModel m_model;
    QWidget* m_left = nullptr;
    FriendsScreenStage* m_stage = nullptr;
    QLineEdit* m_field = nullptr;
    BigButton* m_join = nullptr;
    QWidget* m_problemRow = nullptr;
    ProblemLine* m_problem = nullptr;
    PillButton* m_suggestion = nullptr;
};
