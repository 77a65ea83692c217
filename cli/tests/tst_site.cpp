// SPDX-License-Identifier: MIT
#include "Site.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int status;
    QByteArray out, err;
};

// The companion as a user runs it, through a shell so that a row can set a limit first; the
// file mode creation mask is the usual 022.
Run runSite(const QString &file, const QString &shellPrefix = {})
{
    QProcess shell;
    shell.setChildProcessModifier([] { ::umask(022); });
    shell.start(u"/bin/bash"_s, {u"-c"_s, shellPrefix + u"exec \"$0\" site \"$1\""_s,
                                 QStringLiteral(ZRS_KOMA_PATH), file});
    if (!shell.waitForFinished())
        return {-1, {}, {}};
    return {shell.exitCode(), shell.readAllStandardOutput(), shell.readAllStandardError()};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

mode_t modeOf(const QString &path)
{
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

} // namespace

class TestSite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesThePageWhole();
    void replacesAnExistingPage();
    void failureLeavesEverythingAsItWas_data();
    void failureLeavesEverythingAsItWas();
    void pageIsSelfContained();
};

void TestSite::writesThePageWhole()
{
    const QTemporaryDir dir;
    const QString file = dir.filePath(u"zrs.html"_s);
    const Run toFile = runSite(file);
    QCOMPARE(toFile.status, 0);
    QCOMPARE(toFile.out + toFile.err, QByteArray());
    const Run toStdout = runSite(u"-"_s);
    QCOMPARE(toStdout.status, 0);
    QCOMPARE(contents(file), toStdout.out);
    QCOMPARE(contents(file), SitePage());
    QCOMPARE(entries(dir.path()), QStringList{u"zrs.html"_s}); // no temporary file left
    QCOMPARE(modeOf(file), mode_t(0644));
}

// The old page is replaced, not written into: its permissions stay, and a link stays a link
// to the file it named.
void TestSite::replacesAnExistingPage()
{
    const QTemporaryDir dir;
    const QString file = dir.filePath(u"old.html"_s);
    writeFile(file, QByteArray(2'000'000, 'x')); // longer than the page: nothing of it may remain
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0600) == 0);
    const QString link = dir.filePath(u"link.html"_s);
    QVERIFY(QFile::link(file, link));

    QCOMPARE(runSite(link).status, 0);
    QCOMPARE(contents(file), SitePage());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(modeOf(file), mode_t(0600));
    QCOMPARE(entries(dir.path()), (QStringList{u"link.html"_s, u"old.html"_s}));
}

void TestSite::failureLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("file");        // relative to a fresh directory, or absolute
    QTest::addColumn<QString>("shellPrefix"); // what the shell does before it runs the companion
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing directory") << u"no/such/dir/zrs.html"_s << QString()
                                       << u"그런 디렉터리가 없습니다"_s;
    // As root a directory's permissions do not stop a write; the kernel's own file system does.
    if (::geteuid() == 0)
        QTest::newRow("read-only place") << u"/sys/zrs.html"_s << QString() << u"쓸 권한이 없습니다"_s;
    else
        QTest::newRow("read-only place") << u"page.html"_s << u"chmod a-w \"$(dirname \"$1\")\"; "_s
                                         << u"쓸 권한이 없습니다"_s;
    QTest::newRow("full disk") << u"/dev/full"_s << QString() << u"저장 공간이 가득 찼습니다"_s;
    // The file size limit stops the write half-way, as a disk that fills up does.
    QTest::newRow("stopped half-way") << u"page.html"_s << u"ulimit -f 64; trap '' XFSZ; "_s
                                      << u"파일이 허용된 크기를 넘었습니다"_s;
    QTest::newRow("a directory") << u"."_s << QString() << u"디렉터리입니다"_s;
}

// One Korean line, status 1, nothing on standard output, the old page untouched and no
// temporary file left beside it.
void TestSite::failureLeavesEverythingAsItWas()
{
    QFETCH(QString, file);
    QFETCH(QString, shellPrefix);
    QFETCH(QString, reason);
    const QTemporaryDir dir;
    const QString old = dir.filePath(u"page.html"_s);
    writeFile(old, "the page before");
    const QString path = QDir::isAbsolutePath(file) ? file : dir.filePath(file);

    const Run run = runSite(path, shellPrefix);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err),
             u"zrs-koma: 웹 페이지를 '%1'에 쓰지 못했습니다: %2\n"_s.arg(path, reason));
    QCOMPARE(contents(old), QByteArray("the page before"));
    QCOMPARE(entries(dir.path()), QStringList{u"page.html"_s});
}

// Nothing outside the file: no address to fetch, every picture and style inline, every part of
// the template filled in.
void TestSite::pageIsSelfContained()
{
    const QString page = QString::fromUtf8(SitePage());
    QVERIFY(page.size() > 100'000);
    for (const QString &outside : {u"http:"_s, u"https:"_s, u"<link"_s, u" src="_s, u"@import"_s})
        QVERIFY2(!page.contains(outside, Qt::CaseInsensitive), qPrintable(outside));
    const qsizetype urls = page.count(u"url("_s);
    QCOMPARE(page.count(u"url(\"data:image/png;base64,"_s), urls);
    QCOMPARE(urls, 1); // the one sprite of faces
    const QRegularExpressionMatch marker = QRegularExpression(u"@[A-Z_]+@"_s).match(page);
    QVERIFY2(!marker.hasMatch(), qPrintable(marker.captured()));
    QCOMPARE(page.count(u"</script>"_s), 2); // the data's own text cannot end its element
}

QTEST_GUILESS_MAIN(TestSite)
#include "tst_site.moc"
