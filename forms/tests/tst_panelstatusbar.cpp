// SPDX-License-Identifier: MIT
#include "Errors.h"
#include "PanelStatusBar.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPanelStatusBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textGoesToItsPanelOnly();
};

void TestPanelStatusBar::textGoesToItsPanelOnly()
{
    TPanelStatusBar bar(nullptr, 2);
    SetStatusText(bar, 0, u"첫째"_s);
    SetStatusText(bar, 1, u"둘째"_s);
    SetStatusText(bar, 0, u"다시"_s);
    QCOMPARE(bar.panelText(0), u"다시"_s);
    QCOMPARE(bar.panelText(1), u"둘째"_s);
    QVERIFY_THROWS_EXCEPTION(EListError, SetStatusText(bar, 2, u"없음"_s));
}

QTEST_MAIN(TestPanelStatusBar)
#include "tst_panelstatusbar.moc"
