#pragma once

#include <QByteArray>
#include <QStringList>

// The command-line companion as a plain function: the arguments (without the program name)
// in, what goes to standard output and standard error and the exit status out. A run writes
// either its whole output or, on a usage error, nothing to standard output.
struct CliResult
{
    int status = 0;
    QByteArray out;
    QByteArray err;
};

CliResult RunCli(const QStringList &args, bool stdoutIsTerminal);
