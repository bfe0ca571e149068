#pragma once
// What the game may ask of the app around it. Every call returns at once; the host does its
// part on its own time.

namespace engine {

class HostBridge {
  public:
    virtual ~HostBridge() = default;

    /// Asks the host to show an advertisement; no result, the game carries on at once.
    virtual void showAd() = 0;
};

/// A host that has no advertisements: counts the requests so tests can see them.
class NullHostBridge : public HostBridge {
  public:
    void showAd() override { ++_adRequests; }
    /// How many times showAd() was called.
    int adRequests() const { return _adRequests; }

  private:
    int _adRequests = 0;
};

} // namespace engine
