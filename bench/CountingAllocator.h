#pragma once
// The bench executable's global operator new/delete count every heap allocation and track the
// live and peak bytes, so a benchmark can say how often a frame allocates and how much memory
// a run holds at most.
#include <cstddef>
#include <cstdint>

namespace benchalloc {

// Allocations made by operator new since the process started.
std::uint64_t Allocations();
// Bytes held by live operator new blocks, and the most held since the last ResetPeak.
std::size_t LiveBytes();
std::size_t PeakBytes();
void ResetPeak();

}  // namespace benchalloc
