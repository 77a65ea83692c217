// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The series and the abilities by number or by title, and the `list` command that shows them
// with their numbers, so that nobody has to count rows to search by them.

// The row that an argument of --series or --ability names: its number, or its Korean or
// Japanese title, exactly first and else as a piece of exactly one title (letters of either
// case). A number out of range, a title nothing holds and a piece that several hold (they are
// listed) are usage errors.
int SeriesArgument(const QString &text);
int AbilityArgument(const QString &text);

// `list series|abilities|talk [--format text|tsv|json] [--header]`; `args` starts with "list".
QString ListCommand(const QStringList &args);
