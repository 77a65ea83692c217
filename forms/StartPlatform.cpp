// SPDX-License-Identifier: MIT
#include "StartPlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The folders Qt looks in for platform plug-ins, in its own order.
QStringList PlatformPluginFolders()
{
    QStringList folders;
    const QChar separator = QDir::listSeparator();
    for (const QString &dir :
         qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(separator, Qt::SkipEmptyParts))
        folders.append(dir);
    for (const QString &dir :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(separator, Qt::SkipEmptyParts))
        folders.append(dir + u"/platforms"_s);
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s);
    return folders;
}

// Whether one of `folders` holds a file whose name `matches`. Names are compared by hand: a
// name filter would compile a regular expression, which costs more at start-up than the listing.
template <typename Match> bool HasPlugin(const QStringList &folders, Match matches)
{
    for (const QString &folder : folders) {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        if (std::any_of(files.cbegin(), files.cend(), matches))
            return true;
    }
    return false;
}

// Whether one of `folders` holds the file `name`: asked of the file system by name, without
// reading any folder's whole listing.
bool HasPluginFile(const QStringList &folders, const QString &name)
{
    return std::any_of(folders.cbegin(), folders.cend(), [&name](const QString &folder) {
        return QFileInfo::exists(folder + u'/' + name);
    });
}

QString InstallWaylandLine()
{
    return u"zrs-koma-info: Wayland 화면에 창을 열 Qt 플러그인이 없습니다. "
           "qt6-wayland 꾸러미를 설치하세요 (sudo apt install qt6-wayland)."_s;
}

QString NoDisplayLine()
{
    return u"zrs-koma-info: 창을 띄울 화면이 없습니다. 데스크톱 세션(Wayland나 X 서버) 안에서 "
           "실행하거나 DISPLAY를 설정하세요."_s;
}

QString InstallXcbLine()
{
    return u"zrs-koma-info: X 화면에 창을 열 Qt 플러그인(xcb)이 없습니다. "
           "libqt6gui6 꾸러미를 다시 설치하세요."_s;
}

// The name of a platform entry without its options ("wayland:foo" -> "wayland").
QString PluginName(const QString &entry)
{
    return entry.section(u':', 0, 0).trimmed();
}

bool IsWayland(const QString &name)
{
    return name.startsWith(u"wayland"_s);
}

// Fatal messages while the application object is made are Qt's failure to start any platform;
// whatever Qt said before it is held back, so that the user reads one line.
bool g_guarding = false;
QtMessageHandler g_previous = nullptr;
std::vector<std::pair<QtMsgType, QString>> g_heldBack;

void Pass(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_previous)
        g_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void GuardHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!g_guarding) {
        Pass(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", PlatformStartFailedLine().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_heldBack.emplace_back(type, message);
}

} // namespace

TPlatformEnvironment TPlatformEnvironment::current()
{
    TPlatformEnvironment env;
    env.requested = qEnvironmentVariable("QT_QPA_PLATFORM").trimmed();
    env.waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    env.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    const QStringList folders = PlatformPluginFolders();
    // The Wayland plug-ins come under several names; their folders are listed only where a
    // Wayland display could use one.
    env.waylandPlugin = env.waylandDisplay && HasPlugin(folders, [](const QString &file) {
        return file.startsWith(u"libqwayland-"_s) && file.endsWith(u".so"_s) &&
               file.size() > qsizetype(std::size("libqwayland-.so") - 1);
    });
    env.xcbPlugin = HasPluginFile(folders, u"libqxcb.so"_s);
    return env;
}

TPlatformChoice ChoosePlatform(const TPlatformEnvironment &env)
{
    const bool waylandCanStart = env.waylandDisplay && env.waylandPlugin;
    const bool xcbCanStart = env.x11Display && env.xcbPlugin;
    const QString missing = env.waylandDisplay && !env.waylandPlugin ? InstallWaylandLine()
                            : env.x11Display && !env.xcbPlugin       ? InstallXcbLine()
                                                                     : NoDisplayLine();
    if (!env.requested.isEmpty()) {
        // Only the two desktop plug-ins are judged here; any other (offscreen, vnc, eglfs …)
        // is the user's business and is left to Qt.
        for (const QString &entry : env.requested.split(u';', Qt::SkipEmptyParts)) {
            const QString name = PluginName(entry);
            if (IsWayland(name) ? waylandCanStart : name == u"xcb"_s ? xcbCanStart : true)
                return {};
        }
        return {{}, missing};
    }
    QStringList order;
    if (waylandCanStart)
        order.append(u"wayland"_s);
    if (xcbCanStart)
        order.append(u"xcb"_s);
    if (order.isEmpty())
        return {{}, missing};
    return {order.join(u';'), {}};
}

QString PlatformStartFailedLine()
{
    return u"zrs-koma-info: 화면에 연결하지 못해 창을 열 수 없습니다. DISPLAY나 WAYLAND_DISPLAY가 "
           "가리키는 서버가 떠 있는지 확인하고, Wayland라면 qt6-wayland를 설치하세요."_s;
}

TPlatformStartGuard::TPlatformStartGuard()
{
    g_previous = qInstallMessageHandler(GuardHandler);
    g_guarding = true;
}

TPlatformStartGuard::~TPlatformStartGuard()
{
    g_guarding = false;
    qInstallMessageHandler(g_previous);
    // The application started after all: what Qt said on the way is said now.
    const QMessageLogContext context;
    for (const auto &[type, message] : g_heldBack)
        Pass(type, context, message);
    g_heldBack.clear();
}
