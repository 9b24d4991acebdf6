// A stretch of the source and of the destination, as a ChunkKernel sees it.
#pragma once

#include "core/arrays.h"
#include "core/status.h"

namespace zorvm {

template <Real T>
class Chunk {
 public:
  Chunk(const T* src, T* dst, size_t size) : src_(src), dst_(dst), size_(size) {}

  size_t size() const { return size_; }
  VmStatus status() const { return status_; }

  // Argument k. In place it lasts only until result k is put.
  T operator[](size_t k) const { return loadAs<T>(src_ + k); }

  // f(x, k) for the vector x of the arguments from k on. A short last one is filled up with copies of its first lane.
  template <class Function>
  void forEachVector(Function f) const {
    constexpr size_t kLanes = kRegisterLanes<T>;
    size_t k = 0;
    for (; k + kLanes <= size_; k += kLanes) f(FullVec<T>::load(src_ + k), k);
    if (k == size_) return;
    f(loadPadded(src_ + k, static_cast<std::ptrdiff_t>(size_ - k), FullVec<T>((*this)[k])), k);
  }

  void put(size_t k, Outcome<T> result) {
    storeAs(dst_ + k, result.value);
    if (result.status != StatusOk) status_ = result.status;
  }

 private:
  const T* src_;
  T* dst_;
  size_t size_;
  VmStatus status_ = StatusOk;
};

}  // namespace zorvm
