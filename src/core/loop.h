// The loop behind every kernel. core/shapes.h says what a kernel supplies.
//
// The arrays are taken in steps of one vector or one block, whichever is longer. `runUntilFlagged` is the hot loop: it
// calls nothing, so its constants stay in registers, and it leaves at the first step with a flagged lane, for `mend`
// to finish. What is left after the last whole step goes through the same two functions, on a padded copy.
#pragma once

#include <bit>

#include "core/arrays.h"
#include "core/chunk.h"
#include "core/status.h"

namespace zorvm {

namespace loop {

// The parts of what a kernel's member returns.
template <class Result>
auto valueOf(Result result) {
  if constexpr (requires { result.value; }) {
    return result.value;
  } else {
    return result;
  }
}

template <class Result>
unsigned flaggedLanesOf(Result result) {
  if constexpr (requires { result.mask; }) {
    return laneBits(result.mask);
  } else {
    return 0;
  }
}

template <class Result>
VmStatus statusOf(Result result) {
  if constexpr (requires { result.status; }) {
    return result.status;
  } else {
    return StatusOk;
  }
}

// f(0), ..., f(kCount - 1), without a loop.
template <size_t kCount, class Function>
void unrolled(Function f) {
  [&]<size_t... k>(std::index_sequence<k...>) { (f(k), ...); }
  (std::make_index_sequence<kCount>());
}

// Which members a kernel has for arguments X.
template <class K, class... X>
struct Members {
  static constexpr bool kFlagged = requires(const K k, X... x) { k.flagged(x...); };
  static constexpr bool kSecondPath = requires(const K k, X... x) { k.secondPath(x...); };
  static constexpr bool kSecondPathFromFast = requires(const K k, X... x) {
    k.secondPath(x..., valueOf(k.fast(x...)));
  };
  static constexpr bool kElement = requires(const K k, X... x) { k.element(x...); };
};

// What every loop has: the kernel, and the status of the last element that had one.
template <class K, class A>
class ElementLoop {
 public:
  explicit ElementLoop(const K& kernel) : kernel_(kernel) {}

  VmStatus run(const A& arrays, size_t count) {
    for (size_t i = 0; i < count; ++i) runElement(arrays, i, arrays, i);
    return status_;
  }

 protected:
  void runElement(const A& from, size_t i, const A& to, size_t j) {
    const auto result = from.template apply<typename A::In>(i, [&](auto... x) { return kernel_.element(x...); });
    to.store(j, valueOf(result));
    report(statusOf(result));
  }

  void report(VmStatus status) {
    if (status == StatusOk) return;
    if constexpr (K::kSignals) SignalStatus(status);
    status_ = status;
  }

  const K& kernel_;
  VmStatus status_ = StatusOk;
};

template <class K, class A>
class VectorLoop : ElementLoop<K, A> {
  using In = typename A::In;
  using Out = typename A::Out;
  static constexpr size_t kLanes = K::kLanes != 0 ? K::kLanes : kRegisterLanes<PartOf<In>>;
  static constexpr size_t kBlock = K::kBlock;
  static constexpr size_t kStep = kBlock > kLanes ? kBlock : kLanes;
  static constexpr size_t kVectors = kStep / kLanes;
  static_assert(std::has_single_bit(kLanes) && std::has_single_bit(kBlock) && kStep <= 16);

  using Vector = VectorOf<In, kLanes>;
  template <class X>
  using MembersFor = std::conditional_t<A::kSources == 1, Members<K, X>, Members<K, X, X>>;
  using Has = MembersFor<Vector>;
  using Step = Scratch<A, kStep>;
  static constexpr bool kHasSecondPath = Has::kSecondPath || Has::kSecondPathFromFast;
  static constexpr bool kHasElement = MembersFor<In>::kElement;
  // Where no fast result of a flagged step survives, none is computed, nor any of its flags raised.
  static constexpr bool kTestsFirst = Has::kFlagged && kBlock == kStep && !Has::kSecondPathFromFast;

  using ElementLoop<K, A>::kernel_;

 public:
  using ElementLoop<K, A>::ElementLoop;

  VmStatus run(const A& arrays, size_t count) {
    if constexpr (K::kAllowsOverlap) {
      if (arrays.feedsBack(count)) [[unlikely]] {
        runInOrder(arrays, count);
        return StatusOk;
      }
    }
    const size_t stepsEnd = count - count % kStep;
    for (size_t i = 0; i < stepsEnd; i += kStep) {
      Step saved;
      const Stop stop = runUntilFlagged(kernel_, arrays, i, stepsEnd, saved);
      i = stop.index;
      if (stop.flagged != 0) mend(saved, arrays, i, wholeBlocks(stop.flagged));
    }
    if (stepsEnd < count) runRemainder(arrays, stepsEnd, count);
    return this->status_;
  }

