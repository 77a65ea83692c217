// SPDX-License-Identifier: MIT
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "Particle.h"

// What every command of the companion reads its arguments with and writes its output through.

// A mistake in the arguments: RunCli reports the message on one line and ends with status 2.
struct UsageError
{
    QString message;
};

[[noreturn]] void fail(const QString &message);

// An argument quoted back in a message: cut to a readable length, and kept to one line, so that
// a mistyped or pasted argument can never flood the terminal or break the one-line message.
QString echo(QStringView text);

// An echoed argument in quotes with the form of `particle` that its last letter takes.
QString quoted(QStringView text, Particle particle);

// A whole decimal number from min to max, unsigned digits only. A number that is negative,
// signed or too large is told apart from text that is no number at all; both messages give the
// range, so the user knows what to type instead.
int parseNumber(const QString &text, int min, int max, const QString &what);

// Whether `text` is written as a number (digits, perhaps after a sign), so that parseNumber
// rather than a look-up by name is what it means.
bool looksLikeNumber(QStringView text);

// Reads "--name value" pairs after the command word, and the `flags`, which take no value.
// Every option must be known and given once; the values come back by option name (a flag's
// value is empty).
QMap<QString, QString> parseOptions(const QStringList &args, const QStringList &known,
                                    const QStringList &flags = {});

// The --format value, the first of `formats` when none is given.
QString formatOption(const QMap<QString, QString> &options, const QStringList &formats);

// --header is only for the one format that has column names to print.
bool headerOption(const QMap<QString, QString> &options, const QString &format);

QString jsonString(QStringView text);

// A TSV cell: a tab, carriage return, line feed and backslash written as \t \r \n \\.
QString tsvCell(QStringView text);

// One JSON member "key": value, the value already written as JSON.
struct JsonMember
{
    QStringView key;
    QString value;
};

// An object on one line, {"a": 1, "b": "x"}, as the arrays of results write them.
QString jsonLine(const QList<JsonMember> &members);

// An object with a member on each line, indented by `indent` spaces, and no line break after
// its closing brace.
QString jsonBlock(const QList<JsonMember> &members, int indent = 0);

// An array of JSON strings on one line.
QString jsonStrings(const QStringList &texts);

// A two-language cell (the Korean, a carriage return, the Japanese in parentheses) as its two
// names without the parentheses; a cell of one language is the Korean with no Japanese.
struct TwoNames
{
    QString korean, japanese;
};
TwoNames splitTwoLanguages(QStringView cell);
