#pragma once
// The screen a run is played on: the scrolling world with its two map pieces, the parallax
// backgrounds, the hero, the obstacles and animals of the pieces, the heads-up display and
// the touch controls, the per-frame collision tests and the scoring. The root layer makes one
// for every run and destroys it when the player leaves or plays again.

#include <array>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "game/actors/motion/MotionGeometry.h"
#include "game/actors/motion/RoadCollision.h"
#include "game/app/ScreenIds.h"
#include "game/core/EventSender.h"
#include "game/core/IEventListener.h"
#include "game/core/ListenerSwitch.h"

namespace engine {
class Armature;
enum class MovementEventType;
class Event;
class FiniteTimeAction;
class LabelAtlas;
class TMXLayer;
class MenuItemSprite;
class ProgressTimer;
class Sprite;
class TMXTiledMap;
class Touch;
} // namespace engine

namespace game {

class Hero;
class Seater;
class Szhangai;

class GameLayer : public engine::Layer, public EventSender, public IEventListener {
  public:
    /// The run layer's own action: the screen shake.
    static constexpr int kShakeAction = 102;
    /// The mode ids.
    static constexpr int kClassic = kClassicMode;
    static constexpr int kCourse = kCourseMode;
    static constexpr int kSpeed = kSpeedMode;
    /// A dash or the magnet pulls in the coins of the column this far ahead of the hero.
    static constexpr float kCoinPullAhead = 100.0f;
    /// Obstacles and animals are tested only while their box starts in this band of world x; the
    /// rest of the two pieces' lists lies off screen.
    static constexpr float kTestedFromX = -400.0f;
    static constexpr float kTestedToX = 600.0f;
    /// Four pieces of 1400 units at 20 units a metre: the metres of one course map.
    static constexpr int kMetresPerMap = 280;
    /// Where things sit on the run layer, back to front.
    static constexpr int kZLoading = -9;
    static constexpr int kZBackground = -1;
    static constexpr int kZWorld = 2;
    static constexpr int kZHero = 4;
    static constexpr int kZEffect = 5;
    static constexpr int kZHud = 6;
    static constexpr int kZButtons = 7;
    static constexpr int kZDialog = 8;
    static constexpr int kZOffer = 99;
    /// Where things sit in a map piece.
    static constexpr int kZPiece = 1;
    static constexpr int kZFinishSign = 9;
    static constexpr int kZMapObject = 99;

    /// A new run: the loading picture now, the set-up 0.05 s later; stops the music and counts
    /// the run in the profile.
    static GameLayer* createTun();
    static GameLayer* create();
    bool init() override;
    ~GameLayer() override;
    void onEnter() override;
    void onExit() override;

    // Set-up and main loop.
    void initData();
    void createBg();
    void createPerBg(int layer, int speed);
    void loading(engine::Node* node);
    void loadingOver(engine::Node* node);
    /// One frame: the hero's motion, the collision tests, the end-of-run test.
    void update(float dt) override;
    /// Pauses (resumes) the node's timers, actions and update, then all its descendants'.
    void tunPauseLayer(engine::Node* node);
    void tunResumeLayer(engine::Node* node);
    /// Opens the pause dialog, unless the bonus stage runs or the run is paused already.
    void showLPause();
    void onEvent_Hero(const Event& event, const EventResult* result);
    void onEvent_LPause(const Event& event, const EventResult* result);
    void onEvent_JieSuan(const Event& event, const EventResult* result);
    void onEvent_LShop(const Event& event, const EventResult* result);
    /// Shakes the whole screen for 0.82 s.
    void shakeWorld();

    // Map streaming.
    /// Builds the next piece of the course into slot 1 or 2.
    void createNewMap(int slot);
    void createNewMap_1(engine::Node* node);
    void createNewMap_2(engine::Node* node);
    void removeRockEaterOfMap(int slot);
    void createRock(engine::TMXTiledMap* piece);
    void createEater(engine::TMXTiledMap* piece);

