// The link between an exported name and its kernel.
#pragma once

#include "zorvm.h"

namespace zorvm {

enum class Export {
#define ZORVM_EXPORT(name) name,
#include "core/export_list.inc"
#undef ZORVM_EXPORT
};

// Entry<...>::call is what the export's slot holds. Its type is that of the declaration in zorvm.h, and ZORVM_KERNEL
// instantiates it, so the build fails unless the header, the export list and the kernels agree.
template <Export kExport, class Signature>
struct Entry;

template <Export kExport, class... Parameters>
struct Entry<kExport, VmStatus(Parameters...)> {
  static VmStatus call(Parameters... arguments);
};

}  // namespace zorvm
