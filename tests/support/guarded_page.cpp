/*
 * Reserves three pages of address space and opens only the middle one, so that a read or write
 * running off either end of it faults at once.
 */
#include "support/guarded_page.h"

#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace zorvm::test {

#ifdef _WIN32

GuardedPage::GuardedPage()
    : mapping_(static_cast<std::byte*>(VirtualAlloc(nullptr, 3 * kSize, MEM_RESERVE, PAGE_NOACCESS))) {
  if (mapping_ == nullptr || VirtualAlloc(mapping_ + kSize, kSize, MEM_COMMIT, PAGE_READWRITE) == nullptr)
    throw std::bad_alloc();
}

// MEM_RELEASE takes the base of the reservation and size 0, and frees all three pages together.
GuardedPage::~GuardedPage() { VirtualFree(mapping_, 0, MEM_RELEASE); }

#else

GuardedPage::GuardedPage()
    : mapping_(static_cast<std::byte*>(mmap(nullptr, 3 * kSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {
  if (mapping_ == MAP_FAILED || mprotect(mapping_ + kSize, kSize, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
}

GuardedPage::~GuardedPage() { munmap(mapping_, 3 * kSize); }

#endif

}  // namespace zorvm::test
