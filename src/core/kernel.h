// ZORVM_KERNEL(Exp_32f_A24, ExpA24) makes a kernel (core/shapes.h) the body of an export: argument checks, then the
// guard, then the loop. Use it in namespace zorvm.
#pragma once

#include "core/exports.h"
#include "core/loop.h"

#define ZORVM_KERNEL(name, ...)   \
  template <>                     \
  struct KernelOf<Export::name> { \
    using Type = __VA_ARGS__;     \
  };                              \
  template struct Entry<Export::name, decltype(zors##name)>

namespace zorvm {

template <Export kExport>
struct KernelOf;

// Has a kernel for real elements serve complex ones, as twice as many parts.
template <class K>
struct PartByPart : K {
  static constexpr bool kAllowsOverlap = false;
  static constexpr bool kPartByPart = true;
};

namespace entry {

template <class In, size_t kSources>
auto asParts(const Arrays<In, kSources, In, 1>& arrays) {
  using Part = PartOf<In>;
  Arrays<Part, kSources, Part, 1> parts;
  for (size_t k = 0; k < kSources; ++k) parts.src[k] = reinterpret_cast<const Part*>(arrays.src[k]);
  parts.dst[0] = reinterpret_cast<Part*>(arrays.dst[0]);
  return parts;
}

template <class K, class A, class... Operand>
VmStatus runKernel(const A& arrays, size_t count, Operand... operand) {
  const auto run = [&](const auto& kernel) { return runLoop(kernel, arrays, count); };
  if constexpr (requires { K::choose(operand..., run); }) {
    return K::choose(operand..., run);
  } else if constexpr (requires { K::kPartByPart; }) {
    return runLoop(K(), asParts(arrays), 2 * count);
  } else {
    const K kernel{operand...};
    return run(kernel);
  }
}

// Not inlined, so that no arithmetic can move out from under the guard.
template <class K, class A, class... Operand>
[[gnu::noinline]] VmStatus runGuarded(const A& arrays, size_t count, Operand... operand) {
  return runKernel<K>(arrays, count, operand...);
}

template <class K, class A, class... Operand>
VmStatus runChecked(const A& arrays, int len, Operand... operand) {
  if (K::kChecks == Checks::kCountFirst && len < 1) return StatusBadLength;
  if (arrays.anyNull()) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  const auto count = static_cast<size_t>(len);
  // Without a guard nothing needs the boundary, and a call of a few elements is mostly calls.
  if constexpr (std::same_as<typename K::Guard, NoGuard>) return runKernel<K>(arrays, count, operand...);
  [[maybe_unused]] const typename K::Guard guard{};
  return runGuarded<K>(arrays, count, operand...);
}

// The four parameter lists of the library.
template <class K, class In, class Out>
VmStatus call(const In* src, Out* dst, int len) {
  return runChecked<K>(Arrays<In, 1, Out, 1>{{src}, {dst}}, len);
}

template <class K, class T>
VmStatus call(const T* src1, const T* src2, T* dst, int len) {
  return runChecked<K>(Arrays<T, 2, T, 1>{{src1, src2}, {dst}}, len);
}

template <class K, class T>
VmStatus call(const T* src, T* dst1, T* dst2, int len) {
  return runChecked<K>(Arrays<T, 1, T, 2>{{src}, {dst1, dst2}}, len);
}

template <class K, class T>
VmStatus call(const T* src, T value, T* dst, int len) {
  return runChecked<K>(Arrays<T, 1, T, 1>{{src}, {dst}}, len, value);
}

}  // namespace entry

template <Export kExport, class... Parameters>
VmStatus Entry<kExport, VmStatus(Parameters...)>::call(Parameters... arguments) {
  return entry::call<typename KernelOf<kExport>::Type>(arguments...);
}

}  // namespace zorvm
