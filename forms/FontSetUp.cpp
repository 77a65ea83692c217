// SPDX-License-Identifier: MIT
#include "FontSetUp.h"

#if ZRS_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#endif

namespace {

#if ZRS_HAVE_FONTCONFIG
cpu_set_t UsableCores()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        CPU_ZERO(&cores); // none known: no thread
    return cores;
}
#endif

} // namespace

TFontSetUp::TFontSetUp()
{
#if ZRS_HAVE_FONTCONFIG
    // On one core the thread would only take turns with the work it is meant to overlap.
    cpu_set_t others = UsableCores();
    if (CPU_COUNT(&others) < 2)
        return;
    // The heap is left as it is. Limited to one arena, every thread of the process takes turns
    // at it, the toolkit's accessibility thread too, and in the screen-reader walk a focus
    // change then went unspoken in half the runs.
    // fontconfig sets up its one configuration safely from any thread: whoever asks first
    // reads it, and a caller asking meanwhile gets the same one.
    m_thread = std::thread([] { FcInit(); });
    // The scheduler queues a new thread on its maker's core, where it waits until the maker's
    // time slice ends or a balancer moves it: 2 ms in the median, up to 4, most of what the
    // thread is meant to save. Kept off this core, it starts on an idle one at once (0.2 ms).
    // If this fails, the thread only starts later.
    if (const int current = sched_getcpu(); current >= 0 && CPU_ISSET(current, &others)) {
        CPU_CLR(current, &others);
        pthread_setaffinity_np(m_thread.native_handle(), sizeof others, &others);
    }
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
