#pragma once
// The daily reward greeting the first visit of a day; reports 0 when the player takes it.

#include <array>

#include "game/core/ImageButton.h"
#include "game/screens/PaperDialog.h"

namespace game {

/// What the daily reward brings, the same every day.
struct DailyReward {
    int rubies;
    int rockets;
    int dashes;
};
inline constexpr DailyReward kDailyReward{500, 3, 3};

class LDay : public PaperDialog {
  public:
    /// The dialog for the day-th day of the login streak.
    static LDay* createTun(int day);
    static LDay* create();

    void createItem() override;
    void menu_OkCallback(engine::Ref* sender);

    int getDay() const { return _day; }
    engine::MenuItemSprite* getOkButton() const { return _okButton; }
    const char* dumpName() const override { return "LDay"; }

  private:
    static const std::array<ButtonRow<LDay>, 1> kButtons;

    int _day = 1; // the streak count it greets; nothing shown depends on it
    engine::MenuItemSprite* _okButton = nullptr;
};

} // namespace game
