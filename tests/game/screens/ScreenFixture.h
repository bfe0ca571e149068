#pragma once
// The game fixture with the menu screens' own verbs: boot past the daily reward, walk to a
// screen by its buttons, answer the offer dialog, and count the sounds a press made.

#include "engine/scene/MenuItemSprite.h"
#include "game/core/AppManager.h"
#include "game/screens/LDay.h"
#include "game/screens/LJieSuan.h"
#include "game/screens/LLev.h"
#include "game/screens/LMuShi.h"
#include "game/screens/LRenWu.h"
#include "game/screens/LShop.h"
#include "game/screens/LZhuangBei.h"
#include "game/support/GameFixture.h"

namespace gametest {

/// Long enough for any dialog's drop-in to land, so a press finds its button at rest.
inline constexpr double kDialogSettle = 0.6;

class ScreenFixture : public GameFixture {
  protected:
    /// Starts the next row of a table from scratch: a fresh engine, store, audio and date.
    void freshRow();
    /// Boots to the mode select on a day whose daily reward was already shown.
    void bootMenu();
    /// From the mode select, through the mode's button, to the garage (course: via level 1).
    void goToGarage(int mode = 1);
    /// From the mode select to the level select.
    void goToLevelSelect();

    /// The screen shown, as T (null when another is shown).
    template <class T> T* shown() const { return dynamic_cast<T*>(screen()); }
    /// The offer dialog open, or null.
    game::LShop* shop() const { return find<game::LShop>(); }
    /// Presses the open offer's OK or close button once it has landed.
    void answerShop(bool ok);
    /// Lets an opened dialog land.
    void settle() { stepSeconds(kDialogSettle); }

    /// The profile's rubies and the number the counter of the shown screen reads.
    int rubies() const { return profile()._rubyNum; }
    std::string rubyCounter() const;
    /// Effects played with this path so far.
    int timesPlayed(const char* path) const;
};

} // namespace gametest
