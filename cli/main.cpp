#include "Cli.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const CliResult result = RunCli(app.arguments().mid(1), isatty(STDOUT_FILENO) == 1);
    std::fwrite(result.out.constData(), 1, size_t(result.out.size()), stdout);
    std::fwrite(result.err.constData(), 1, size_t(result.err.size()), stderr);
    return std::fflush(stdout) == 0 ? result.status : 1;
}