    // Collisions and scoring.
    /// The overlap of a and b, or a rectangle of zeros when they do not meet.
    static engine::Rect intersectsRect(const engine::Rect& a, const engine::Rect& b);
    /// At most two groups of roads, kept by value: the hero's motion asks for them every frame.
    struct RoadGroups {
        std::array<RoadGroup, 2> groups{};
        std::size_t count = 0;
        const RoadGroup* begin() const { return groups.data(); }
        const RoadGroup* end() const { return groups.data() + count; }
        operator std::span<const RoadGroup>() const { return {groups.data(), count}; }
    };
    /// The roads of both pieces (slot 1 first) where they lie on screen now; the bonus stage's
    /// road alone while it runs. The hero's motion rules test the hero against these.
    RoadGroups roadGroups() const;
    int collRock();
    int collFeiDan();
    int collGold();
    int collEater();
    void removeRock(Szhangai* obstacle);
    void addGold(int n);
    void addNengLiangPer(float energy);
    void updateMi();
    void showGoldBlink(float x, float y);
    void removeGoldBlink(engine::Node* node);
    void showMaoTouBlink(float x, float y);
    void moveToHero(engine::Node* node);
    /// Takes a coin a dash or the magnet pulls in: its gold now, and a copy of its picture that
    /// flies to the hero in `seconds`, fading over `fadeSeconds`, then runs `arrival`.
    void pullCoin(engine::Sprite* coin, float seconds, float fadeSeconds, engine::FiniteTimeAction* arrival);

    // Display and touch.
    void createItem();
    void setAliksTouchEnabled(bool on);
    bool isAliksTouchEnabled() const { return _touch.isOn(); }
    engine::EventListener* createTouch();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);
    /// The jump: a first jump from the ground, the double jump after it.
    void but_jump();
    void showHeroJumpEffect(float x, float y);
    void menu_Callback_pause(engine::Ref* sender);
    void menu_Callback_daodan(engine::Ref* sender);
    void menu_Callback_kuangbao(engine::Ref* sender);
    void updateHuoJianDanNum();
    void updateChongCiNum();

    // The specials of a run, called from the loop and the set-up.
    void chongciFuDong(engine::Node* node);
    void showCarQi();
    void showBoom(int size, float x, float y);
    void collHuoJianRoad();
    void collChongCiEater();
    void collChongciGold();
    void collHeroBulSeed();
    void collBossBul();
    void collGoldJiangli();
    void collChongciGoldJiangli();
    void gotoJiangLi();
    void makeFeiDanWarning(float x, float y);
    void showBoss();
    /// Pauses the run and opens the offer of kind; its answer comes to onEvent_LShop.
    void showLShop(int kind);

    // Level goals and the end of a run.
    void createLevRWitem();
    void updateLevRw(int kind);
    int getRwStart();
    void showWinTXT();
    void showWinTxtOver(engine::Node* node);
    /// Opens the results; null when the run is paused.
    engine::Node* showJieSuan(bool win);
    /// Hands the results of a classic or speed run, or of a course level, to an opened results screen.
    static void setResultsMi(engine::Node* results, int metres, int gold);
    static void setResultsLevData(engine::Node* results, int stars, int metres, int levelRubies,
                                  int goalRubies);
    /// The distance the missions are told about: the metres actually run, in every mode.
    int missionMetres() const;

    /// The run's state for the host's dumps ("run"): mode, theme, score, hero and so on.
    nlohmann::json stateReport() const;

    // Run state read by the tests, the state report and the built-in player.
    Hero* hero() const { return _hero; }
    engine::TMXTiledMap* piece(int slot) const { return slot == 1 ? _map1 : _map2; }
    engine::Node* world() const { return _world; }
    const std::vector<engine::RefPtr<Szhangai>>& rocks() const { return _rocks; }
    const std::vector<engine::RefPtr<Seater>>& eaters() const { return _eaters; }

    /// The piece's coin layer, or null.
    static engine::TMXLayer* coinLayer(engine::TMXTiledMap* piece);
    /// The coin column under a point of the piece, or -1 when the point is outside the piece.
    static int coinColumn(engine::TMXTiledMap* piece, const engine::Vec2& pointInPiece);
    /// The hero takes off into a dash of `seconds`: lifted to y 300 in 0.2 s, then floating,
    /// the whole game running twice as fast.
    void startDash(float seconds);

