// The export slot table and the stubs that jump through it.
#include "core/exports.h"

namespace zorvm {

// One pointer to a kernel for each export, in ordinal order.
struct ExportSlots {
#define ZORVM_EXPORT(name) decltype(&zors##name) name;
#include "core/export_list.inc"
#undef ZORVM_EXPORT
};

// Writable data, although nothing in the library writes it; only the stubs refer to it.
extern "C" {
[[gnu::used]] constinit ExportSlots zorvmExportSlots = {
#define ZORVM_EXPORT(name) &Entry<Export::name, decltype(zors##name)>::call,
#include "core/export_list.inc"
#undef ZORVM_EXPORT
};
}

}  // namespace zorvm

// A stub is 16 bytes, padded with breakpoints. Neither calling convention passes anything in r11 or preserves it.
asm(".macro stub symbol\n"
    "  .globl \\symbol\n"
#ifdef _WIN32
    "  .def \\symbol; .scl 2; .type 32; .endef\n"
#else
    "  .type \\symbol, @function\n"
    "  .size \\symbol, 16\n"
#endif
    "\\symbol:\n"
    "  lea zorvmExportSlots + .Lslot(%rip), %r11\n"
    "  jmp *(%r11)\n"
    "  .fill 6, 1, 0xCC\n"
    "  .set .Lslot, .Lslot + 8\n"
    ".endm\n"

    ".text\n"
    ".balign 16\n"
    ".set .Lslot, 0\n"
#define ZORVM_EXPORT(name) "stub zors" #name "\n"
#include "core/export_list.inc"
#undef ZORVM_EXPORT
);
