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

#ifdef _WIN32
#define ZORVM_DECLARE_FUNCTION(symbol) ".def " symbol "; .scl 2; .type 32; .endef\n"
#else
#define ZORVM_DECLARE_FUNCTION(symbol) ".type " symbol ", @function\n.size " symbol ", 16\n"
#endif

// A stub is 16 bytes, padded with breakpoints. Neither calling convention passes anything in r11 or preserves it.
#define ZORVM_EXPORT(name)                                                                                      \
  ".globl zors" #name "\n" ZORVM_DECLARE_FUNCTION("zors" #name) "zors" #name                                    \
                                                                ":\n"                                           \
                                                                "  lea zorvmExportSlots + .Lslot(%rip), %r11\n" \
                                                                "  jmp *(%r11)\n"                               \
                                                                "  .fill 6, 1, 0xCC\n"                          \
                                                                ".set .Lslot, .Lslot + 8\n"

asm(".text\n"
    ".balign 16\n"
    ".set .Lslot, 0\n"
#include "core/export_list.inc"
);
