// SPDX-License-Identifier: MIT
// Preloaded into a program under measurement: ends the process right after the first frame of
// the window whose title is $ZRS_PROBE_TITLE has been handed to the platform, so that a run
// measures start-up and nothing after it. With $ZRS_PROBE_SHOT set, that frame is saved there as
// a PNG first, so two builds can be compared pixel by pixel; with $ZRS_PROBE_SMAPS set, the
// process's memory map with resident sizes is copied there (neither while measuring).

#include <QBackingStore>
#include <QByteArray>
#include <QImage>
#include <QPaintDevice>
#include <QPoint>
#include <QRegion>
#include <QWindow>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using FlushFunction = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);

constexpr const char FlushSymbol[] = "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint";

FlushFunction realFlush()
{
    static const FlushFunction flush = [] {
        void *found = dlvsym(RTLD_NEXT, FlushSymbol, "Qt_6");
        if (!found)
            found = dlsym(RTLD_NEXT, FlushSymbol);
        if (!found) {
            std::fputs("probe: QBackingStore::flush not found\n", stderr);
            _exit(3);
        }
        return reinterpret_cast<FlushFunction>(found);
    }();
    return flush;
}

} // namespace

// Same signature as the toolkit's member, so the dynamic linker binds the toolkit's callers here.
void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset)
{
    realFlush()(this, region, window, offset);
    QWindow *shown = window ? window : this->window();
    const QByteArray wanted = qgetenv("ZRS_PROBE_TITLE");
    if (shown && shown->title().toUtf8() == wanted) {
        const QByteArray shot = qgetenv("ZRS_PROBE_SHOT");
        if (!shot.isEmpty() && paintDevice()->devType() == QInternal::Image)
            static_cast<QImage *>(paintDevice())->save(QString::fromLocal8Bit(shot), "PNG");
        const QByteArray smaps = qgetenv("ZRS_PROBE_SMAPS");
        if (!smaps.isEmpty()) {
            // Copied through a buffer on the stack: nothing allocated while the kernel writes
            // out the very figures it is asked for.
            const int in = ::open("/proc/self/smaps", O_RDONLY | O_CLOEXEC);
            const int out = ::open(smaps.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            char buffer[16384];
            ssize_t got = 0;
            while (in >= 0 && out >= 0 && (got = ::read(in, buffer, sizeof buffer)) > 0)
                if (::write(out, buffer, size_t(got)) != got)
                    break;
        }
        _exit(0);
    }
}
