#pragma once
// The results panel over the frozen run: shows the run's outcome, adds its rubies, records a
// new best distance, pops the stars of a course level and offers back, replay or go on. It
// reports 0 (back, go on) or 2 (replay) and never removes itself.

#include "game/core/DialogLayer.h"
#include "game/core/IEventListener.h"

namespace engine {
class LabelAtlas;
}

namespace game {

/// What the results report: leave the run, or play it again.
inline constexpr int kResultsLeave = 0;
inline constexpr int kResultsReplay = 2;

class LJieSuan : public DialogLayer, public IEventListener {
  public:
    /// The results of a run; win is true only for a won course level. Sets the game speed
    /// back to normal, whatever the run left it at.
    static LJieSuan* createTun(bool win);
    static LJieSuan* create();

    void createItem() override;
    /// Drops the panel in with a few bounces; at its end the stars pop and, after a win,
    /// the fireworks start.
    void runOut() override;
    void runOutOver(engine::Node* node) override;

    /// Classic and speed results: mi metres and gold coins; the rubies are added at once.
    void setMi(int mi, int gold);
    /// Course results: stars earned (0 lost), the distance shown, the level's rubies and the
    /// goals' rubies; the star bonus goes on the level's rubies and all are added at once.
    void setLevData(int stars, int mi, int levRuby, int rwRuby);

    void menu_BackCallback(engine::Ref* sender);
    void menu_GoOnCallback(engine::Ref* sender);
    void menu_RePlayCallback(engine::Ref* sender);

    const char* dumpName() const override { return "LJieSuan"; }

    bool isWin() const { return _isWin; }
    int getStarNum() const { return _starNum; }
    engine::Sprite* getPanel() const { return _bg; }
    /// The large distance of classic and speed results (null in course mode).
    engine::LabelAtlas* getLabFen() const { return _labFen; }
    /// The rubies the results added.
    int getRewardRubies() const { return _rewardRubies; }

    /// How long the drop-in lasts: the sum of its moves.
    static float dropInSeconds();

  private:
    void createCourseItems();
    void createDistanceItems();
    void popStars();
    void startFireworks();
    void addFirework();
    void addRubies(int rubies);

    bool _isWin = false;                   // a course level was won
    bool _isCourse = false;                // course results (read from the chosen mode when built)
    engine::LabelAtlas* _labFen = nullptr; // distance in classic and speed results
    int _mi = 0;                           // metres handed to setMi
    int _starNum = 0;                      // stars earned, set by setLevData
    int _rewardRubies = 0;                 // rubies added by the data entry
};

} // namespace game
