// SPDX-License-Identifier: MIT
// The companion's argument handling over any words: it never crashes, ends with 0, 1 or 2,
// and keeps its streams apart: on success nothing on standard error; on a usage error (2)
// nothing on standard output and one short message and the pointer to --help; on a data error
// (1) nothing on standard output and one line. Runs are repeatable, what it gives as JSON
// parses, and binary data never goes to a terminal.
#include "FuzzCommon.h"

#include "Cli.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // As the real program has: the PNG writer of `face` wants an application object.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte says whether standard output is a terminal; the rest are the words,
    // separated by NUL bytes, as UTF-8 (invalid sequences become replacement characters, as
    // they would in the real program's arguments).
    const bool terminal = data[0] & 1;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QStringList args;
    if (!rest.isEmpty())
        for (const QByteArray &word : rest.split('\0'))
            args.append(QString::fromUtf8(word));
    if (args.size() > 12)
        return 0;

    const CliResult result = RunCli(args, terminal);
    const QString words = args.join(u" | "_s);
    const QString err = QString::fromUtf8(result.err);

    switch (result.status) {
    case 0:
        FUZZ_CHECK(result.err.isEmpty(), words);
        break;
    case 2:
        FUZZ_CHECK(result.out.isEmpty(), words);
        FUZZ_CHECK(err.startsWith(u"zrs-koma: "_s) && err.count(u'\n') == 2 &&
                       err.endsWith(u"\n자세한 사용법: zrs-koma --help\n"_s),
                   err);
        // Whatever the words, the message stays readable: arguments are quoted cut short.
        FUZZ_CHECK(err.indexOf(u'\n') < 160, err);
        break;
    case 1:
        FUZZ_CHECK(result.out.isEmpty(), words);
        FUZZ_CHECK(err.startsWith(u"zrs-koma: "_s) && err.count(u'\n') == 1, err);
        break;
    default:
        FUZZ_CHECK(false, words + u" ended with "_s + QString::number(result.status));
    }

    const QString command = args.value(0);
    if (result.status == 0 && terminal)
        FUZZ_CHECK(command != u"face"_s && !(command == u"export"_s && args.value(1) == u"faces"_s),
                   words);
    // JSON when asked for, or by default from `export` of a table. A "--format" that stood where
    // a value belongs would have made "json" after it an unknown option, so the first one is the
    // option.
    const qsizetype format = args.indexOf(u"--format"_s);
    const bool json = format >= 0 ? args.value(format + 1) == u"json"_s
                                  : command == u"export"_s && args.value(1) != u"faces"_s;
    if (result.status == 0 && json) {
        QJsonParseError error;
        QJsonDocument::fromJson(result.out, &error);
        FUZZ_CHECK(error.error == QJsonParseError::NoError, words + u": "_s + error.errorString());
    }

    const CliResult again = RunCli(args, terminal);
    FUZZ_CHECK(again.status == result.status && again.out == result.out && again.err == result.err,
               words);
    return 0;
}
