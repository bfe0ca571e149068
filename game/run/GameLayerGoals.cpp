// A course level's goals: the boxes in the top left corner, the counting of the animals they
// ask for, and the stars a level's end earns. Every destroyed obstacle and eaten animal also
// goes to the missions, in every mode.

#include <cstdio>

#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "game/core/AppManager.h"
#include "game/run/GameLayer.h"

namespace game {
namespace {

constexpr int kFirstAnimalKind = 7;
constexpr int kLastAnimalKind = 15;
constexpr int kLevels = 9;

// A goal of a level: its picture and scale, its target, and the kind of animal it counts
// (0: none; a gold or boss goal only shows its target, the star rules judge it).
struct Goal {
    const char* picture;
    float scaleX;
    float scaleY;
    int target; // 0: the level has no such goal
    int kind;
};
struct LevelGoals {
    Goal first;
    Goal second;
};
constexpr Goal kNoGoal{nullptr, 1.0f, 1.0f, 0, 0};
constexpr Goal kBossGoal{"lev/item_boss.png", 0.7f, 1.0f, 1, 0};
// clang-format off
constexpr LevelGoals kLevelGoals[kLevels] = {
    {{"lev/item_xiaoxiong.png", 1.0f,  1.0f,  5,    9},  kNoGoal},
    {kBossGoal,                                          kNoGoal},
    {{"lev/item_caonima.png",   1.0f,  1.0f,  5,    12}, kNoGoal},
    {{"map/panda-1.png",        0.92f, 0.92f, 10,   7},  {"lev/item_huli.png",  1.0f, 1.0f, 7,    8}},
    {kBossGoal,                                          kNoGoal},
    {{"lev/item_caonima.png",   1.0f,  1.0f,  10,   12}, {"lev/item_jinbi.png", 1.0f, 1.0f, 1500, 0}},
    {{"lev/item_jinbi.png",     1.0f,  1.0f,  2000, 0},  kNoGoal},
    {{"lev/item_xiaoji.png",    1.0f,  1.0f,  15,   11}, {"lev/item_jinbi.png", 1.0f, 1.0f, 3000, 0}},
    {kBossGoal,                                          kNoGoal},
};
// clang-format on

// Where the goal boxes and what is in them sit.
constexpr engine::Vec2 kBoxAt[2] = {{98.0f, 404.0f}, {266.0f, 404.0f}};
constexpr const char* kBoxPicture = "lev/item_Bg.png";
constexpr engine::Vec2 kPictureInBox{25.0f, 20.0f};
constexpr engine::Vec2 kLabelInBox{128.0f, 17.0f};
constexpr const char* kLabelDigits = "all/lab_1.png";
constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 22;
// Targets up to this are counts shown as "progress:target"; larger ones are amounts of gold.
constexpr int kLargestCount = 100;

// The tick on a reached goal: it lands from a large scale, overshoots and settles.
struct TickLanding {
    float startScale;
    float landSeconds;
};
constexpr TickLanding kTickLanding[2] = {{5.0f, 0.2f}, {10.0f, 0.3f}};
constexpr const char* kTickPicture = "game/rwGet.png";
constexpr engine::Vec2 kTickInBox{148.0f, 16.0f};
constexpr int kZTick = 9;

// A requirement of a star rule on one counter.
enum class Cmp { Any, Over, AtLeast };
struct Need {
    Cmp cmp;
    int value;
    constexpr bool holds(int n) const {
        return cmp == Cmp::Any || (cmp == Cmp::Over ? n > value : n >= value);
    }
};
constexpr Need kAny{Cmp::Any, 0};
constexpr Need over(int n) {
    return {Cmp::Over, n};
}
constexpr Need atLeast(int n) {
    return {Cmp::AtLeast, n};
}
constexpr Need kNever{Cmp::Over, 1 << 30};
// What A (goal 1), B (goal 2) and G (the run's gold) must be for a rating.
struct StarRule {
    Need a;
    Need b;
    Need g;
    constexpr bool holds(int aValue, int bValue, int gold) const {
        return a.holds(aValue) && b.holds(bValue) && g.holds(gold);
    }
};
constexpr StarRule kAlways{kAny, kAny, kAny};
constexpr StarRule kUnused{kNever, kAny, kAny};
// Each level's rules for 3, 2 and 1 stars, tried in that order.
// clang-format off
constexpr StarRule kStarRules[kLevels][3] = {
    {kAlways,                            kUnused,                            kUnused},
    {kAlways,                            kUnused,                            kUnused},
    {{over(20), kAny, kAny},             {over(5), kAny, kAny},              {atLeast(5), kAny, kAny}},
    {{over(30), over(20), kAny},         {over(10), over(5), kAny},          {atLeast(10), atLeast(5), kAny}},
    {kAlways,                            kUnused,                            kUnused},
    {{over(13), kAny, over(1700)},       {over(10), kAny, over(1500)},       {atLeast(10), kAny, atLeast(1500)}},
    {{kAny, kAny, over(2300)},           {kAny, kAny, over(2001)},           {kAny, kAny, atLeast(2000)}},
    {{over(18), kAny, atLeast(3200)},    {over(15), kAny, over(3000)},       {atLeast(15), kAny, atLeast(3000)}},
    {kAlways,                            kUnused,                            kUnused},
};
// clang-format on

bool isCourseLevel(int level) {
    return level >= 1 && level <= kLevels;
}

engine::LabelAtlas* addGoalBox(engine::Node* layer, int z, const Goal& goal, engine::Vec2 at) {
    engine::Sprite* box = engine::Sprite::create(kBoxPicture);
    box->setPosition(at);
    layer->addChild(box, z);
    engine::Sprite* picture = engine::Sprite::create(goal.picture);
    picture->setPosition(kPictureInBox);
    picture->setScaleX(goal.scaleX);
    picture->setScaleY(goal.scaleY);
    box->addChild(picture);
    char text[24];
    if (goal.target <= kLargestCount) {
        std::snprintf(text, sizeof text, "00:%02d", goal.target);
    } else {
        std::snprintf(text, sizeof text, "%d", goal.target);
    }
    engine::LabelAtlas* label =
        engine::LabelAtlas::create(text, kLabelDigits, kDigitWidth, kDigitHeight, '0');
    label->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    label->setPosition(kLabelInBox);
    box->addChild(label);
    return label;
}

} // namespace

void GameLayer::createLevRWitem() {
    if (_moshi != kCourse || !isCourseLevel(_levNum)) {
        return;
    }
    const LevelGoals& goals = kLevelGoals[_levNum - 1];
    _levRwNum1 = goals.first.target;
    _levRwLabel1 = addGoalBox(this, kZHud, goals.first, kBoxAt[0]);
    if (goals.second.target > 0) {
        _levRwNum2 = goals.second.target;
        _levRwLabel2 = addGoalBox(this, kZHud, goals.second, kBoxAt[1]);
    }
}

void GameLayer::updateLevRw(int kind) {
    AppManager& profile = *AppManager::sharedInstance();
    if (kind >= kFirstAnimalKind && kind <= kLastAnimalKind) {
        profile.updateRW_2_eater(kind);
    } else {
        profile.updateRW_3_rock(kind);
    }
    if (_moshi != kCourse || !isCourseLevel(_levNum)) {
        return;
    }
    const LevelGoals& goals = kLevelGoals[_levNum - 1];
    if (goals.first.kind != 0 && kind == goals.first.kind) {
        _levRwPro1 += 1;
        showLevRwProgress(1);
    } else if (goals.second.kind != 0 && kind == goals.second.kind) {
        _levRwPro2 += 1;
        showLevRwProgress(2);
    }
}

void GameLayer::showLevRwProgress(int goal) {
    engine::LabelAtlas* label = goal == 1 ? _levRwLabel1 : _levRwLabel2;
    const int progress = goal == 1 ? _levRwPro1 : _levRwPro2;
    const int target = goal == 1 ? _levRwNum1 : _levRwNum2;
    if (label == nullptr) {
        return;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", progress, target);
    label->setString(text);
    if (progress != target) {
        return;
    }
    const TickLanding& landing = kTickLanding[goal - 1];
    engine::Sprite* tick = engine::Sprite::create(kTickPicture);
    tick->setPosition(kTickInBox);
    tick->setScale(landing.startScale);
    label->getParent()->addChild(tick, kZTick);
    tick->runAction(engine::Sequence::create(engine::ScaleTo::create(landing.landSeconds, 0.8f),
                                             engine::ScaleTo::create(0.08f, 1.2f),
                                             engine::ScaleTo::create(0.05f, 1.0f)));
}

int GameLayer::getRwStart() {
    if (!isCourseLevel(_levNum)) {
        return 0;
    }
    const StarRule* rules = kStarRules[_levNum - 1];
    for (int i = 0; i < 3; ++i) {
        if (rules[i].holds(_levRwPro1, _levRwPro2, _runGold)) {
            return 3 - i;
        }
    }
    return 0;
}

} // namespace game
