// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"
#include "FaceImageList.h"
#include "FontSetUp.h"
#include "Fonts.h"
#include "Startup.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sched.h>

using namespace Qt::StringLiterals;

namespace {

// A face of the test's own making that fits the window layout; every other family does not.
bool onlyFittingFace(const QString &family)
{
    return family == u"Fitting Mono KR";
}

// The message boxes open on top of everything right now.
QList<QMessageBox *> openMessageBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fontSetUpRunsBesideOnlyWithASecondCore();
    void fontStandIns_data();
    void fontStandIns();
    void layoutFitIsMeasured_data();
    void layoutFitIsMeasured();
    void missingFontsAreToldOnceInTheWindow();
    void noNoticeWhenTheFacesAreThere();
    void damagedFaceSetReachesTheErrorBox();
    void builtInFaceSetLoadsSilently();
    void preloadedGroupBoxPictureIsTheStyles();
};

void TestStartup::initTestCase()
{
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
}

void TestStartup::fontSetUpRunsBesideOnlyWithASecondCore()
{
    cpu_set_t all;
    QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2)
        QSKIP("needs two usable cores");
    {
        // The toolkit asks for the fonts while the set-up still runs: it gets the same ones.
        TFontSetUp setUp;
        QVERIFY(setUp.started());
        const QStringList families = QFontDatabase::families();
        setUp.finish();
        QVERIFY(!setUp.started());
        QVERIFY(families.contains(u"NanumGothicCoding"_s));
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &all)) {
            CPU_SET(core, &one);
            break;
        }
    }
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    const bool started = TFontSetUp().started();
    QCOMPARE(sched_setaffinity(0, sizeof all, &all), 0);
    QVERIFY(!started);
}

void TestStartup::fontStandIns_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("windowFace");
    QTest::addColumn<QString>("aboutFace");
    QTest::addColumn<QStringList>("missing");

    const QString nanum = u"NanumGothicCoding"_s, noto = u"Noto Sans Mono CJK KR"_s,
                  comic = u"Comic Neue"_s, fitting = u"Fitting Mono KR"_s;
    QTest::newRow("both faces") << QStringList{u"DejaVu Sans"_s, comic, nanum, fitting} << nanum
                                << comic << QStringList{};
    // Only other CJK faces: none fits, so the nearest one and a notice naming the package.
    QTest::newRow("no Nanum, Noto installed") << QStringList{u"Noto Sans CJK KR"_s, noto, comic}
                                              << noto << comic << QStringList{u"fonts-nanum"_s};
    QTest::newRow("no Nanum, a fitting face")
        << QStringList{noto, fitting, comic} << fitting << comic << QStringList{u"fonts-nanum"_s};
    QTest::newRow("no Korean face at all") << QStringList{u"DejaVu Sans"_s, comic} << QString()
                                           << comic << QStringList{u"fonts-nanum"_s};
    QTest::newRow("no Comic Neue") << QStringList{nanum, u"DejaVu Sans"_s} << nanum << QString()
                                   << QStringList{u"fonts-comic-neue"_s};
    QTest::newRow("nothing") << QStringList{} << QString() << QString()
                             << QStringList{u"fonts-nanum"_s, u"fonts-comic-neue"_s};
}

void TestStartup::fontStandIns()
{
    QFETCH(QStringList, families);
    QFETCH(QString, windowFace);
    QFETCH(QString, aboutFace);
    QFETCH(QStringList, missing);

    const FontStandIns standIns = ChooseFontStandIns(families, onlyFittingFace);
    QCOMPARE(standIns.windowFace, windowFace);
    QCOMPARE(standIns.aboutFace, aboutFace);
    QCOMPARE(standIns.missingPackages, missing);

    const QString notice = MissingFontsNotice(standIns);
    QCOMPARE(notice.isEmpty(), missing.isEmpty());
    if (!missing.isEmpty())
        QVERIFY2(notice.contains(u"sudo apt install "_s + missing.join(u' ')), qPrintable(notice));
}

