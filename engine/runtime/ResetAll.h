#pragma once
// Puts the whole engine back the way a fresh process finds it: the director (running scene,
// actions, timers, listeners, queued input, view, time scale), the autorelease pool, the
// texture, sprite-frame and armature caches, the asset root and its reported paths, the
// state reports, the installed services, the log sink and the random seed.
// Hosts call it when a session starts and ends; every test fixture calls it in SetUp and
// TearDown, so no test sees what another left behind.

namespace engine {

void resetAll();

} // namespace engine
