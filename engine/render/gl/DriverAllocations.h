#pragma once

// While alive, leak checking ignores new allocations. Wraps calls into the GL driver: Mesa's
// software renderer keeps memory for the life of the process from code it compiles at run time,
// where no stack can be traced to suppress it by name.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
struct DriverAllocations {
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};
#else
struct DriverAllocations {
  DriverAllocations() {}  // user-provided, so a scope of it is not an unused variable
};
#endif
