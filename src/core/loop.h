// The loop behind every kernel. core/shapes.h says what a kernel supplies.
//
// The arrays are taken in steps of one vector or one block, whichever is longer. `runUntilFlagged` is the hot loop: it
// calls nothing, so its constants stay in registers, and it leaves at the first step with a flagged lane, for `mend`
// to finish. What is left after the last whole step is padded in registers with copies of its first element, and read
// and written no further than the array goes; only a padded step with a flagged lane goes through a padded copy in
// memory, and through the same two functions. Where lanes are independent, that tail takes the narrowest vectors that
// hold it, and a vector that holds only the last of it is padded with copies of its own first element.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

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
  static constexpr bool kFast = requires(const K k, X... x) { k.fast(x...); };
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
  template <class V, size_t... k>
  static auto fastResultOf(std::index_sequence<k...>)
      -> decltype(valueOf(std::declval<const K&>().fast((void(k), std::declval<V>())...)));
  template <class V>
  using ResultFor = decltype(fastResultOf<V>(std::make_index_sequence<A::kSources>()));
  using Result = ResultFor<Vector>;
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
#ifdef _WIN32
    if (loopFrame_.load(std::memory_order_relaxed) >= kSpillingFrame) return runAligned(kernel_, arrays, count);
#endif
    return runSteps(arrays, count);
  }

 private:
  struct Stop {
    size_t index;
    unsigned flagged;  // bit k for element index + k
#ifdef _WIN32
    std::uintptr_t loopStack;  // the stack pointer of runUntilFlagged
#endif
  };

  // Under Windows a Stop also carries the stack pointer of runUntilFlagged, which makes it.
  static Stop stopAt(size_t index, unsigned flagged) {
#ifdef _WIN32
    return {index, flagged, stackPointer()};
#else
    return {index, flagged};
#endif
  }

#ifdef _WIN32
  // Under the Windows convention GCC aligns the stack to 16 bytes only, and lays the vector spills of runUntilFlagged
  // out 32 bytes apart from its stack pointer: unless that pointer is a multiple of 32, half of them straddle cache
  // lines, and a kernel takes up to a quarter longer from one caller than from another. So the first call learns how
  // far below its own the loop's stack pointer lies, which is the same for every call, and where the loop's frame holds
  // more than a return address, eight pushed registers and ten saved vector registers (232 bytes), so that it must hold
  // spills, each call is made 16 bytes lower if that aligns them.
  static constexpr std::uintptr_t kSpillingFrame = 256;
  static inline std::atomic<std::uintptr_t> loopFrame_{UINTPTR_MAX};  // the distance, unknown before the first call

  // Static, so that no caller needs this loop in memory.
  [[gnu::noinline]] static VmStatus runAligned(const K& kernel, const A& arrays, size_t count) {
    std::uintptr_t callStack = stackPointer();
    const auto misaligned = [&] { return ((callStack - loopFrame_.load(std::memory_order_relaxed)) & 16) != 0; };
    // GCC neither folds an allocation in a loop into the frame nor probes it. Where it rounds allocations to 16 bytes,
    // one of 16 moves the stack pointer by 16 modulo 32; where it rounds them to 32, as for AVX, that one leaves the
    // pointer as aligned as it was, and one of 32 moves it by 48, which is 16 modulo 32.
    size_t trips = 1;
    asm("" : "+r"(trips));
    for (; trips != 0; --trips) {
      if (misaligned()) callStack = stackPointer(__builtin_alloca(16));
      if (misaligned()) callStack = stackPointer(__builtin_alloca(32));
    }
    return VectorLoop(kernel).runSteps(arrays, count, callStack);
  }

  // The stack pointer, read once `after` exists.
  static std::uintptr_t stackPointer(const void* after = nullptr) {
    std::uintptr_t pointer;
    asm volatile("mov %%rsp, %0" : "=r"(pointer) : "r"(after));
    return pointer;
  }
#endif

  // The steps of run. Under Windows it is inlined into run and runAligned alike, and where runAligned gives the stack
  // pointer of the call, it learns from each call how far below that the loop's lies.
