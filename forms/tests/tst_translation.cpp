// SPDX-License-Identifier: MIT
#include "ToolkitTranslation.h"
#include "UCopyright.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

// What the user reads of the toolkit itself: the name box's right-click menu and a message
// box's button.
class TestTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toolkitTextsFollowTheLocale_data();
    void toolkitTextsFollowTheLocale();
    void quotedTextsStayAsQuoted();
    void cleanup();
};

void TestTranslation::toolkitTextsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("emptyFolder");
    QTest::addColumn<QLocale::Language>("installed");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // A locale without a catalogue (C, as under a bare login or a service) gets Korean.
    QTest::newRow("C falls back to Korean")
        << QLocale::c() << false << QLocale::Korean << u"실행 취소(&U)"_s << u"확인"_s
        << Qt::LeftToRight;
    QTest::newRow("Korean") << QLocale(u"ko_KR"_s) << false << QLocale::Korean << u"실행 취소(&U)"_s
                            << u"확인"_s << Qt::LeftToRight;
    QTest::newRow("English keeps its catalogue") << QLocale(u"en_US"_s) << false << QLocale::English
                                                 << u"&Undo"_s << u"OK"_s << Qt::LeftToRight;
    // Written right to left, as its catalogue says.
    QTest::newRow("Arabic keeps its catalogue")
        << QLocale(u"ar_EG"_s) << false << QLocale::Arabic << u"&تراجع"_s
        << u"\u062D\u0633\u0646\u064B\u0627"_s << Qt::RightToLeft;
    // No catalogue installed at all: the toolkit's built-in English, and nothing breaks.
    QTest::newRow("none installed") << QLocale::c() << true << QLocale::C << u"&Undo"_s << u"OK"_s
                                    << Qt::LeftToRight;
}

void TestTranslation::toolkitTextsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, emptyFolder);
    QFETCH(QLocale::Language, installed);
    QFETCH(QString, undo);
    QFETCH(QString, ok);
    QFETCH(Qt::LayoutDirection, direction);

    QTemporaryDir empty;
    QCOMPARE(InstallToolkitTranslation(locale, emptyFolder ? empty.path() : QString()).language(),
             installed);

    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QCOMPARE(menu->actions().constFirst()->text().section(u'\t', 0, 0), undo);
    QMessageBox box(QMessageBox::Warning, u"t"_s, u"t"_s, QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), ok);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
}

// The about box's caption and button are quoted in English and are not the toolkit's to change.
void TestTranslation::quotedTextsStayAsQuoted()
{
    QCOMPARE(InstallToolkitTranslation(QLocale::c()).language(), QLocale::Korean);
    TFCopyright box;
    box.SetInfo(u"1.0"_s, u"a^b^c^d"_s);
    QVERIFY2(box.windowTitle().startsWith(u"About... "_s), qPrintable(box.windowTitle()));
    QCOMPARE(box.b_Close->text(), u"&Close"_s);
}

void TestTranslation::cleanup()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
