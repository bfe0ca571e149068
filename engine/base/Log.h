#pragma once
// Placeholder until the engine's log facility lands.
