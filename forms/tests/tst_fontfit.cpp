// SPDX-License-Identifier: MIT
// The three windows drawn in each of the Korean faces a desktop may have in place of the one the
// layouts were measured in: no label's text wider or taller than its box, no two labels on top
// of one another.
#include "Convert.h"
#include "ErrorReporter.h"
#include "Fonts.h"
#include "Tables.h"
#include "UCopyright.h"
#include "UTalkComa.h"
#include "UZRSComaInfo.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Every label of `window` that shows text: its text fits its box, and it overlaps no other such
// label with the same parent. Returns what does not, one line each.
QStringList Misfits(QWidget *window)
{
    QStringList misfits;
    QList<QLabel *> shown;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        shown << label;
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->text().split(u'\n');
        int width = 0;
        for (const QString &line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        const int height = int(lines.size()) * metrics.height();
        if (width > label->width() || height > label->height())
            misfits << u"%1 \"%2\": %3 x %4 in a box of %5 x %6"_s
                           .arg(label->objectName(), label->text())
                           .arg(width)
                           .arg(height)
                           .arg(label->width())
                           .arg(label->height());
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->parentWidget() == shown[j]->parentWidget() &&
                shown[i]->geometry().intersects(shown[j]->geometry()))
                misfits << u"%1 and %2 overlap"_s.arg(shown[i]->objectName(),
                                                      shown[j]->objectName());
    return misfits;
}

} // namespace

class TestFontFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowsFitTheFace_data();
    void windowsFitTheFace();
};

void TestFontFit::initTestCase()
{
    QCoreApplication::setApplicationName(u"ZRS 코마정보"_s);
    SetErrorSink([](const QString &message) { QFAIL(qPrintable(message)); });
}

void TestFontFit::windowsFitTheFace_data()
{
    QTest::addColumn<QString>("face");
    for (const char *face : {"NanumGothicCoding", "Noto Sans CJK KR", "Noto Sans Mono CJK KR",
                             "UnDotum", "Baekmuk Gulim"})
        QTest::newRow(face) << QString::fromLatin1(face);
}

void TestFontFit::windowsFitTheFace()
{
    QFETCH(QString, face);
    QStringList families = QFontDatabase::families();
    if (!families.contains(face))
        QSKIP("face not installed (scripts/test.sh installs it)");
    // The machine as it would be with this one Korean face: the stand-in start-up takes, or,
    // where it leaves the choice to the font matcher, the one face that has Hangul.
    families.erase(std::remove_if(families.begin(), families.end(),
                                  [&](const QString &f) { return f != face && DrawsHangul(f); }),
                   families.end());
    FontStandIns standIns = ChooseFontStandIns(families, FitsWindowLayout);
    if (standIns.windowFace.isEmpty())
        standIns.windowFace = face;
    QFont::removeSubstitutions(u"굴림체"_s);
    InstallFontSubstitutes(standIns);

    TFZRSComaInfo window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QFontInfo(window.l_Name->font()).family(), standIns.windowFace);
    QStringList misfits = Misfits(&window);

    // 손오공 (koma 170): a talk dialog whose three slots all speak at size 6.
    window.lb_List->setCurrentRow(170);
    TFTalkComa talk(window.ImgL_Face, &window);
    talk.SetBattleKoma(170, StrictToInt(KomaTable[170][TalkNo]));
    talk.rb_BC6->click();
    talk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&talk));
    misfits << Misfits(&talk);

    QTimer::singleShot(0, &window, [&] {
        if (auto *box = qobject_cast<TFCopyright *>(QApplication::activeModalWidget())) {
            misfits << Misfits(box);
            box->close();
        }
    });
    RunAboutBox(&window);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
}

QTEST_MAIN(TestFontFit)
#include "tst_fontfit.moc"