    // Rockets, bursts and missiles.
    /// Rockets in a volley, the wait between two launches, and one rocket's fall.
    static constexpr int kVolleyRockets = 11;
    static constexpr float kVolleyGap = 0.7f;
    static constexpr float kRocketFallSeconds = 0.5f;
    /// Where a rocket starts its fall and where it lands if no road stops it first.
    static constexpr engine::Vec2 kRocketStart{150.0f, 480.0f};
    static constexpr engine::Vec2 kRocketEnd{550.0f, 0.0f};
    /// A rocket burst destroys the obstacles whose world x lies strictly between these.
    static constexpr float kBurstFromX = 0.0f;
    static constexpr float kBurstToX = 750.0f;
    /// A rocket burst's damage to a boss.
    static constexpr int kRocketBossDamage = 3;
    /// A dash bought with a press lasts this long.
    static constexpr float kPressedDashSeconds = 12.0f;
    /// The missile warning shows once the mark has scrolled this far from the piece's start.
    static constexpr float kWarningLead = 420.0f;
    static constexpr float kWarningSeconds = 2.8f;
    static constexpr float kMissileSpeed = 700.0f;
    /// Launches one rocket of the volley.
    void showHuoJianDan(engine::Node* node);
    /// The rocket reached the end of its fall: it bursts there.
    void showHuoJianOver(engine::Node* node);
    void huojiandanOver(engine::Node* node);
    /// The rocket burst at (x, y): its picture, the boss's damage, the obstacles on screen.
    void huojiandanBoom(float x, float y);
    /// Damage to the boss from the run's other weapons; ignored outside a fight.
    void hurtBoss(int points);
    void makeFeiDan(engine::Node* line);
    void removeFeiDan(engine::Node* missile);
    bool _inHuoJianDan = false;            // a rocket volley is running
    engine::Sprite* _huoJianDan = nullptr; // the rocket in flight, a child of the layer, or null

    // The boss fight of the boss levels.
    /// Actions on the boss: the timer of its next attack and of its next bullet.
    static constexpr int kBossFireAction = 345;
    static constexpr int kBossBulletAction = 349;
    /// A crate's bullet seed, once the crate has opened.
    static constexpr int kSeedTag = 9;
    /// What a wingman shot takes off the boss.
    static constexpr int kWingmanShotDamage = 7;
    /// Seconds from the start of the fight to the boss's rage.
    static constexpr float kBossRageSeconds = 60.0f;
    /// Entry: the boss walks in, its life bar drops in, the fight starts at showBossOver.
    void showBossOver(engine::Node* node);
    void animationEvent_Boss(engine::Armature* armature, engine::MovementEventType type,
                             const std::string& movementID);
    /// One attack: its animation now, its bullet after the boss's delay, the next attack after
    /// 3.0 s or 1.2 s by turns.
    void bossFire(engine::Node* node);
    void makeBossBul(engine::Node* node);
    void removeBossBul(engine::Node* bullet);
    /// A train of 3 to 6 ammunition crates riding in with the ground.
    void makeBulMake(engine::Node* node);
    void makeHeroBul(engine::Node* crate);
    void makeBulMakeOver(engine::Node* crate);
    /// The wingman fires at the boss; the shot's arrival hurts it.
    void heroFire(engine::Node* node);
    void removeHeroFire(engine::Node* shot);
    /// The rage: warning banner, final attack, and the run lost at its end.
    void showKuangNu();
    void BOSSFUCKYOU(engine::Node* node);
    void BOSSFUCKYOUover(engine::Node* node);
    void showBossBoom();
    engine::Armature* _boss = nullptr;             // the boss, a child of the layer, or null
    int _bossLifeMax = 100;                        // the boss's full life points
    engine::ProgressTimer* _bossLifeBar = nullptr; // shows _bossLife
    engine::ProgressTimer* _bossNuBar = nullptr;   // fills up over the fight until the rage
    int _bossFireNum = 0;                          // attacks started

  private:
    /// The mode's own time scale: 1.4 in speed mode, 1.0 otherwise.
    float modeTimeScale() const;
    /// True when the road probe under the hero's home finds ground in either piece.
    bool groundUnderProbe() const;
    /// A hit box of the motion rules as an engine rectangle.
    static engine::Rect toRect(const MotionRect& box);
    /// Where the hero's feet are, and whether it ducks, for the hit boxes.
    MotionPoint heroFeet() const;
    bool heroDucking() const;
    /// Gravity, the fall cap, the roads and landing for one frame, by the hero's motion rules.
    void moveHero(float dt);
    /// The end-of-run test of the per-frame update.
    void testRunEnd();
    /// The map file of the piece built when _pieceCount is c, or "" when the level is over.
    std::string pieceFile(int c) const;
    /// Keeps the piece's road rectangles for the motion rules and the ground probe.
    void keepRoads(int slot, engine::TMXTiledMap* piece);

