// SPDX-License-Identifier: MIT
#include "FontSetUp.h"

#if ZRS_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <malloc.h>
#include <sched.h>
#endif

namespace {

#if ZRS_HAVE_FONTCONFIG
int UsableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}
#endif

} // namespace

TFontSetUp::TFontSetUp()
{
#if ZRS_HAVE_FONTCONFIG
    // On one core the thread would only take turns with the work it is meant to overlap.
    if (UsableCores() < 2)
        return;
    // One heap for every thread. What the set-up allocates is used by the main thread for the
    // rest of the run; in a heap of the set-up thread's own it would add a second arena's pages
    // to the process for nothing.
    mallopt(M_ARENA_MAX, 1);
    // fontconfig sets up its one configuration safely from any thread: whoever asks first
    // reads it, and a caller asking meanwhile gets the same one.
    m_thread = std::thread([] { FcInit(); });
#endif
}

TFontSetUp::~TFontSetUp()
{
    finish();
}

void TFontSetUp::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}
