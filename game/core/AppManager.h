#pragma once
// The player's profile: currencies and consumables, owned heroes and cars, car upgrades and
// health, course-level stars and unlocking, the three daily missions, the login streak, the
// best distance and the two audio switches. Every field is loaded from the engine's store at
// first use; every operation that changes a stored field writes its key and flushes at once,
// except the mission progress a run gains, which waits in memory for saveRWper().
// It also plays all sound, so that the two switches hold everywhere.

#include <array>

namespace game {

class AppManager {
  public:
    /// The one profile, loaded from the installed store at the first call.
    static AppManager* sharedInstance();
    /// Forgets the profile as a relaunch would: the next sharedInstance() loads a new one
    /// from the store installed at that moment. Tests call it for a fresh profile each.
    static void reload();

    /// Reads every stored key with its default and sets runCount to 0.
    void readAll();

    // Currencies, consumables, course unlocking, daily streak, selection. All stored.
    void addRubyNum(int n);
    void addHuojiandanNum(int n);
    void addChongciNum(int n);
    void setJiesuoLevNum(int n);
    void setDayBefor(int d);
    void setDayLianxu(int n);
    void setNowHero(int id);
    void setNowCar(int id);
    void setTopFen(int m);
    /// Counts a run layer being created.
    void addIntoGameIndex();

    // Heroes 1..3 (hero 1 always owned) and cars 1..3 (0 is no car). Ids outside the range get
    // the fixed answers below and change nothing but a flush.
    bool isHeroBuy(int id) const; // other ids: true
    void setHeroBuy(int id);      // heroes 2 and 3
    bool isCarBuy(int id) const;  // other ids: false
    void setCarBuy(int id);       //
    int getCarLev(int id) const;  // other ids: 1
    void addCarLev(int id);       // one level up, never past 10
    int getCarLife(int id) const; // other ids: 1
    void setCarLife(int id, int life);
    /// Full health of car id at upgrade level lev (1..10); any other pair gives 1.
    static int getCarLifeMax(int id, int lev);

    // Course levels 1..9.
    int getLevStar(int lev) const; // other levels: 0
    /// Overwrites the level's stars (levels outside 1..9: nothing); keeping the best is
    /// recordLevelWin's rule.
    void setLevStar(int lev, int stars);
    /// A course level was won with stars: keeps the best rating and unlocks the next level.
    void recordLevelWin(int lev, int stars);
    /// Rubies for winning the level, and for reaching its goals (0 outside 1..9).
    static int getLevJLruby(int lev);
    static int getRWJLruby(int lev);

    // The mission book: slots 1..3, slot k holding an id of 5k-4 .. 5k, progress 0..100.
    int getRWid(int slot) const;  // other slots: 1
    int getRWpro(int slot) const; // other slots: 1
    bool isRwGet(int slot) const; // other slots: false
    void setRWPro(int slot, int pro);
    void setRWGet(int slot, bool got);
    /// Draws a new mission per slot and starts them all at 0 %, unclaimed. Stored.
    void newRw();
    /// The run ended after m metres, with the hero riding a car or not. Memory only.
    void updateRW_1_mi(int m, bool inCar);
    /// The run ate an animal of this kind. Memory only.
    void updateRW_2_eater(int kind);
    /// The run destroyed an obstacle of this kind. Memory only.
    void updateRW_3_rock(int kind);
    /// Stores the three progress values a run has gained.
    void saveRWper();
    /// A one-off event of this kind happened (a car upgraded, a level won, ...). Stored.
    void updateRW_4_other(int kind);
    /// Grants mission id's reward (nothing for mission 3 and unknown ids). Stored.
    void setRwJiang(int id);

    // Sound, honouring the two switches.
    /// Plays an effect; the engine's id of it, or 0 when effects are switched off.
    unsigned playSound(const char* path, bool loop);
    void playMusic(const char* path, bool loop);
    /// Stops the track whatever the switch; release frees its data.
    void stopMusic(bool release);
    void pauseAudio();
    void resumeAudio();

    // The profile, one field per stored key (named as the key), in the store's units.
    bool music_enabled = false;
    bool sound_enabled = false;
    int jiesuoLev = 0;             // highest course level that may be played, 1..9
    int dayBefor = 0;              // day of the month the last daily reward was shown; -1 never
    int dayLianxu = 0;             // daily-login streak, 1..5 once set
    std::array<int, 9> _levStar{}; // best stars 0..3 of course levels 1..9
    int _nowHeroID = 0;            // selected hero 1..3
    int _nowCarID = 0;             // selected car 1..3, 0 for none
    int _nowMoshi = 0;             // chosen mode: 1 classic, 2 course, 3 speed; set in memory only
    int _nowLevNum = 0;            // chosen course level 1..9; set in memory only
    int _rubyNum = 0;              // rubies
    int _huoJiandanNum = 0;        // rockets owned
    int _chongciNum = 0;           // dashes owned
    bool _hero2Buy = false;
    bool _hero3Buy = false;
    bool _carBuy_1 = false;
    bool _carBuy_2 = false;
    bool _carBuy_3 = false;
    int _carLev_1 = 0; // upgrade level 1..10
    int _carLev_2 = 0;
    int _carLev_3 = 0;
    int _carLife_1 = 0; // current health
    int _carLife_2 = 0;
    int _carLife_3 = 0;
    int _rwID_1 = 0; // mission id of slot 1..3
    int _rwID_2 = 0;
    int _rwID_3 = 0;
    int _rwPro_1 = 0; // progress of slot 1..3 in percent
    int _rwPro_2 = 0;
    int _rwPro_3 = 0;
    bool _rwGet_1 = false; // reward of slot 1..3 claimed
    bool _rwGet_2 = false;
    bool _rwGet_3 = false;
    int runCount = 0;       // runs started since launch; never stored
    int _topFen = 0;        // best distance in metres
    int _intoGameIndex = 0; // runs ever started

    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;

  private:
    AppManager() = default;

    /// Writes the field under its key and flushes.
    void storeInt(int AppManager::*field);
    void storeBool(bool AppManager::*field);
    /// Flushes without writing (what an out-of-range id does).
    static void flushOnly();
    void storeLevStar(int lev);
    void storeSlotProgress(int slot);
    /// The progress field of slot 1..3 (null for other slots).
    int* slotProgress(int slot);
    /// The mission id of slot 1..3, 0 for other slots; for the report rules.
    int slotMission(int slot) const;
};

} // namespace game
