// Mouse, fingers and keys as the game hears them.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/desktop/InputMapper.h"

namespace {

using desktop::InputMapper;

// Turns each call into one line of text such as "began 0 50,30", so a test can compare a whole
// sequence, order included.
class Recorder : public desktop::InputTarget {
  public:
    void touchBegan(int id, engine::Vec2 p) override { add("began", id, p); }
    void touchMoved(int id, engine::Vec2 p) override { add("moved", id, p); }
    void touchEnded(int id, engine::Vec2 p) override { add("ended", id, p); }
    void keyReleased(int code) override { log.push_back("key " + std::to_string(code)); }

    std::vector<std::string> log;

  private:
    void add(const char* what, int id, engine::Vec2 p) {
        std::ostringstream line;
        // The stream prints whole floats without a decimal point, 50.0f as "50", and the expected
        // lines rely on that.
        line << what << " " << id << " " << p.x << "," << p.y;
        log.push_back(line.str());
    }
};

// SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID in which; the default 0
// stands for a real mouse.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// The button state stays zero here, so the mapper can know that the button is held only from the
// press it handled before.
SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// A 1600 x 960 window: twice the design size, so every point shows the conversion.
engine::Vec2 windowToDesign(float x, float y) {
    // Window y grows downwards and design y upwards, hence the flip: (100, 900) becomes (50, 30).
    return {x / 2.0f, 480.0f - y / 2.0f};
}

TEST(InputMapper, TurnsDesktopInputIntoTouchesAndKeys) {
    struct Case {
        const char* story;
        std::vector<SDL_Event> events;
        std::vector<std::string> heard;
    };
    // Moves without a press and the unknown finger 777 must leave no line. Finger 9003 gets id 1
    // because 9001 was lifted, while 9002 still holds 2. Its fractions (0.25, 1.0) land on (200,
    // 0): a quarter of 800 across and the bottom edge. The pads use ids from 1000 up, apart from
    // the mouse and the fingers.
    const Case cases[] = {
        {"the mouse is finger 0 while its left button is down",
         {mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 100, 900), mouseMotion(200, 800),
          mouseButton(SDL_MOUSEBUTTONUP, 300, 700), mouseMotion(0, 0)},
         {"began 0 50,30", "moved 0 100,80", "ended 0 150,130"}},
        {"other mouse buttons and touch-made mouse events are ignored",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {}},
        {"fingers get small stable ids and a lifted id is reused",
         {finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 9002, 0.25f, 1.0f),
          finger(SDL_FINGERMOTION, 9001, 0.75f, 0.25f), finger(SDL_FINGERUP, 9001, 0.75f, 0.25f),
          finger(SDL_FINGERDOWN, 9003, 0.0f, 0.0f), finger(SDL_FINGERMOTION, 777, 0.1f, 0.1f)},
         {"began 1 400,240", "began 2 200,0", "moved 1 600,360", "ended 1 600,360", "began 1 0,480"}},
        {"Escape and Backspace are the back key, on release",
         {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_BACKSPACE)},
         {"key 6", "key 6"}},
        {"Space, Up and W tap the jump pad once per press",
         {key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYDOWN, SDLK_SPACE, true), key(SDL_KEYUP, SDLK_SPACE),
          key(SDL_KEYDOWN, SDLK_UP), key(SDL_KEYDOWN, SDLK_w)},
         {"began 1000 738,62", "ended 1000 738,62", "began 1000 738,62", "ended 1000 738,62",
          "began 1000 738,62", "ended 1000 738,62"}},
        {"P taps the pause button",
         {key(SDL_KEYDOWN, SDLK_p), key(SDL_KEYUP, SDLK_p)},
         {"began 1002 756,449", "ended 1002 756,449"}},
        {"Down and S hold the duck pad until the last of them is let go",
         {key(SDL_KEYDOWN, SDLK_DOWN), key(SDL_KEYDOWN, SDLK_DOWN, true), key(SDL_KEYDOWN, SDLK_s),
          key(SDL_KEYUP, SDLK_DOWN), key(SDL_KEYUP, SDLK_s)},
         {"began 1001 62,62", "ended 1001 62,62"}},
    };
    for (const Case& c : cases) {
        // Both are new for each case, since the mapper remembers what is held and some cases end
        // with a finger or key still down. The recorder comes first because the mapper reports to
        // it.
        Recorder recorder;
        InputMapper mapper(recorder, windowToDesign);
        for (const SDL_Event& event : c.events)
            mapper.handle(event);
        EXPECT_EQ(recorder.log, c.heard) << c.story;
    }
}

TEST(InputMapper, LosingFocusLiftsEverythingHeld) {
    Recorder recorder;
    InputMapper mapper(recorder, windowToDesign);
    mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 960));
    mapper.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    mapper.handle(key(SDL_KEYDOWN, SDLK_s));
    // Drops the three "began" lines, so that only the releases are compared.
    recorder.log.clear();
    mapper.releaseAll();
    // Each touch ends at its last known point: the mouse at the bottom left corner, the finger in
    // the middle and the key on its pad.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"ended 0 0,0", "ended 1 400,240", "ended 1001 62,62"}));
    mapper.releaseAll();
    // The log was not cleared in between, so still 3 lines means that the second call found
    // nothing left to lift.
    EXPECT_EQ(recorder.log.size(), 3u);
}

} // namespace
