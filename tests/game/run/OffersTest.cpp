// The run's offers and every answer: rockets and dashes for 300 rubies, the repair of a broken
// car for 2000 at the start of a run, each with exactly enough rubies and with one too few,
// the shortage notice, and giving the car up.

#include <gtest/gtest.h>

#include <string>

#include "RunFixture.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/MenuItemSprite.h"
#include "game/actors/Hero.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"
#include "game/screens/LShop.h"

namespace gametest {
namespace {

class OffersTest : public RunFixture {
  protected:
    game::LShop* shop() const { return find<game::LShop>(); }

    // Waits for the dialog's drop-in, then presses its button.
    void answer(bool confirm) {
        // Looked up afresh on each call, because the shortage notice is an LShop too and may have
        // taken the place of the offer.
        game::LShop* dialog = shop();
        ASSERT_NE(dialog, nullptr);
        stepSeconds(0.6);
        press(confirm ? dialog->getOkButton() : dialog->getCloseButton());
    }

    // Adds the difference to what the profile holds: going from 5000 to 300 adds -4700.
    void setRubies(int rubies) { profile().addRubyNum(rubies - profile()._rubyNum); }

    // A run in a car whose health is used up: the repair offer opens as it starts.
    game::GameLayer* runInBrokenCar(int hero) {
        profile().setCarBuy(1);
        // The car must be owned and its health at 0 before the run starts, since the offer is made
        // during the start.
        profile().setCarLife(1, 0);
        game::GameLayer* layer = startRun({.hero = hero, .car = 1});
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and cannot be
        // used in a function that returns the layer.
        EXPECT_TRUE(stepUntil([&] { return shop() != nullptr; }, 5));
        return layer;
    }
};

struct Consumable {
    const char* name;
    int kind;
    // Pointers to members let one test body serve both goods: the count is read from the profile
    // and the label from the layer.
    int game::AppManager::*count;
    engine::LabelAtlas* game::GameLayer::*label;
};

constexpr Consumable kConsumables[] = {
    {"Rockets", game::kShopRockets, &game::AppManager::_huoJiandanNum, &game::GameLayer::_huoJianDanLabel},
    {"Dashes", game::kShopDashes, &game::AppManager::_chongciNum, &game::GameLayer::_chongCiLabel},
};

class ConsumableOfferTest : public OffersTest, public testing::WithParamInterface<Consumable> {};

TEST_P(ConsumableOfferTest, ExactlyThreeHundredRubiesBuyThree) {
    const Consumable& item = GetParam();
    game::GameLayer* layer = startRun();
    // Set after the run has started and before the offer opens, so the price is met exactly, with
    // nothing left over.
    setRubies(300);
    layer->showLShop(item.kind);
    EXPECT_TRUE(layer->_paused);
    EXPECT_EQ(dialogs(),
              nlohmann::json::parse("[{\"name\": \"LShop\", \"kind\": " + std::to_string(item.kind) + "}]"));
    answer(true);
    EXPECT_EQ(profile()._rubyNum, 0);
    EXPECT_EQ(profile().*item.count, 3);
    // The button's label has to follow the purchase at once, not only the count in the profile.
    EXPECT_EQ((layer->*item.label)->getString(), "3");
    EXPECT_FALSE(layer->_paused);
    EXPECT_EQ(shop(), nullptr);
}

TEST_P(ConsumableOfferTest, OneRubyTooFewShowsTheNoticeAndChangesNothing) {
    const Consumable& item = GetParam();
    game::GameLayer* layer = startRun();
    setRubies(299);
    layer->showLShop(item.kind);
    answer(true);
    ASSERT_NE(shop(), nullptr);
    // The notice is the same dialog class with another kind, so only the kind tells it from the
    // offer.
    EXPECT_EQ(shop()->getKind(), game::kShopTooFewRubies);
    EXPECT_EQ(profile()._rubyNum, 299);
    EXPECT_EQ(profile().*item.count, 0);
    EXPECT_TRUE(layer->_paused) << "the run waits under the notice";
    // On the notice the confirm button buys nothing. It closes the dialog and lets the run go on.
    answer(true);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_FALSE(layer->_paused);
    EXPECT_EQ(profile()._rubyNum, 299);
}

TEST_P(ConsumableOfferTest, ClosingBuysNothingAndGoesOn) {
    const Consumable& item = GetParam();
    game::GameLayer* layer = startRun();
    // More than enough for a purchase, so unchanged rubies come from the refusal and not from a
    // shortage.
    setRubies(5000);
    layer->showLShop(item.kind);
    answer(false);
    EXPECT_EQ(profile()._rubyNum, 5000);
    EXPECT_EQ(profile().*item.count, 0);
    EXPECT_FALSE(layer->_paused);
}

INSTANTIATE_TEST_SUITE_P(RocketsAndDashes, ConsumableOfferTest, testing::ValuesIn(kConsumables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffersTest, ABrokenCarIsOfferedARepairAsTheRunStarts) {
    game::GameLayer* layer = runInBrokenCar(1);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getKind(), game::kShopCarRepair);
    EXPECT_EQ(shop()->getLocalZOrder(), game::GameLayer::kZOffer);
    EXPECT_TRUE(layer->_paused);
}

TEST_F(OffersTest, ExactlyTwoThousandRubiesRepairTheCar) {
    // The rubies come first, as the offer is already open when runInBrokenCar returns.
    setRubies(2000);
    game::GameLayer* layer = runInBrokenCar(1);
    answer(true);
    EXPECT_EQ(profile()._rubyNum, 0);
    EXPECT_TRUE(layer->_hero->isInCar());
    EXPECT_EQ(layer->_hero->_life, layer->_hero->getLifeMax());
    // The repair fills the health in the run and also the car's stored health, which was 0 before.
    EXPECT_EQ(profile().getCarLife(1), layer->_hero->getLifeMax());
    EXPECT_EQ(profile()._nowCarID, 1);
    EXPECT_FALSE(layer->_paused);
}

struct GiveUpCase {
    const char* name;
    int hero;
    int rubies;
    bool confirm;
    // Expected as both the life and its maximum once the car is gone: 1 for hero 1 and 10 for hero
    // 3.
    int lifeAfter;
    // Whether the shortage notice follows, as it does when the player confirms with 1999 rubies,
    // one too few.
    bool notice;
};

constexpr GiveUpCase kGiveUpCases[] = {
    {"DeclinedByHero1", 1, 5000, false, 1, false},
    {"DeclinedByHero3", 3, 5000, false, 10, false},
    {"TooFewRubiesForHero1", 1, 1999, true, 1, true},
    {"TooFewRubiesForHero3", 3, 1999, true, 10, true},
};

class GiveUpCarTest : public OffersTest, public testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUpCarTest, TheCarIsGoneForThisRunAndTheNext) {
    const GiveUpCase& row = GetParam();
    setRubies(row.rubies);
    game::GameLayer* layer = runInBrokenCar(row.hero);
    answer(row.confirm);
    EXPECT_FALSE(layer->_hero->isInCar());
    // The profile's choice of car goes back to 0, which is what carries the loss over to the next
    // run.
    EXPECT_EQ(profile()._nowCarID, 0);
    EXPECT_EQ(layer->_hero->_life, row.lifeAfter);
    EXPECT_EQ(layer->_hero->getLifeMax(), row.lifeAfter);
    // Neither way of losing the car costs rubies, not even a confirmed repair that could not be
    // paid for.
    EXPECT_EQ(profile()._rubyNum, row.rubies);
    // The checks above have already passed with the notice still open, so the car is given up
    // before the player answers it. The run stays paused until then.
    if (row.notice) {
        ASSERT_NE(shop(), nullptr);
        EXPECT_EQ(shop()->getKind(), game::kShopTooFewRubies);
        EXPECT_TRUE(layer->_paused);
        // The close button is used here, while the test of rockets and dashes leaves the notice by
        // its confirm button. Both must let the run go on.
        answer(false);
    }
    EXPECT_EQ(shop(), nullptr);
    EXPECT_FALSE(layer->_paused);
}

INSTANTIATE_TEST_SUITE_P(DeclinedOrShort, GiveUpCarTest, testing::ValuesIn(kGiveUpCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gametest
