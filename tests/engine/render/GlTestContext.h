#pragma once
// A hidden window with a GL ES 3.0 context and a ready renderer, made once for the whole test program (the tests run
// with the offscreen video driver). Tests that need it skip cleanly when the machine cannot make one.
#include <gtest/gtest.h>

class GlTestContext {
public:
    static bool Ready();
};

#define REQUIRE_GL()                                                                                                   \
    if (!GlTestContext::Ready()) GTEST_SKIP() << "no GL ES 3.0 context on this machine"