void TestStartup::layoutFitIsMeasured_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("fits");
    QTest::newRow("NanumGothicCoding") << u"NanumGothicCoding"_s << true;
    // Hangul a pixel narrow and lines five pixels too tall: the labels would clip.
    QTest::newRow("Noto Sans Mono CJK KR") << u"Noto Sans Mono CJK KR"_s << false;
    QTest::newRow("proportional Korean") << u"NanumGothic"_s << false;
    QTest::newRow("Latin only") << u"Comic Neue"_s << false;
}

void TestStartup::layoutFitIsMeasured()
{
    QFETCH(QString, family);
    QFETCH(bool, fits);
    if (!QFontDatabase::families().contains(family))
        QSKIP("this face is not installed here");
    QCOMPARE(FitsWindowLayout(family), fits);
}

void TestStartup::missingFontsAreToldOnceInTheWindow()
{
    QWidget window;
    window.show();
    const FontStandIns standIns = ChooseFontStandIns({u"Noto Sans Mono CJK KR"_s}, onlyFittingFace);
    NoticeMissingFonts(&window, standIns);

    // The box is modal: look at it from inside its own event loop, then close it as a user would.
    QStringList seen;
    QWidget *parent = nullptr;
    QTimer::singleShot(0, &window, [&] {
        for (QMessageBox *box : openMessageBoxes()) {
            seen << box->text();
            parent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        }
    });
    QTRY_COMPARE(seen.size(), 1);
    QCOMPARE(parent, &window);
    QVERIFY(seen.first().contains(u"fonts-nanum"_s));
    QVERIFY(seen.first().contains(u"fonts-comic-neue"_s));
    // Once: nothing more comes up.
    QTest::qWait(50);
    QVERIFY(openMessageBoxes().isEmpty());
}

void TestStartup::noNoticeWhenTheFacesAreThere()
{
    QWidget window;
    window.show();
    NoticeMissingFonts(
        &window, ChooseFontStandIns({u"NanumGothicCoding"_s, u"Comic Neue"_s}, onlyFittingFace));
    bool boxSeen = false;
    QTimer::singleShot(0, &window, [&] { boxSeen = !openMessageBoxes().isEmpty(); });
    QTest::qWait(50);
    QVERIFY(!boxSeen);
}

void TestStartup::damagedFaceSetReachesTheErrorBox()
{
    // A stream cut short: the reader names what is wrong, and that reason reaches the user.
    const QByteArray damaged(100, '\0');
    QString reason;
    try {
        TFaceImageList list(damaged);
    } catch (const EFaceSetError &e) {
        reason = e.message();
    }
    QVERIFY(!reason.isEmpty());

    QStringList reported;
    const ErrorSink old = SetErrorSink([&](const QString &message) { reported << message; });
    const bool loaded = LoadFaceSet([&] { TFaceImageList list(damaged); });
    SetErrorSink(old);

    QVERIFY(!loaded);
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().endsWith(reason), qPrintable(reported.first()));
    QVERIFY(reported.first().contains(u"얼굴 그림"_s));
}

void TestStartup::builtInFaceSetLoadsSilently()
{
    QStringList reported;
    const ErrorSink old = SetErrorSink([&](const QString &message) { reported << message; });
    QVERIFY(LoadFaceSet());
    SetErrorSink(old);
    QVERIFY(reported.isEmpty());
}

void TestStartup::preloadedGroupBoxPictureIsTheStyles()
{
    // Drawn without the preload, a group box leaves the picture under the key Qt's own load
    // uses: the preload must find that same key, or the style never sees what it put there.
    QPixmapCache::clear();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    QVERIFY(fusion);
    QGroupBox box(u"능력정보"_s);
    box.setStyle(fusion.get());
    box.resize(120, 60);
    QImage canvas(box.size(), QImage::Format_ARGB32);
    box.render(&canvas);
    const QString key = FilePixmapCacheKey(QString::fromUtf16(GroupBoxPicture));
    QPixmap loadedByQt;
    QVERIFY(QPixmapCache::find(key, &loadedByQt));

    // And what the preload puts there is the same picture, pixel for pixel.
    QPixmapCache::clear();
    PreloadGroupBoxPicture();
    QPixmap preloaded;
    QVERIFY(QPixmapCache::find(key, &preloaded));
    QCOMPARE(preloaded.toImage(), loadedByQt.toImage());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
