// SPDX-License-Identifier: MIT
#include "Fonts.h"
#include "ProgramIcon.h"
#include "StoredPictures.h"
#include "UCopyright.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestCopyright : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void programIconIsThe16ColourPicture();
    void aboutButtonShowsVersionAndCredits();
    void creditsFillTheFourLines_data();
    void creditsFillTheFourLines();
    void boxWithoutInfoShowsCaptionTitleAndLogo();
    void infoGivenWhileShownWaitsForTheNextShow();
    void keys_data();
    void keys();
    void versionKeepsItsRightEdge_data();
    void versionKeepsItsRightEdge();

private:
    static QStringList descTexts(const TFCopyright &box)
    {
        return {box.l_Desc1->text(), box.l_Desc2->text(), box.l_Desc3->text(), box.l_Desc4->text()};
    }
};

void TestCopyright::initTestCase()
{
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    InstallFontSubstitutes();
    QApplication::setWindowIcon(ProgramIcon());
}

void TestCopyright::programIconIsThe16ColourPicture()
{
    const QIcon icon = ProgramIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(256, 256)));

    // The 32-pixel drawing itself, not a scaled-down larger one: 16 colours at most, with
    // transparent corners.
    const QImage image = QImage(u":/icons/hicolor/32x32/apps/org.starlitpanel.ZrsKomaInfo.png"_s)
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32), image);

    // The window icon is that picture decoded at build time: byte for byte what the decoder
    // makes of the PNG, in the decoder's own format and colour table.
    const QImage decoded(u":/icons/hicolor/32x32/apps/org.starlitpanel.ZrsKomaInfo.png"_s);
    const QImage stored = WindowIconPicture.toImage();
    QCOMPARE(stored.format(), decoded.format());
    QCOMPARE(stored.colorTable(), decoded.colorTable());
    QCOMPARE(stored, decoded);
    QCOMPARE(WindowIcon().pixmap(QSize(32, 32)).toImage(), QPixmap::fromImage(decoded).toImage());
}

void TestCopyright::aboutButtonShowsVersionAndCredits()
{
    QWidget opener;
    opener.setGeometry(100, 80, 482, 340);
    opener.show();
    opener.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&opener));

    // What the user sees while the modal box is up, read from inside its modal loop.
    struct Seen
    {
        bool found = false, modal = false, closeFocused = false;
        QString caption, title, version, copyright1, copyright2;
        QStringList desc;
        QPoint centre;
    } seen;
    QPointer<TFCopyright> shown;
    int destroyed = 0;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<TFCopyright *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box;
        // A transient window counts as active while its opener is, so wait for the box itself.
        const bool active = QTest::qWaitFor([box] { return box->isActiveWindow(); });
        connect(box, &QObject::destroyed, this, [&] { ++destroyed; });
        seen = {true,
                box->isModal(),
                active && box->b_Close->hasFocus(),
                box->windowTitle(),
                box->l_Title->text(),
                box->l_Ver->text(),
                box->l_Copyright1->text(),
                box->l_Copyright2->text(),
                descTexts(*box),
                box->geometry().center()};
        QTest::mouseClick(box->b_Close, Qt::LeftButton);
    });
    RunAboutBox(&opener);

    QVERIFY(seen.found);
    QVERIFY(seen.modal);
    QVERIFY(seen.closeFocused);
    QCOMPARE(seen.caption, u"About... ZRS 코마정보"_s);
    QCOMPARE(seen.title, u"ZRS 코마정보"_s);
    QCOMPARE(seen.version, u"Ver. 1.0[build 2007.07.22]"_s);
    QVERIFY(seen.copyright1.startsWith(u"Copyright (C) 2007 "_s));
    QVERIFY(!seen.copyright2.isEmpty());
    QVERIFY((seen.centre - opener.geometry().center()).manhattanLength() <= 2);

    // Each line: its fixed start, then nickname(community); the fourth names two of them.
    const QString credit = u"[^(),^ ]+\\([^(),^]+\\)"_s;
    const QStringList starts = {u"▷ 헬프코마 : "_s, u"▷ 이미지   : "_s, u"▷ 대화     : "_s,
                                u"▷ 코마획득 : "_s};
    QCOMPARE(seen.desc.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QString pattern = QRegularExpression::escape(starts[i]) % credit %
                                (i == 3 ? u", "_s % credit : QString());
        QVERIFY2(QRegularExpression(u'^' % pattern % u'$').match(seen.desc[i]).hasMatch(),
                 qPrintable(seen.desc[i]));
    }

    // Gone once the modal display returned, and only once.
    QVERIFY(shown.isNull());
    QCOMPARE(destroyed, 1);
}

