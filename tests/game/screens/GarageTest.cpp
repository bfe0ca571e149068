// The garage: offers with exactly enough and one ruby too few, paging, mounting, repair,
// upgrade, and the hero on display becoming the selected one.

#include "engine/scene/Label.h"
#include "game/app/ScreenIds.h"
#include "game/screens/ScreenFixture.h"

namespace gametest {
namespace {

using game::LZhuangBei;

// Plays the garage through simulated presses and compares three views of the outcome: the profile,
// the stored entries and the texts on the screen. A test fills the store first, since openGarage
// then boots the menu and walks to the garage with those values. Paging brings a hero or car on
// display, a page button acts on it, and what cannot be paid for or is not owned answers with a
// shop dialog. Tests that loop over rows call freshRow first, so that a purchase in one row cannot
// help the next.
class GarageTest : public ScreenFixture {
  protected:
    // Asks the fixture anew at each call, so a test that leaves the garage and reopens it does not
    // hold on to the former screen.
    LZhuangBei* garage() const { return shown<LZhuangBei>(); }
    // Overwrites any ruby count the test stored itself; other store entries have to be set before
    // this call.
    void openGarage(int rubies) {
        store.setInt("_rubyNum", rubies);
        bootMenu();
        goToGarage(1);
    }
    void pressPage(int tag) { press(garage()->getPageButton(tag)); }
    void pressArrow(bool right) { press(right ? garage()->getRightArrow() : garage()->getLeftArrow()); }
    void showCarPage() { press(garage()->getCarTab()); }
    void pressGo() { press(garage()->getGoButton()); }
    /// Pages right until car or hero id is on display.
    void pageTo(int id) {
        // With three ids and wrap-around, three presses make a full circle. From 1 to 3 takes two,
        // and an id already on display takes none. An id that never appears ends the loop silently
        // and leaves the failure to the checks that follow.
        for (int i = 0;
             i < 3 && (garage()->isHeroPage() ? garage()->getHeroId() : garage()->getCarId()) != id; ++i)
            pressArrow(true);
    }
    // Reads a label of the car's info by tag. A missing child and a child that is no Label both
    // give an empty string, so the comparison fails instead of the test crashing.
    std::string carText(int tag) const {
        const auto* label = dynamic_cast<const engine::Label*>(garage()->getCarInfo()->getChildByTag(tag));
        return label != nullptr ? label->getString() : "";
    }
};

// One thing on sale. Heroes and cars are numbered separately, so id 2 means something only
// together with heroPage.
struct OfferCase {
    const char* name;
    bool heroPage;
    int id;
    int cost;
    int kind;
};

// Hero 1 has no row because a fresh profile can already start a run with it; all three cars have
// to be bought.
const OfferCase kOffers[] = {
    {"Hero2", true, 2, 2000, game::kShopHero2}, {"Hero3", true, 3, 5000, game::kShopHero3},
    {"Car1", false, 1, 3000, game::kShopCar1},  {"Car2", false, 2, 4000, game::kShopCar2},
    {"Car3", false, 3, 6000, game::kShopCar3},
};

bool owns(game::AppManager& profile, const OfferCase& c) {
    return c.heroPage ? profile.isHeroBuy(c.id) : profile.isCarBuy(c.id);
}

// Ten runs, two for each offer: Car2 is bought with 4000 rubies and refused with 3999.
TEST_F(GarageTest, OffersWithExactlyEnoughRubiesAreBoughtAndWithOneTooFewNothingChanges) {
    for (const OfferCase& c : kOffers) {
        for (const int shortBy : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (shortBy == 0 ? " exactly enough" : " one too few"));
            freshRow();
            openGarage(c.cost - shortBy);
            // The garage opens on the hero page, so only the car rows need the tab.
            if (!c.heroPage)
                showCarPage();
            pageTo(c.id);
            pressPage(LZhuangBei::kGetTag);
            // A fatal check, because the next line follows the pointer.
            ASSERT_NE(shop(), nullptr);
            EXPECT_EQ(shop()->getKind(), c.kind);
            // Taken with the offer already open, so the later comparisons measure only what the
            // answers write.
            const auto before = store.entries();
            answerShop(true);
            if (shortBy == 0) {
                EXPECT_TRUE(owns(profile(), c));
                // Nothing is left only if exactly the listed price was taken.
                EXPECT_EQ(rubies(), 0);
                EXPECT_EQ(rubyCounter(), "0");
                EXPECT_EQ(shop(), nullptr);
                // Buying also selects: the new hero or car becomes the current one with no further
                // press.
                if (c.heroPage)
                    EXPECT_EQ(profile()._nowHeroID, c.id);
                else
                    EXPECT_EQ(profile()._nowCarID, c.id);
            } else {
                // The refused offer makes way for a second dialog, which is told apart by its
                // kind.
                ASSERT_NE(shop(), nullptr);
                EXPECT_EQ(shop()->getKind(), game::kShopTooFewRubies);
                EXPECT_FALSE(owns(profile(), c));
                // Comparing the whole store catches a stray write to any key, not only to the
                // rubies.
                EXPECT_EQ(store.entries(), before);
                // The notice answers 1 to OK too: confirming it buys nothing.
                answerShop(true);
                EXPECT_EQ(shop(), nullptr);
                EXPECT_EQ(store.entries(), before);
            }
        }
    }
}

TEST_F(GarageTest, TheOfferIsReadBeforeItsDialogGoes) {
    // The handler learns the kind from the dialog that sent; removing the dialog may free it
    // at once, so the kind must be read first. Here the answer arrives with nothing else
    // holding the dialog, and a sanitizer build catches any read after the removal.
    openGarage(2000);
    pageTo(2);
    pressPage(LZhuangBei::kGetTag);
    game::LShop* dialog = shop();
    ASSERT_NE(dialog, nullptr);
    settle();
    game::IEventListener::Event answer;
    answer.sender = dialog;
    answer.tag = dialog->getTag();
    answer.code = game::kShopConfirm;
    // Counted just before the handler runs. No frame is stepped between here and the second count,
    // so a lower number means the dialog was released within the call itself.
    const long withDialog = liveObjects();
    garage()->onEvent_LShop(answer, nullptr);
    EXPECT_LT(liveObjects(), withDialog);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_TRUE(profile().isHeroBuy(2));
    EXPECT_EQ(rubies(), 0);
}

// One purchase finishes two missions: hero 3, bought with exactly its 5000 rubies, brings slots 2
// and 3 to 100.
TEST_F(GarageTest, HeroOffersSendTheirMissionNotices) {
    store.setInt("_rwID_2", 8);
    store.setInt("_rwID_3", 11);
    openGarage(5000);
    pageTo(3);
    pressPage(LZhuangBei::kGetTag);
    answerShop(true);
    EXPECT_EQ(profile().getRWpro(2), 100);
    EXPECT_EQ(profile().getRWpro(3), 100);
}

TEST_F(GarageTest, PagingWrapsAroundBothWays) {
    openGarage(0);
    EXPECT_EQ(garage()->getHeroId(), 1);
    pressArrow(false);
    EXPECT_EQ(garage()->getHeroId(), 3);
    pressArrow(true);
    EXPECT_EQ(garage()->getHeroId(), 1);
    showCarPage();
    EXPECT_FALSE(garage()->isHeroPage());
    // The car page starts at 1, so this is two presses to the right and the next one has to wrap.
    pageTo(3);
    pressArrow(true);
    EXPECT_EQ(garage()->getCarId(), 1);
    pressArrow(false);
    EXPECT_EQ(garage()->getCarId(), 3);
}

TEST_F(GarageTest, AFreshProfileShowsHeroOneAndAnUnownedCarOne) {
    openGarage(0);
    EXPECT_TRUE(garage()->isHeroPage());
    // A fresh profile has no car mounted, so there is none to draw beside the hero.
    EXPECT_FALSE(garage()->getCarSp()->isVisible());
    showCarPage();
    EXPECT_NE(garage()->getPageButton(LZhuangBei::kGetTag), nullptr);
    EXPECT_NE(garage()->getPageButton(LZhuangBei::kOnTag), nullptr);
    EXPECT_EQ(carText(LZhuangBei::kLevelTextTag), "1");
    EXPECT_EQ(carText(LZhuangBei::kLifeTextTag), "30");
    // Current and full life are separate labels, and the second carries the slash and its spaces
    // in its own text.
    EXPECT_EQ(carText(LZhuangBei::kLifeMaxTextTag), " / 30");
    // On for a car not owned opens its offer instead of mounting it.
    pressPage(LZhuangBei::kOnTag);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getKind(), game::kShopCar1);
    EXPECT_EQ(profile()._nowCarID, 0);
}

