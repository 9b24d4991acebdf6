// What a kernel is: a struct of mathematics that derives from one of the shapes below, overrides the settings in
// which it differs, and supplies some of these members. `x...` is one argument for each source array.
//
//   fast(x...)        The vector path, on Vec or ComplexVec of kLanes lanes. Returns the results (a Pair of them for
//                     two destinations), or Flagged{results, mask} if it finds lanes that it cannot serve.
//   flagged(x...)     The mask of the lanes that `fast` cannot serve, where the arguments alone tell.
//   secondPath(x...)  A vector path for flagged blocks. Returns results, Outcome{results, status}, or Flagged{...} to
//                     pass lanes on to `element`. With one more parameter it also receives the results of `fast`.
//   element(x...)     The scalar routine for flagged elements. Returns the result or an Outcome.
//
// The members may be static. If they are not, the kernel is constructed once a call, under its guard, from the scalar
// operand if there is one. A kernel may instead choose among other kernels, which then run under its checks and guard:
//
//   static VmStatus choose(double exponent, auto run) { return exponent == 2 ? run(Square{}) : run(Power{exponent}); }
#pragma once

#include "core/guards.h"
#include "simd/vec.h"

namespace zorvm {

template <class T>
struct Pair {
  T first, second;
};

template <class T>
Pair(T, T) -> Pair<T>;

template <class Results, class LaneMask>
struct Flagged {
  Results value;
  LaneMask mask;
};

template <class Results, class LaneMask>
Flagged(Results, LaneMask) -> Flagged<Results, LaneMask>;

// Which refusal wins when the count is below 1 and an array is null as well.
enum class Checks { kCountFirst, kArraysFirst };

// What happens to the elements after the last whole block.
enum class Tail {
  kPadded,   // they form one block, filled up with copies of the first of them
  kSingly,   // each is a block of copies of itself
  kFlagged,  // each is flagged, whatever its value
};

// Every lane through `fast`.
struct MapKernel {
  using Guard = NoGuard;
  static constexpr Checks kChecks = Checks::kCountFirst;
  static constexpr Tail kTail = Tail::kPadded;
  // The lanes of one call of `fast`; 0 stands for one 256-bit register.
  static constexpr int kLanes = 0;
  // One flagged lane flags all the kBlock elements of its block. Blocks are counted from the start of the arrays.
  static constexpr int kBlock = 1;
  // Whether the results of `fast` depend on the other lanes. The tail then starts after the last whole vector.
  static constexpr bool kCoupledLanes = false;
  // Whether the loop raises the IEEE flag of each status.
  static constexpr bool kSignals = false;
  // Whether partly overlapping arrays must give the results of an ascending loop over single elements.
  static constexpr bool kAllowsOverlap = false;
};

// For a formula of so few instructions that the loop's own would show.
template <Real T>
struct TwoRegisterMap : MapKernel {
  static constexpr int kLanes = 2 * kRegisterLanes<T>;
};

// Flagged lanes through `element`, their statuses signalled; the other lanes keep their fast results.
struct LaneMaskKernel : MapKernel {
  static constexpr bool kSignals = true;
};

// A block with a flagged lane is computed again whole, in the default floating-point environment. Kernels whose
// results and statuses do not show where blocks begin have blocks of 1, and so no tail.
template <int kElements>
struct BlockKernel : MapKernel {
  using Guard = DefaultMxcsrGuard;
  static constexpr Checks kChecks = Checks::kArraysFirst;
  static constexpr Tail kTail = Tail::kFlagged;
  static constexpr int kBlock = kElements;
};

// Every element through `element`.
struct ElementKernel : MapKernel {};

// K up to the last multiple of kMultiple elements, and then another kernel, under the checks and the guard of K.
template <class K, class Rest, int kMultiple = K::kBlock>
struct WithTail : K {
  using Body = K;
  using TailKernel = Rest;
  static constexpr int kTailMultiple = kMultiple;
};

// For work in stages, whose results depend on an element's place: kElements at a time, and then what is left, go
// through the one member chunk(Chunk<T>&) (core/chunk.h).
template <int kElements>
struct ChunkKernel : MapKernel {
  static constexpr size_t kChunk = kElements;
};

// Which operands a rule applies to.
enum class Operands { kAll, kLast };

// K, but after the last multiple of kMultiple elements even a quiet NaN raises invalid.
template <class K, int kMultiple, Operands kOperands = Operands::kAll>
struct WithSignallingTail : K {
  using Body = K;
  static constexpr int kSignallingAfter = kMultiple;
  static constexpr Operands kSignallingOperands = kOperands;
};

}  // namespace zorvm
