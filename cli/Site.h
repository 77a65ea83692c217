// SPDX-License-Identifier: MIT
#pragma once

#include "Cli.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The pocket edition: the whole reference as one HTML file that any browser opens offline, with
// its own style, script, data and faces inside. The page searches with the data the companion
// writes into it (each name's initial consonants, the search columns, each place's koma), so its
// answers are the viewer's without the page knowing the viewer's rules twice.
QByteArray SitePage();

// `site FILE`: the page to FILE, or to standard output for "-". A file is written beside itself
// and renamed over FILE only when complete; a failure is one Korean line and status 1, and
// leaves FILE as it was.
CliResult WriteSite(const QString &file);

// Writes `data` to `path` so that a reader never sees a part of it: into a new file in the same
// directory, flushed, then renamed over `path` (keeping an existing file's permissions, or the
// umask's for a new one). A path that names no regular file (a device such as /dev/full, a pipe)
// is written in place, since renaming over it would replace the device. Returns the errno that
// stopped it, 0 on success; nothing is left behind on failure.
int WriteFileAtomically(const QString &path, QByteArrayView data);