TEST_F(GarageTest, OnAndOffMountAndUnmountAnOwnedCar) {
    store.setBool("_carBuy_2", true);
    openGarage(0);
    showCarPage();
    pageTo(2);
    pressPage(LZhuangBei::kOnTag);
    EXPECT_EQ(profile()._nowCarID, 2);
    // On gives way to Off once the car is mounted, so finding this button is part of the check.
    EXPECT_NE(garage()->getPageButton(LZhuangBei::kOffTag), nullptr);
    pressPage(LZhuangBei::kOffTag);
    // Zero stands for no car.
    EXPECT_EQ(profile()._nowCarID, 0);
}

TEST_F(GarageTest, RepairAtFullLifeDoesNothingAndPlaysNoSound) {
    store.setBool("_carBuy_1", true);
    // Far more than a repair costs, so only the full life can be what stops it.
    openGarage(5000);
    showCarPage();
    // Opening the garage and its car tab may have played sounds already; only those of the repair
    // press should count.
    audio.clear();
    pressPage(LZhuangBei::kRepairTag);
    EXPECT_EQ(rubies(), 5000);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(timesPlayed("sound/button.mp3"), 0);
}

TEST_F(GarageTest, RepairCostsAThousandOrShowsTheNotice) {
    for (const int rubiesHeld : {1000, 999}) {
        SCOPED_TRACE(rubiesHeld);
        freshRow();
        store.setBool("_carBuy_2", true);
        store.setInt("_carLife_2", 3);
        openGarage(rubiesHeld);
        showCarPage();
        pageTo(2);
        audio.clear();
        pressPage(LZhuangBei::kRepairTag);
        // The press sounds whether or not the repair can be paid, unlike the one at full life.
        EXPECT_EQ(timesPlayed("sound/button.mp3"), 1);
        if (rubiesHeld == 1000) {
            EXPECT_EQ(rubies(), 0);
            EXPECT_EQ(profile().getCarLife(2), 50);
            EXPECT_EQ(carText(LZhuangBei::kLifeTextTag), "50");
        } else {
            EXPECT_EQ(shop()->getKind(), game::kShopTooFewRubies);
            EXPECT_EQ(rubies(), 999);
            EXPECT_EQ(profile().getCarLife(2), 3);
        }
    }
}

