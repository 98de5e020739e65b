// GoogleTest itself. Its death tests need threads on Windows, and the cross compiler's library has none.

#include <gtest/internal/gtest-port.h>

#ifdef _WIN32
#undef GTEST_HAS_DEATH_TEST
#endif

#include <src/gtest-all.cc>
