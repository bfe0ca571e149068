#pragma once
// The mode select, first screen after loading and the hub the player comes back to: classic,
// course or speed, the ruby counter and its offer, the missions, and the daily check that may
// greet the player with the daily reward. Reports 0 once a mode is chosen.

#include "game/screens/MenuScreen.h"

namespace game {

class LMuShi : public MenuScreen {
  public:
    static LMuShi* createTun();
    static LMuShi* create();

    void createItem() override;

    void menu_OK_jingdian_Callback(engine::Ref* sender);
    void menu_OK_chuangguan_Callback(engine::Ref* sender);
    void menu_OK_jisu_Callback(engine::Ref* sender);
    void menu_RubyCallback(engine::Ref* sender);
    /// The back button is hidden here: leaving goes through the back key's dialog.
    void menu_BackCallback(engine::Ref* sender);

    /// Opens offer kind unless an offer this screen opened is still showing. The back key
    /// opens the leave-the-game question (kind 13) this way.
    void showLShop(int kind);

    void onEvent_LDay(const Event& event, const EventResult* result);
    void onEvent_LShop(const Event& event, const EventResult* result) override;

    /// Today's day of the month, 1..31, from the calendar the host installed.
    static int getDay();

    engine::MenuItemSprite* getModeButton(int mode) const;

  private:
    void chooseMode(int mode);
    void floatModeButtons();
    /// A new day opens the daily reward, counts the streak and draws new missions.
    void dailyCheck();

    /// The screen's buttons: the top bar, then the three modes.
    static const std::array<ButtonRow<LMuShi>, 6> kButtons;

    bool _dialogOpen = false; // an offer this screen opened is on display
    engine::MenuItemSprite* _classicButton = nullptr;
    engine::MenuItemSprite* _courseButton = nullptr;
    engine::MenuItemSprite* _speedButton = nullptr;
};

} // namespace game