// The price follows the level before the upgrade: from level 5 it is 500 rubies, and 499 only
// bring the notice.
TEST_F(GarageTest, LevelUpCostsLevelTimesAHundredAndRepairsFully) {
    struct Case {
        int level;
        int lifeAfter; // car 3's full health at the next level
    };
    // The last row goes from 9 to 10, the highest level, for 900 rubies.
    const Case cases[] = {{1, 112}, {5, 170}, {9, 180}};
    for (const Case& c : cases) {
        for (const int shortBy : {0, 1}) {
            SCOPED_TRACE("level " + std::to_string(c.level) + (shortBy == 0 ? " enough" : " one too few"));
            freshRow();
            store.setBool("_carBuy_3", true);
            store.setInt("_carLev_3", c.level);
            // A nearly spent car shows that the upgrade also refills the life, up to the new
            // level's maximum rather than the old one's.
            store.setInt("_carLife_3", 1);
            store.setInt("_rwID_1", 4);
            const int cost = c.level * 100;
            openGarage(cost - shortBy);
            showCarPage();
            pageTo(3);
            audio.clear();
            pressPage(LZhuangBei::kLevelUpTag);
            if (shortBy == 0) {
                EXPECT_EQ(rubies(), 0);
                EXPECT_EQ(profile().getCarLev(3), c.level + 1);
                EXPECT_EQ(profile().getCarLife(3), c.lifeAfter);
                // The upgrade finishes mission 4, placed in slot 1 above.
                EXPECT_EQ(profile().getRWpro(1), 100);
                EXPECT_EQ(timesPlayed("sound/carLevUp.mp3"), 1);
                EXPECT_EQ(carText(LZhuangBei::kLevelTextTag), std::to_string(c.level + 1));
            } else {
                EXPECT_EQ(shop()->getKind(), game::kShopTooFewRubies);
                EXPECT_EQ(profile().getCarLev(3), c.level);
                EXPECT_EQ(profile().getCarLife(3), 1);
                EXPECT_EQ(timesPlayed("sound/carLevUp.mp3"), 0);
            }
            EXPECT_EQ(timesPlayed("sound/button.mp3"), 1);
        }
    }
}

TEST_F(GarageTest, ACarAtTheTopLevelHasNoLevelUpButton) {
    store.setBool("_carBuy_1", true);
    store.setInt("_carLev_1", 10);
    store.setInt("_carLife_1", 62);
    openGarage(0);
    showCarPage();
    // The button still exists and is merely hidden, so looking it up stays valid at the top level.
    EXPECT_FALSE(garage()->getPageButton(LZhuangBei::kLevelUpTag)->isVisible());
    EXPECT_EQ(carText(LZhuangBei::kLevelTextTag), "10");
}

TEST_F(GarageTest, LeavingSelectsTheHeroOnDisplayAndGoOffersAnUnownedOne) {
    openGarage(0);
    pageTo(2);
    press(garage()->getBackButton());
    EXPECT_EQ(screenId(), game::kScreenModeSelect);
    // Hero 2 is selected by leaving although it was never bought; ownership is asked for only by
    // Go.
    EXPECT_EQ(profile()._nowHeroID, 2);
    goToGarage(1);
    EXPECT_EQ(garage()->getHeroId(), 2);
    pressGo();
    EXPECT_EQ(screenId(), game::kScreenGarage);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getKind(), game::kShopHero2);
}

TEST_F(GarageTest, GoWithAnOwnedHeroStartsTheRun) {
    openGarage(0);
    pressGo();
    EXPECT_EQ(screenId(), game::kScreenRun);
    EXPECT_EQ(profile()._nowHeroID, 1);
}

TEST_F(GarageTest, TheRubyPackOfTheGarageAddsFiveThousand) {
    // Starting from 1 shows that the pack is added to the balance and does not replace it. The
    // same dialog kind gives 500 on the mode select and the level select.
    openGarage(1);
    press(garage()->getRubyButton());
    EXPECT_EQ(shop()->getKind(), game::kShopRubies);
    answerShop(true);
    EXPECT_EQ(rubies(), 5001);
    EXPECT_EQ(rubyCounter(), "5001");
}

} // namespace
} // namespace gametest
