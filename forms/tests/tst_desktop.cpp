// SPDX-License-Identifier: MIT
// The three windows on a real desktop: run by scripts/desktop-tests.sh under a Wayland
// compositor (weston) and under an X11 window manager (openbox on Xvfb), never offscreen.
#include "ErrorReporter.h"
#include "Fonts.h"
#include "UCopyright.h"
#include "UTalkComa.h"
#include "UZRSComaInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// A koma with talk lines in several sizes, so that the talk dialog has a choice to keep.
constexpr int TalkingKoma = 170;

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void captionButtonsKeepEachWindow_data();
    void captionButtonsKeepEachWindow();
    void framesCentred();

private:
    // Runs `check` on the dialog that `open` brings up, while its modal display runs, then
    // closes it through its own button.
    void withDialog(const std::function<void()> &open, const std::function<void(QDialog *)> &check);
    bool onWayland() const { return QGuiApplication::platformName().startsWith(u"wayland"_s); }

    std::unique_ptr<TFZRSComaInfo> m_window;
    QStringList m_errors;
};

void TestDesktop::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == u"xcb"_s || onWayland(),
             qPrintable(QGuiApplication::platformName()));
    QGuiApplication::setDesktopFileName(u"org.starlitpanel.ZrsKomaInfo"_s);
    InstallFontSubstitutes();
    SetErrorSink([this](const QString &message) { m_errors.append(message); });
}

void TestDesktop::init()
{
    m_errors.clear();
    m_window = std::make_unique<TFZRSComaInfo>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Every koma is listed and the row is the koma number; this one opens the talk button.
    m_window->lb_List->setCurrentRow(TalkingKoma);
    QVERIFY(m_window->b_TalkComa->isVisible());
}

void TestDesktop::cleanup()
{
    m_window.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

void TestDesktop::withDialog(const std::function<void()> &open,
                             const std::function<void(QDialog *)> &check)
{
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        check(dialog);
        checked = true;
        dialog->findChild<QPushButton *>(u"b_Close"_s)->click();
    });
    open();
    QVERIFY(checked);
}

void TestDesktop::captionButtonsKeepEachWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::WindowState>("asked");
    for (const QString &window : {u"FZRSComaInfo"_s, u"FTalkComa"_s, u"FCopyright"_s}) {
        QTest::addRow("%s maximise", qPrintable(window)) << window << Qt::WindowMaximized;
        QTest::addRow("%s minimise", qPrintable(window)) << window << Qt::WindowMinimized;
    }
}

void TestDesktop::captionButtonsKeepEachWindow()
{
    QFETCH(QString, window);
    QFETCH(Qt::WindowState, asked);

    auto ask = [&](QWidget *target) {
        const QSize size = target->size();
        QWindow *handle = target->windowHandle();
        QVERIFY(handle);
        // What Qt's own caption bar does for its maximise and minimise buttons; the compositor
        // or window manager then answers as it sees fit.
        if (asked == Qt::WindowMaximized)
            handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
        else
            handle->setWindowState(Qt::WindowMinimized);
        QTest::qWait(300);
        target->update(); // a frame drawn in whatever state the window is now in
        QTest::qWait(300);
        QCOMPARE(target->size(), size);
        QCOMPARE(target->minimumSize(), size);
        if (onWayland() || asked == Qt::WindowMaximized) {
            // Still on screen and drawn: Wayland has no way to bring back a minimised window.
            QVERIFY(target->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(target));
            if (onWayland())
                QVERIFY(!(handle->windowStates() & (Qt::WindowMaximized | Qt::WindowMinimized)));
        }
    };

    if (window == u"FZRSComaInfo"_s) {
        ask(m_window.get());
        // Still the same window with the same koma, and it still answers.
        QCOMPARE(m_window->lb_List->currentRow(), TalkingKoma);
        m_window->rb_Ability->click();
        QCOMPARE(m_window->nb_Search->currentIndex(), 2);
    } else if (window == u"FTalkComa"_s) {
        withDialog([&] { m_window->b_TalkComa->click(); },
                   [&](QDialog *dialog) {
                       // A size the user chose stays chosen: the dialog is not shown anew.
                       QRadioButton *chosen = nullptr;
                       for (auto *button : dialog->findChildren<QRadioButton *>()) {
                           if (button->isEnabled() && !button->isChecked())
                               chosen = button;
                       }
                       QVERIFY(chosen);
                       chosen->click();
                       QVERIFY(chosen->isChecked());
                       ask(dialog);
                       QVERIFY(chosen->isChecked());
                       QCOMPARE(QApplication::activeModalWidget(), dialog);
                   });
    } else {
        withDialog([&] { m_window->b_About->click(); },
                   [&](QDialog *dialog) {
                       ask(dialog);
                       QCOMPARE(QApplication::activeModalWidget(), dialog);
                   });
    }
}

void TestDesktop::framesCentred()
{
    if (onWayland())
        QSKIP("On Wayland the compositor places the windows (the dialogs name their parent).");
    auto near = [](QPoint a, QPoint b) {
        return qAbs(a.x() - b.x()) <= 2 && qAbs(a.y() - b.y()) <= 2;
    };
    const QRect screen = m_window->screen()->availableGeometry();
    const QRect mainFrame = m_window->frameGeometry();
    // A window manager draws a caption bar, so the frame is taller than the client area.
    QVERIFY(mainFrame.height() > m_window->height());
    // Twice the centres, to compare half pixels exactly.
    const QPoint screenCentre2 = screen.topLeft() * 2 + QPoint(screen.width(), screen.height());
    const QPoint mainCentre2 =
        mainFrame.topLeft() * 2 + QPoint(mainFrame.width(), mainFrame.height());
    QVERIFY2(near(mainCentre2 / 2, screenCentre2 / 2),
             qPrintable(u"main frame %1,%2 %3x%4"_s.arg(mainFrame.x())
                            .arg(mainFrame.y())
                            .arg(mainFrame.width())
                            .arg(mainFrame.height())));
    for (auto *button : {m_window->b_TalkComa, m_window->b_About}) {
        withDialog(
            [&] { button->click(); },
            [&](QDialog *dialog) {
                const QRect frame = dialog->frameGeometry();
                QVERIFY(frame.height() > dialog->height());
                const QPoint centre2 = frame.topLeft() * 2 + QPoint(frame.width(), frame.height());
                QVERIFY2(near(centre2 / 2, mainCentre2 / 2),
                         qPrintable(u"%1 frame %2,%3 %4x%5"_s
                                        .arg(QString::fromLatin1(dialog->metaObject()->className()))
                                        .arg(frame.x())
                                        .arg(frame.y())
                                        .arg(frame.width())
                                        .arg(frame.height())));
            });
    }
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