#ifdef _WIN32
  [[gnu::always_inline]] VmStatus runSteps(const A& arrays, size_t count, std::uintptr_t callStack = 0) {
#else
  VmStatus runSteps(const A& arrays, size_t count) {
#endif
    const size_t stepsEnd = count - count % kStep;
    const size_t last = paddedStepEnd(stepsEnd, count);
    for (size_t i = 0; i < last; i += kStep) {
      Step saved;
      const Stop stop = runUntilFlagged(kernel_, arrays.asArgument(), i, stepsEnd, saved, last);
#ifdef _WIN32
      if (callStack != 0 && callStack - stop.loopStack != loopFrame_.load(std::memory_order_relaxed)) {
        loopFrame_.store(callStack - stop.loopStack, std::memory_order_relaxed);
      }
#endif
      if (stop.flagged == 0) break;
      if (stop.index == stepsEnd) {
        if constexpr (!kPaddedStepIsOne) {
          runRemainder(arrays, stepsEnd, count);
          return this->status_;
        }
        runInMemory(arrays, stepsEnd, last - stepsEnd, OnFlag::kMend);
        break;
      }
      i = stop.index;
      mend(saved, arrays, i, wholeBlocks(stop.flagged));
    }
    if (last < count) runRemainder(arrays, last, count);
    return this->status_;
  }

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

  // What the tests and `fast` found in a step.
  struct StepFlags {
    unsigned flagged;  // bit k for lane k
    bool computed;     // whether there are results, which kTestsFirst leaves out where a lane is flagged
  };

  // The lanes that `flagged` finds in the first `vectors` of the kCount vectors V of a step, the arguments of vector v
  // being those that arguments(v, f) passes to f.
  template <class V, size_t kCount, class Arguments>
  static unsigned testStep(const K& kernel, Arguments arguments, size_t vectors) {
    unsigned flagged = 0;
    if constexpr (Has::kFlagged) {
      const auto test = [&](auto... x) { return laneBits(kernel.flagged(x...)); };
      unrolled<kCount>([&](size_t v) {
        if (v < vectors) flagged |= arguments(v, test) << v * V::kLanes;
      });
    }
    return flagged;
  }

  // The results of `fast` for the same vectors, and the lanes it flags.
  template <class V, size_t kCount, class Arguments>
  static unsigned computeFast(const K& kernel, Arguments arguments, size_t vectors, ResultFor<V> (&results)[kCount]) {
    unsigned flagged = 0;
    unrolled<kCount>([&](size_t v) {
      if (v >= vectors) return;
      const auto result = arguments(v, [&](auto... x) { return kernel.fast(x...); });
      static_assert(kHasElement || kHasSecondPath || !(Has::kFlagged || requires { result.mask; }),
                    "nothing serves the flagged lanes");
      results[v] = valueOf(result);
      flagged |= flaggedLanesOf(result) << v * V::kLanes;
    });
    return flagged;
  }

  // Both, for a step.
  template <class V, size_t kCount, class Arguments>
  static StepFlags computeStep(const K& kernel, Arguments arguments, size_t vectors, ResultFor<V> (&results)[kCount]) {
    const unsigned flagged = testStep<V, kCount>(kernel, arguments, vectors);
    if (kTestsFirst && flagged != 0) [[unlikely]] {
      return {flagged, false};
    }
    return {flagged | computeFast<V, kCount>(kernel, arguments, vectors, results), true};
  }

  // How far runUntilFlagged goes on after the last whole step, with one padded step. Where lanes are independent and
  // none is flagged, results do not show where blocks begin, so that it can take all that is left, but for a tail
  // whose every element is flagged.
  static size_t paddedStepEnd(size_t stepsEnd, size_t count) {
    if constexpr (K::kCoupledLanes) {
      return K::kTail == Tail::kPadded ? count : stepsEnd;
    } else if constexpr (K::kTail == Tail::kFlagged) {
      return count - count % kBlock;
    } else {
      return count;
    }
  }

  // Whether that padded step is the one of runRemainder, which a flagged lane sends through runInMemory; otherwise
  // runRemainder takes it again.
  static constexpr bool kPaddedStepIsOne = K::kCoupledLanes || kBlock == 1 || K::kTail == Tail::kFlagged;

  // The steps from index i to `end`, and then the elements up to `last` as a padded step. On leaving at a flagged step,
  // its arguments are in `saved`: in place they have just been overwritten. A flagged padded step is left unwritten.
  [[gnu::noinline, gnu::flatten]] static Stop runUntilFlagged(const K& shared, const A& where, size_t i, size_t end,
                                                              Step& saved, size_t last) {
    // Copies, which no store to a destination can alias.
    const K kernel = shared;
    const A arrays = where;
    const auto save = [&] {
      unrolled<A::kSources>([&](size_t k) {
        std::memcpy(saved.src[k], static_cast<const void*>(arrays.src[k] + i), sizeof saved.src[k]);
      });
    };

    for (; i < end; i += kStep) {
      Result results[kVectors];
      const auto arguments = [&](size_t v, auto f) { return arrays.template apply<Vector>(i + v * kLanes, f); };
      const StepFlags step = computeStep<Vector>(kernel, arguments, kVectors, results);
      const auto store = [&] { unrolled<kVectors>([&](size_t v) { arrays.store(i + v * kLanes, results[v]); }); };
      if (step.flagged != 0) [[unlikely]] {
        save();
        if (step.computed) store();
        return stopAt(i, step.flagged);
      }
      store();
    }
    if (end < last && !runInRegisters(kernel, arrays, end, last - end)) return stopAt(end, 1);
    return stopAt(last, 0);
  }

  // Where lanes are independent, results do not depend on how many share a call of `fast`, and a lane of padding is
  // flagged only if the element it copies is, so that a tail can go through the narrowest vector that holds it, if the
  // kernel takes such vectors, and vectors of padding alone can be left out. The narrowest is half a register of
  // binary32, which a kernel that works in binary64 widens into one, and otherwise one register. (A vector of several
  // registers interleaves their chains of operations, and is faster than as many vectors of one.)
  template <int kWidth>
  static constexpr bool kNarrowsTo =
      !K::kCoupledLanes && kWidth < kLanes && kWidth % kBlock == 0 && MembersFor<VectorOf<In, kWidth>>::kFast &&
      MembersFor<VectorOf<In, kWidth>>::kFlagged == Has::kFlagged;
  static constexpr int kRegisterWidth = kRegisterLanes<PartOf<In>>;
  static constexpr int kNarrowestWidth = std::same_as<PartOf<In>, float> ? kRegisterWidth / 2 : kRegisterWidth;

  // Whether the kernel takes vectors of kWidth lanes in a tail.
  template <int kWidth>
  static consteval bool takes() {
    if constexpr (kWidth < kNarrowestWidth) {
      return false;
    } else {
      return kNarrowsTo<kWidth>;
    }
  }

  // The arguments of `count` elements from index i, fewer than a step, in vectors V as runInMemory lays them out: the
  // lanes after the elements hold copies of the first. Only the elements are read, and `vectors` vectors are filled.
  template <class V, size_t kCount = kStep / V::kLanes>
  struct PaddedStep {
    V x[A::kSources][kCount]{};
    size_t vectors;

    PaddedStep(const A& arrays, size_t i, size_t count, bool skipsPadding)
        : vectors(skipsPadding ? (count - 1) / V::kLanes + 1 : kCount) {
      unrolled<A::kSources>([&](size_t k) {
        const In* from = arrays.src[k] + i;
        const auto padding = copiesOf<V>(loadAs<In>(from));
        unrolled<kCount>([&](size_t v) {
          if (v >= vectors) return;
          x[k][v] = v * V::kLanes < count ? loadPadded(from + v * V::kLanes, left(count, v), padding) : padding;
        });
      });
    }

    static std::ptrdiff_t left(size_t count, size_t v) { return static_cast<std::ptrdiff_t>(count - v * V::kLanes); }

    // f(x...) for vector v.
    template <class Function>
    auto apply(size_t v, Function f) const {
      if constexpr (A::kSources == 1) {
        return f(x[0][v]);
      } else {
        return f(x[0][v], x[1][v]);
      }
    }

    // Stores the elements' lanes of the results.
    template <class Result>
    static void store(const A& arrays, size_t i, size_t count, const Result (&results)[kCount]) {
      unrolled<kCount>([&](size_t v) {
        if (v * V::kLanes < count) arrays.storeFirst(i + v * V::kLanes, left(count, v), results[v]);
      });
    }
  };

  // The `count` elements from index i, fewer than a step, as runInMemory takes them, but in registers. Returns false,
  // having written nothing, if a lane is flagged.
  template <int kWidth = kNarrowestWidth>
  static bool runInRegisters(const K& kernel, const A& arrays, size_t i, size_t count) {
    if constexpr (kWidth < kRegisterWidth && !kNarrowsTo<kWidth>) {
      return runInRegisters<2 * kWidth>(kernel, arrays, i, count);
    } else if constexpr (kNarrowsTo<kWidth>) {
      if (count > kWidth) return runInRegisters<2 * kWidth>(kernel, arrays, i, count);
      return runInWidth<kWidth>(kernel, arrays, i, count);
    } else {
      return runInWidth<kLanes>(kernel, arrays, i, count);
    }
  }

  // The same in a vector of kWidth lanes, or, where more than half of them but no more than three quarters are wanted,
  // in a whole vector of half as many and a padded one of a quarter, which compute a quarter fewer lanes. The hint only
  // lays the split out of line: laid out first, it made a vector of four binary64 registers, whose registers are the
  // scarcest, 5 to 9% slower for 13 to 15 elements.
  template <int kWidth>
  static bool runInWidth(const K& kernel, const A& arrays, size_t i, size_t count) {
    if constexpr (takes<kWidth / 2>() && takes<kWidth / 4>()) {
      if (count > kWidth / 2 && count <= kWidth / 2 + kWidth / 4) [[unlikely]] {
        return runSplit<VectorOf<In, kWidth / 2>, VectorOf<In, kWidth / 4>>(kernel, arrays, i, count);
      }
    }
    return runInVectors<VectorOf<In, kWidth>>(kernel, arrays, i, count);
  }

  template <class V>
  static bool runInVectors(const K& kernel, const A& arrays, size_t i, size_t count) {
    constexpr size_t kCount = kStep / V::kLanes;
    const PaddedStep<V> step(arrays, i, count, !K::kCoupledLanes);
    ResultFor<V> results[kCount]{};
    const auto arguments = [&](size_t v, auto f) { return step.apply(v, f); };
    if (computeStep<V>(kernel, arguments, step.vectors, results).flagged != 0) return false;
    step.store(arrays, i, count, results);
    return true;
  }

  // The same as a vector Whole, read in place, and the rest in a vector Rest, padded with copies of its own first
  // element. All are tested before any is computed, and nothing is written if a lane is flagged.
  template <class Whole, class Rest>
  static bool runSplit(const K& kernel, const A& arrays, size_t i, size_t count) {
    constexpr size_t kWhole = Whole::kLanes;
    const auto wholeArguments = [&](size_t, auto f) { return arrays.template apply<Whole>(i, f); };
    const PaddedStep<Rest, 1> rest(arrays, i + kWhole, count - kWhole, true);
    const auto restArguments = [&](size_t v, auto f) { return rest.apply(v, f); };
    unsigned flagged = testStep<Whole, 1>(kernel, wholeArguments, 1) | testStep<Rest, 1>(kernel, restArguments, 1);
    if (kTestsFirst && flagged != 0) return false;
    ResultFor<Whole> first[1]{};
    ResultFor<Rest> last[1]{};
    flagged |= computeFast<Whole, 1>(kernel, wholeArguments, 1, first);
    flagged |= computeFast<Rest, 1>(kernel, restArguments, 1, last);
    if (flagged != 0) return false;
    arrays.store(i, first[0]);
    rest.store(arrays, i + kWhole, count - kWhole, last);
    return true;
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
  void runRemainder(const A& arrays, size_t i, size_t end) {
    const size_t tail = K::kCoupledLanes ? i : end - end % kBlock;
    if (i < tail) runPadded(arrays, i, tail - i);
    if (tail == end) return;

    if constexpr (K::kTail == Tail::kPadded || (kBlock == 1 && !K::kCoupledLanes)) {
      runPadded(arrays, tail, end - tail);
    } else if constexpr (K::kTail == Tail::kSingly) {
      // Independent lanes with none flagged give the same results together as apart.
      if (!K::kCoupledLanes && runAlone(kernel_, arrays, tail, end - tail)) return;
      for (i = tail; i < end; ++i) runPadded(arrays, i, 1);
    } else if constexpr (kHasSecondPath) {
      if (!K::kCoupledLanes && end - tail > 1 && runSecondPathInRegisters(arrays, tail, end - tail)) return;
      for (i = tail; i < end; ++i) {
        if (!runSecondPathInRegisters(arrays, i, 1)) runInMemory(arrays, i, 1, OnFlag::kMendAll);
      }
    } else {
      for (i = tail; i < end; ++i) this->runElement(arrays, i, arrays, i);
    }
  }

  // One step on `count` elements and copies of the first of them.
  void runPadded(const A& arrays, size_t i, size_t count) {
    if (!runAlone(kernel_, arrays, i, count)) runInMemory(arrays, i, count, OnFlag::kMend);
  }

  [[gnu::noinline, gnu::flatten]] static bool runAlone(const K& shared, const A& arrays, size_t i, size_t count) {
    const K kernel = shared;
    return runInRegisters(kernel, arrays, i, count);
  }

  // The elements from index i on, where every one is flagged, through `secondPath` in registers: a single one as a
  // block of copies of itself, as runInMemory takes it, and several padded with copies of the first, which gives the
  // same results where lanes are independent. Returns false, having written and reported nothing, if a lane must go on
  // to `element`, or if several are taken together and there is a status, which may depend on the lanes taken.
  [[gnu::noinline, gnu::flatten]] bool runSecondPathInRegisters(const A& arrays, size_t i, size_t count) {
    const PaddedStep<Vector> step(arrays, i, count, true);
    decltype(valueOf(step.apply(0, [&](auto... x) { return secondPathOf(x...); }))) results[kVectors]{};
    bool served = true;
    VmStatus status = StatusOk;
    unrolled<kVectors>([&](size_t v) {
      if (v >= step.vectors) return;
      const auto result = step.apply(v, [&](auto... x) { return secondPathOf(x...); });
      results[v] = valueOf(result);
      served &= (flaggedLanesOf(result) & firstLanes(std::min(count - v * kLanes, kLanes))) == 0;
      if (statusOf(result) != StatusOk) status = statusOf(result);
    });
    if (!served || (count > 1 && status != StatusOk)) return false;
    step.store(arrays, i, count, results);
    this->report(status);
    return true;
  }

  template <class... X>
  auto secondPathOf(X... x) const {
    if constexpr (Has::kSecondPath) {
      return kernel_.secondPath(x...);
    } else {
      return kernel_.secondPath(x..., valueOf(kernel_.fast(x...)));
    }
  }

  enum class OnFlag { kMend, kMendAll };

  // The same through a padded copy, for a step with flagged lanes.
  [[gnu::noinline]] void runInMemory(const A& arrays, size_t i, size_t count, OnFlag onFlag) {
    Step padded, saved;
    for (size_t k = 0; k < A::kSources; ++k) {
      const In first = loadAs<In>(arrays.src[k] + i);
      for (In& slot : padded.src[k]) slot = first;
      copyFew<kStep>(padded.src[k], arrays.src[k] + i, count);
    }
    const bool needsFast = onFlag != OnFlag::kMendAll || Has::kSecondPathFromFast;
    const unsigned flagged = needsFast ? runUntilFlagged(kernel_, padded.arrays(), 0, kStep, saved, kStep).flagged : 0;
    const unsigned lanes = (onFlag == OnFlag::kMendAll ? ~0U : wholeBlocks(flagged)) & firstLanes(count);
    if (lanes != 0) {
      std::memcpy(saved.src, padded.src, sizeof saved.src);
      mend(saved, padded.arrays(), 0, lanes);
    }
    for (size_t k = 0; k < A::kDestinations; ++k) copyFew<kStep>(arrays.dst[k] + i, padded.dst[k], count);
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