 private:
  struct Stop {
    size_t index;
    unsigned flagged;  // bit k for element index + k
  };

  static constexpr unsigned firstLanes(size_t count) { return (1U << count) - 1; }

  static unsigned wholeBlocks(unsigned lanes) {
    if constexpr (kBlock > 1) {
      for (size_t first = 0; first < kStep; first += kBlock) {
        const unsigned block = firstLanes(kBlock) << first;
        if ((lanes & block) != 0) lanes |= block;
      }
    }
    return lanes;
  }

  // On leaving at a flagged step, its arguments are in `saved`: in place they have just been overwritten.
  [[gnu::noinline, gnu::flatten]] static Stop runUntilFlagged(const K& shared, const A& where, size_t i, size_t end,
                                                              Step& saved) {
    // Copies, which no store to a destination can alias.
    const K kernel = shared;
    const A arrays = where;
    const auto fast = [&](auto... x) { return kernel.fast(x...); };
    const auto save = [&] {
      unrolled<A::kSources>([&](size_t k) {
        std::memcpy(saved.src[k], static_cast<const void*>(arrays.src[k] + i), sizeof saved.src[k]);
      });
    };

    for (; i < end; i += kStep) {
      unsigned flagged = 0;
      if constexpr (Has::kFlagged) {
        const auto test = [&](auto... x) { return laneBits(kernel.flagged(x...)); };
        unrolled<kVectors>(
            [&](size_t v) { flagged |= arrays.template apply<Vector>(i + v * kLanes, test) << v * kLanes; });
      }
      if (kTestsFirst && flagged != 0) [[unlikely]] {
        save();
        return {i, flagged};
      }

      decltype(valueOf(arrays.template apply<Vector>(i, fast))) results[kVectors];
      unrolled<kVectors>([&](size_t v) {
        const auto result = arrays.template apply<Vector>(i + v * kLanes, fast);
        static_assert(kHasElement || kHasSecondPath || !(Has::kFlagged || requires { result.mask; }),
                      "nothing serves the flagged lanes");
        results[v] = valueOf(result);
        flagged |= flaggedLanesOf(result) << v * kLanes;
      });
      const auto store = [&] { unrolled<kVectors>([&](size_t v) { arrays.store(i + v * kLanes, results[v]); }); };
      if (flagged != 0) [[unlikely]] {
        save();
        store();
        return {i, flagged};
      }
      store();
    }
    return {end, 0};
  }

  // Computes the given lanes of the step at index i again, from their saved arguments.
  [[gnu::noinline]] void mend(Step& saved, const A& arrays, size_t i, unsigned lanes) {
    if constexpr (kHasSecondPath) {
      unsigned left = 0;
      for (size_t first = 0; first < kStep; first += kLanes) {
        const unsigned wanted = lanes >> first & firstLanes(kLanes);
        if (wanted != 0) left |= runSecondPath(saved, first, arrays, i + first, wanted) << first;
      }
      lanes = left;
    }
    if constexpr (kHasElement) {
      for (; lanes != 0; lanes &= lanes - 1) {
        const size_t lane = std::countr_zero(lanes);
        this->runElement(saved.arrays(), lane, arrays, i + lane);
      }
    }
  }

  // Replaces the wanted lanes of the vector at index i, and returns those that are still flagged.
  [[gnu::noinline, gnu::flatten]] unsigned runSecondPath(Step& saved, size_t first, const A& arrays, size_t i,
                                                         unsigned wanted) {
    const auto result = saved.arrays().template apply<Vector>(first, [&](auto... x) {
      if constexpr (Has::kSecondPath) {
        return kernel_.secondPath(x...);
      } else {
        static_assert(A::kDestinations == 1);
        return kernel_.secondPath(x..., loadAs<VectorOf<Out, kLanes>>(arrays.dst[0] + i));
      }
    });
    static_assert(!requires { result.mask; } || kHasElement);
    if (wanted == firstLanes(kLanes)) {
      arrays.store(i, valueOf(result));
    } else {
      saved.arrays().store(0, valueOf(result));
      for (unsigned lanes = wanted; lanes != 0; lanes &= lanes - 1) {
        const size_t lane = std::countr_zero(lanes);
        for (size_t k = 0; k < A::kDestinations; ++k) storeAs(arrays.dst[k] + i + lane, saved.dst[k][lane]);
      }
    }
    this->report(statusOf(result));
    return flaggedLanesOf(result) & wanted;
  }

