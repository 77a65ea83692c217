// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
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

// `stderrIsTerminal`: a person reads standard error, who is told what a name that finds nothing
// likely meant.
CliResult RunCli(const QStringList &args, bool stdoutIsTerminal, bool stderrIsTerminal = false);

// Writes a finished run to `outFd` (then closes it) and `errFd`, and gives the process's exit
// status. Output that was not written is never reported as success: a failed write of standard
// output (a full disk, a closed descriptor) adds one line to standard error saying so, and the
// status becomes 1; a reader that went away (a closed pipe) ends the run with status 1 and no
// message, as other Unix tools do.
int DeliverCli(const CliResult &result, int outFd, int errFd);

// All of `data` to `fd`, or the errno that stopped it (0 when everything was written).
int WriteAll(int fd, QByteArrayView data);

// Says in Korean why a file or standard output could not be written, for errno `error`.
QString ErrorText(int error);