void TestCopyright::creditsFillTheFourLines_data()
{
    QTest::addColumn<QString>("credits");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("three separators")
        << u"가^나^다^라"_s << QStringList{u"가"_s, u"나"_s, u"다"_s, u"라"_s};
    QTest::newRow("no separator") << u"혼자 : 한 줄"_s
                                  << QStringList{u"혼자 : 한 줄"_s, {}, {}, {}};
    QTest::newRow("empty") << QString() << QStringList{{}, {}, {}, {}};
    QTest::newRow("empty pieces keep their line") << u"^둘^^"_s << QStringList{{}, u"둘"_s, {}, {}};
    QTest::newRow("pieces after the fourth are dropped")
        << u"1^2^3^4^5^6"_s << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
}

void TestCopyright::creditsFillTheFourLines()
{
    QFETCH(QString, credits);
    QFETCH(QStringList, lines);
    TFCopyright box;
    box.SetInfo(u"1.0"_s, credits);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(descTexts(box), lines);
    QCOMPARE(box.l_Ver->text(), u"Ver. 1.0"_s);
}

void TestCopyright::boxWithoutInfoShowsCaptionTitleAndLogo()
{
    TFCopyright box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowTitle(), u"About... ZRS 코마정보"_s);
    QCOMPARE(box.l_Title->text(), u"ZRS 코마정보"_s);
    QCOMPARE(box.l_Ver->text(), QString());
    QCOMPARE(descTexts(box), (QStringList{{}, {}, {}, {}}));

    // The logo is the application's icon at its own size; where the icon is transparent, the
    // box's background shows through.
    QCOMPARE(std::as_const(*box.i_Logo).picture().size(), QSize(32, 32));
    QCOMPARE(std::as_const(*box.i_Logo).picture().convertToFormat(QImage::Format_ARGB32),
             QApplication::windowIcon()
                 .pixmap(QSize(32, 32))
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32));
    const QImage screen = box.grab().toImage();
    QCOMPARE(QColor(screen.pixel(box.i_Logo->pos())), box.palette().color(QPalette::Window));
    QVERIFY(QColor(screen.pixel(box.i_Logo->pos() + QPoint(16, 16))) !=
            box.palette().color(QPalette::Window));
}

void TestCopyright::infoGivenWhileShownWaitsForTheNextShow()
{
    TFCopyright box;
    box.SetInfo(u"1.0"_s, u"첫째^둘째"_s);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    box.SetInfo(u"2.0"_s, u"새 줄"_s);
    QCOMPARE(box.l_Ver->text(), u"Ver. 1.0"_s);
    QCOMPARE(descTexts(box), (QStringList{u"첫째"_s, u"둘째"_s, {}, {}}));

    box.hide();
    box.show();
    QCOMPARE(box.l_Ver->text(), u"Ver. 2.0"_s);
    QCOMPARE(descTexts(box), (QStringList{u"새 줄"_s, {}, {}, {}}));
}

void TestCopyright::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier) << true;
}

void TestCopyright::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    TFCopyright box;
    box.SetInfo(u"1.0"_s, u"한 줄"_s);
    QSignalSpy pressed(box.b_Close, &QPushButton::clicked);
    QSignalSpy finished(&box, &QDialog::finished);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QVERIFY(box.b_Close->hasFocus());

    // Through the window, as the keyboard does: the key goes to the focused button first.
    QTest::keyClick(box.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (closes) {
        // Alt+C presses the button after its short press animation.
        QTRY_COMPARE(pressed.count(), 1);
        QVERIFY(!box.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    } else {
        QTest::qWait(50);
        QVERIFY(box.isVisible());
        QCOMPARE(finished.count(), 0);
    }
    QTest::qWait(150);
    QCOMPARE(pressed.count(), closes ? 1 : 0);
}

void TestCopyright::versionKeepsItsRightEdge_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("short") << u"1"_s;
    QTest::newRow("the program's") << u"1.0[build 2007.07.22]"_s;
    QTest::newRow("long") << u"1.0[build 2007.07.22] special edition for testers"_s;
}

void TestCopyright::versionKeepsItsRightEdge()
{
    QFETCH(QString, version);
    TFCopyright box;
    box.SetInfo(version, QString());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QLabel *ver = box.l_Ver;
    QCOMPARE(ver->geometry().x() + ver->geometry().width(), 352);
    QCOMPARE(ver->y(), 0);
    QVERIFY(ver->width() >= ver->fontMetrics().horizontalAdvance(ver->text()));
}

QTEST_MAIN(TestCopyright)
#include "tst_copyright.moc"