  // Fewer elements than a step: whole blocks, if blocks are shorter than vectors, and then the tail.
  [[gnu::noinline]] void runRemainder(const A& arrays, size_t i, size_t end) {
    const size_t tail = K::kCoupledLanes ? i : end - end % kBlock;
    if (i < tail) runPadded(arrays, i, tail - i, OnFlag::kMend);
    if (tail == end) return;

    if constexpr (K::kTail == Tail::kPadded || (kBlock == 1 && !K::kCoupledLanes)) {
      runPadded(arrays, tail, end - tail, OnFlag::kMend);
    } else if constexpr (K::kTail == Tail::kSingly) {
      // Independent lanes with none flagged give the same results together as apart.
      if (!K::kCoupledLanes && runPadded(arrays, tail, end - tail, OnFlag::kGiveUp)) return;
      for (i = tail; i < end; ++i) runPadded(arrays, i, 1, OnFlag::kMend);
    } else if constexpr (kHasSecondPath) {
      for (i = tail; i < end; ++i) runPadded(arrays, i, 1, OnFlag::kMendAll);
    } else {
      for (i = tail; i < end; ++i) this->runElement(arrays, i, arrays, i);
    }
  }

  enum class OnFlag { kMend, kMendAll, kGiveUp };

  // One step on `count` elements and copies of the first of them. Returns whether it wrote the results.
  bool runPadded(const A& arrays, size_t i, size_t count, OnFlag onFlag) {
    Step padded, saved;
    for (size_t k = 0; k < A::kSources; ++k) {
      const In first = loadAs<In>(arrays.src[k] + i);
      for (In& slot : padded.src[k]) slot = first;
      copyFew<kStep>(padded.src[k], arrays.src[k] + i, count);
    }
    const bool needsFast = onFlag != OnFlag::kMendAll || Has::kSecondPathFromFast;
    const unsigned flagged = needsFast ? runUntilFlagged(kernel_, padded.arrays(), 0, kStep, saved).flagged : 0;
    if (flagged != 0 && onFlag == OnFlag::kGiveUp) return false;
    const unsigned lanes = (onFlag == OnFlag::kMendAll ? ~0U : wholeBlocks(flagged)) & firstLanes(count);
    if (lanes != 0) {
      std::memcpy(saved.src, padded.src, sizeof saved.src);
      mend(saved, padded.arrays(), 0, lanes);
    }
    for (size_t k = 0; k < A::kDestinations; ++k) copyFew<kStep>(arrays.dst[k] + i, padded.dst[k], count);
    return true;
  }

  [[gnu::noinline, gnu::flatten]] void runInOrder(const A& arrays, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      arrays.store(i, arrays.template apply<In>(i, [&](auto... x) { return kernel_.fast(Vector(x)...)[0]; }));
    }
  }
};

template <class K, class A>
class ChunkLoop : ElementLoop<K, A> {
 public:
  using ElementLoop<K, A>::ElementLoop;

  VmStatus run(const A& arrays, size_t count) {
    for (size_t i = 0; i < count; i += K::kChunk) {
      Chunk chunk(arrays.src[0] + i, arrays.dst[0] + i, count - i < K::kChunk ? count - i : K::kChunk);
      this->kernel_.chunk(chunk);
      this->report(chunk.status());
    }
    return this->status_;
  }
};

}  // namespace loop

// Runs a kernel over the first `count` elements of the arrays.
template <class K, class A>
VmStatus runLoop(const K& kernel, const A& arrays, size_t count) {
  if constexpr (requires { typename K::TailKernel; }) {
    const size_t tail = count - count % K::kTailMultiple;
    const VmStatus first = runLoop<typename K::Body>(kernel, arrays, tail);
    const VmStatus last = runLoop(typename K::TailKernel(), arrays.from(tail), count - tail);
    return last != StatusOk ? last : first;
  } else if constexpr (requires { K::kSignallingAfter; }) {
    const size_t tail = count - count % K::kSignallingAfter;
    if (arrays.from(tail).holdsNaN(count - tail, K::kSignallingOperands)) SignalStatus(StatusDomain);
    return runLoop<typename K::Body>(kernel, arrays, count);
  } else if constexpr (std::derived_from<K, ElementKernel>) {
    return loop::ElementLoop<K, A>(kernel).run(arrays, count);
  } else if constexpr (requires { K::kChunk; }) {
    return loop::ChunkLoop<K, A>(kernel).run(arrays, count);
  } else {
    return loop::VectorLoop<K, A>(kernel).run(arrays, count);
  }
}

}  // namespace zorvm
