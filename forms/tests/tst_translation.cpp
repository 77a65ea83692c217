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

    // A locale without a catalogue (C, as under a bare login or a service) gets Korean.
    QTest::newRow("C falls back to Korean")
        << QLocale::c() << false << QLocale::Korean << u"실행 취소(&U)"_s << u"확인"_s;
    QTest::newRow("Korean") << QLocale(u"ko_KR"_s) << false << QLocale::Korean << u"실행 취소(&U)"_s
                            << u"확인"_s;
    QTest::newRow("English keeps its catalogue")
        << QLocale(u"en_US"_s) << false << QLocale::English << u"&Undo"_s << u"OK"_s;
    // No catalogue installed at all: the toolkit's built-in English, and nothing breaks.
    QTest::newRow("none installed") << QLocale::c() << true << QLocale::C << u"&Undo"_s << u"OK"_s;
}

void TestTranslation::toolkitTextsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, emptyFolder);
    QFETCH(QLocale::Language, installed);
    QFETCH(QString, undo);
    QFETCH(QString, ok);

    QTemporaryDir empty;
    QCOMPARE(InstallToolkitTranslation(locale, emptyFolder ? empty.path() : QString()).language(),
             installed);

    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QCOMPARE(menu->actions().constFirst()->text().section(u'\t', 0, 0), undo);
    QMessageBox box(QMessageBox::Warning, u"t"_s, u"t"_s, QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), ok);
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
