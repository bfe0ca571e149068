#pragma once
// What the screen-flow tests share: a stand-in dialog to put on a screen before it is replaced,
// and the way to bring the root layer to a given screen.

#include "game/core/DialogLayer.h"
#include "game/support/GameFixture.h"

namespace gametest {

/// A dialog with no pictures, reported by the dumps as "FlowTestDialog".
class FlowTestDialog : public game::DialogLayer {
  public:
    static FlowTestDialog* create(int kind = -1);
    const char* dumpName() const override { return "FlowTestDialog"; }
    int dumpKind() const override { return _kind; }

  private:
    int _kind = -1;
};

class FlowTest : public GameFixture {
  protected:
    /// Boots and walks the flow to screenId, choosing modes as a player would on the way
    /// (course through the level select, classic otherwise).
    void goTo(int screenId);
    /// Sets the mode the mode select would have chosen.
    void chooseMode(int mode);
    /// True when the shown screen layer is of the class screenId stands for.
    bool showsClassOf(int screenId) const;
};

} // namespace gametest
