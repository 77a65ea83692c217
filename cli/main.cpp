// SPDX-License-Identifier: MIT
#include "Cli.h"

#include <QCoreApplication>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard descriptor the caller closed would go to the next file anything in the process
// opens, and output meant for the user could land in it. Its place is held with /dev/null, and
// the caller learns -1: writing there fails, as it must.
int standardDescriptor(int fd)
{
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return fd;
    const int placeholder = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (placeholder >= 0 && placeholder != fd) {
        ::dup2(placeholder, fd);
        ::close(placeholder);
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    standardDescriptor(STDIN_FILENO);
    const int out = standardDescriptor(STDOUT_FILENO);
    const int err = standardDescriptor(STDERR_FILENO);

    QCoreApplication app(argc, argv);
    const CliResult result = RunCli(app.arguments().mid(1), out >= 0 && ::isatty(out) == 1,
                                    err >= 0 && ::isatty(err) == 1);
    return DeliverCli(result, out, err);
}