  public:
    ListenerSwitch _touch;                // the run's all-at-once touch listener
    int _heroX = 250;                     // the hero's home x: held there while it runs or ducks
    bool _runOver = false;                // the run has ended (level won or results open)
    int _frameCount = 0;                  // frame counter, 1..10000, wraps to 0
    bool _paused = false;                 // set by tunPauseLayer, cleared by tunResumeLayer
    int _goldBlinkNum = 0;                // live gold-pickup effects, at most 2
    int _moshi = kClassic;                // mode: 1 classic, 2 course, 3 speed
    int _levNum = 1;                      // course level
    int _theme = 1;                       // scenery: 1 city, 2 beach, 3 snow
    bool _inJiangLi = false;              // the bonus stage runs
    int _pieceCount = 0;                  // map pieces built so far
    int _mapNo = 1;                       // map whose pieces are being laid; above 100 an "E" map
    engine::Node* _world = nullptr;       // holds the two pieces and scrolls left
    engine::TMXTiledMap* _map1 = nullptr; // the piece in slot 1
    engine::TMXTiledMap* _map2 = nullptr; // the piece in slot 2
    int _levMaps[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; // course: the level's maps after the first
    int _startMaps[6] = {};                            // classic and speed: the opening maps
    int _mapIndex = 0;                                 // position in _levMaps or _startMaps
    int _levMapNum = 1;                                // course: four-piece maps in the level
    Hero* _hero = nullptr;                             // the hero, a child of the layer
    bool _duckHeld = false;                            // a finger holds the duck area
    int _duckTouchId = -1;                             // that finger's touch id
    float _nengLiang = 0.0f;                           // energy, 0 up to 100
    engine::ProgressTimer* _nengLiangBar = nullptr;    // the energy bar
    engine::Vec2 _gravity{0.0f, -3200.0f};             // the hero's acceleration, units/s²
    engine::Vec2 _velocity;                            // the hero's velocity, units/s
    engine::Vec2 _nextPos;                             // where the hero goes this frame
    // Live obstacles, animals and missiles, held so that a removed node stays readable until
    // the step that removed it has finished with it.
    std::vector<engine::RefPtr<Szhangai>> _rocks;
    std::vector<engine::RefPtr<Seater>> _eaters;
    std::vector<engine::RefPtr<engine::Node>> _feiDans;
    std::vector<engine::RefPtr<engine::Node>> _bossBuls;
    std::vector<engine::RefPtr<engine::Node>> _bulMakes;
    bool _loaded = false; // the lists and the hero exist (the set-up step has run)
    int _runGold = 0;     // gold coins collected in this run
    engine::LabelAtlas* _goldLabel = nullptr;
    int _runMi = 0; // metres run; in course mode the metres left
    engine::LabelAtlas* _miLabel = nullptr;
    engine::LabelAtlas* _huoJianDanLabel = nullptr; // rockets left, on the rocket button
    engine::LabelAtlas* _chongCiLabel = nullptr;    // dashes left, on the dash button
    engine::MenuItemSprite* _pauseItem = nullptr;
    RoadContact _roadContact = RoadContact::None; // what the last road test found
    std::string _mapFile1;                        // the file of the piece in slot 1
    std::string _mapFile2;                        // and in slot 2
    bool _inBoss = false;                         // the boss has appeared
    int _bossLife = 100;                          // the boss's life points
    bool _bossKuangNu = false;                    // the boss's rage has begun
    int _levRwNum1 = 0;                           // course: target of the level's first goal
    int _levRwNum2 = 0;                           // and of its second (0: none)
    int _levRwPro1 = 0;                           // course: progress of the level's first goal
    int _levRwPro2 = 0;                           // and of its second
    std::vector<MotionRect> _roads1;              // the road rectangles of the piece in slot 1, in its space
    std::vector<MotionRect> _roads2;              // and of the piece in slot 2

    // The bonus stage and the goal labels.
    /// One coin map of the bonus stage, entering at the right edge.
    void createJiangLiGoldMap(engine::Node* node);
    /// The bonus stage's title banner.
    void showChaoJiJiangLi();
    /// Leaves the bonus stage: the regular run goes on where it stopped, after a short dash.
    void backOfJiangLi(engine::Node* node);
    /// Shows a new progress on a goal's label, with the tick when the target is just reached.
    void showLevRwProgress(int goal);
    engine::Node* _jiangLiNode = nullptr;       // the bonus scenery and its coin maps; none outside the stage
    float _jiangLiMapWidth = 0.0f;              // width of the bonus coin map, measured at the stage's start
    engine::LabelAtlas* _levRwLabel1 = nullptr; // course: text of the first goal
    engine::LabelAtlas* _levRwLabel2 = nullptr; // and of the second
};

} // namespace game
