#pragma once
// The allocator keeps memory freed by worker threads and by large one-off loads (pictures,
// sounds) in its pools; this hands what lies free back to the system, so that the resident
// size after loading is what the game holds. A no-op where the C library has no such call.

namespace engine {

void ReturnFreeMemory();

}  // namespace engine
