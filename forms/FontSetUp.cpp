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
    // The heap is left as it is. Limited to one arena, every thread of the process takes turns
    // at it, the toolkit's accessibility thread too, and in the screen-reader walk a focus
    // change then went unspoken in half the runs.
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
    if (!m_thread.joinable())
        return;
    m_thread.join();
#if ZRS_HAVE_FONTCONFIG
    // What fontconfig freed while parsing stays in the ended thread's heap, where no other
    // thread would reuse it; its whole pages go back.
    malloc_trim(0);
#endif
}
