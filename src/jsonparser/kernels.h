// jsonparser/kernels.h: the choice of the kernel that passes over objects
// and arrays, for tests and benchmarks. Not for plugin programs.
#pragma once

namespace jsonparser::kernels {

// The kernels that find where an object or array closes. All give the same
// result; they differ only in speed.
enum class Scan : int {
  Portable = 0,  // 64-byte blocks in SSE2 or eight-byte words (the default without Wide)
  Bytewise = 1,  // one byte after another: the reference the others must agree with
  Wide = 2,      // 64-byte blocks in AVX2 with carry-less multiplies (the default where the CPU has them)
};

// Whether the CPU has what Wide needs.
bool WideScanAvailable() noexcept;
// Makes `s` the kernel of every following call in the process (Wide falls
// back to Portable where it is not available) and returns the one before.
// Not to be switched while another thread is inside the package.
Scan SetScan(Scan s) noexcept;

}  // namespace jsonparser::kernels
