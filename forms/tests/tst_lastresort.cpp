// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"
#include "Errors.h"
#include "Fonts.h"
#include "UZRSComaInfo.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#define ZRS_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZRS_LEAK_CHECKER 1
#endif
#endif
#ifdef ZRS_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

using namespace Qt::StringLiterals;

namespace {

using Thrower = std::function<void()>;

// Throws from inside the event dispatch of the control it watches, as a handler would that let
// its error escape: the only thing between it and the event loop is the application object.
class TThrowingFilter : public QObject
{
public:
    TThrowingFilter(QEvent::Type type, Thrower thrower)
        : m_type(type), m_thrower(std::move(thrower))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_thrower();
        return false;
    }

private:
    QEvent::Type m_type;
    Thrower m_thrower;
};

// Runs a dispatch in which a handler's exception will cross the toolkit's own frames. Those are
// built without exception clean-ups, so what they held (the event's points, a string, a few
// hundred bytes) is never freed: the known price of the last resort, paid only when a handler
// failed. The leak checker is told to look away for exactly that dispatch.
template <class Dispatch> void DispatchThatThrows(Dispatch &&dispatch)
{
#ifdef ZRS_LEAK_CHECKER
    __lsan_disable();
#endif
    dispatch();
#ifdef ZRS_LEAK_CHECKER
    __lsan_enable();
#endif
}

} // namespace

#ifdef ZRS_LEAK_CHECKER
// The same skipped clean-ups leave a guard pointer's count of a widget raised, so its count block,
// made long before, outlives the widget.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}
#endif

Q_DECLARE_METATYPE(Thrower)

// The application object's backstop, on the real application class and the real main window:
// what an event handler fails to catch is reported with its message, and the window goes on.
class TestLastResort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void escapedErrorIsReportedWindowGoesOn_data();
    void escapedErrorIsReportedWindowGoesOn();
    void escapedErrorReachesTheErrorBox();

private:
    void checkWindowStillWorks();

    std::unique_ptr<TFZRSComaInfo> m_window;
    QStringList m_errors;
};

void TestLastResort::initTestCase()
{
    QVERIFY(qobject_cast<TZrsApplication *>(QCoreApplication::instance()));
    InstallFontSubstitutes();
}

void TestLastResort::init()
{
    m_errors.clear();
    SetErrorSink([this](const QString &message) { m_errors.append(message); });
    m_window = std::make_unique<TFZRSComaInfo>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestLastResort::cleanup()
{
    m_window.reset();
    SetErrorSink({});
}

void TestLastResort::checkWindowStillWorks()
{
    QVERIFY(m_window->isVisible());
    TFZRSComaInfo &w = *m_window;
    QTest::mouseClick(w.e_Name, Qt::LeftButton);
    w.e_Name->selectAll();
    QTest::keyClick(w.e_Name, Qt::Key_Delete);
    QInputMethodEvent commit;
    commit.setCommitString(u"쿄코"_s);
    QCoreApplication::sendEvent(w.e_Name, &commit);
    QTest::keyClick(w.e_Name, Qt::Key_Return);
    QCOMPARE(w.lb_List->count(), 3);
    QCOMPARE(w.l_Name->text(), u"쿄코"_s);
    QTest::mouseClick(w.lb_List->viewport(), Qt::LeftButton, {},
                      w.lb_List->visualItemRect(w.lb_List->item(2)).center());
    QCOMPARE(*w.lb_IdxList.item(w.lb_List->currentRow()), u"217"_s);
}

void TestLastResort::escapedErrorIsReportedWindowGoesOn_data()
{
    QTest::addColumn<Thrower>("thrower");
    QTest::addColumn<QString>("message");
    QTest::newRow("the program's own error")
        << Thrower([] { throw EConvertError(u"'열' is not a valid integer value"_s); })
        << u"'열' is not a valid integer value"_s;
    QTest::newRow("a standard exception, UTF-8 text")
        << Thrower([] { throw std::runtime_error("표를 읽지 못했습니다"); })
        << u"표를 읽지 못했습니다"_s;
    QTest::newRow("anything else") << Thrower([] { throw 42; }) << u"알 수 없는 오류가 났습니다"_s;
}

void TestLastResort::escapedErrorIsReportedWindowGoesOn()
{
    QFETCH(Thrower, thrower);
    QFETCH(QString, message);

    // From a key handler of the name box, and from a slot run by a button's click.
    TThrowingFilter filter(QEvent::KeyPress, thrower);
    m_window->e_Name->installEventFilter(&filter);
    DispatchThatThrows([this] { QTest::keyClick(m_window->e_Name, Qt::Key_F2); });
    m_window->e_Name->removeEventFilter(&filter);
    QCOMPARE(m_errors, QStringList{message});
    checkWindowStillWorks();

    m_errors.clear();
    const QMetaObject::Connection connection =
        connect(m_window->b_Search, &QPushButton::pressed, m_window.get(), thrower);
    DispatchThatThrows([this] { QTest::mouseClick(m_window->b_Search, Qt::LeftButton); });
    disconnect(connection);
    QCOMPARE(m_errors, QStringList{message});
    QVERIFY(!m_window->b_Search->isDown());
    checkWindowStillWorks();
}

void TestLastResort::escapedErrorReachesTheErrorBox()
{
    // Without a sink the report is the application's error box, over the window, with the
    // message; once it is closed the window takes input again.
    SetErrorSink({});
    QString boxText;
    QTimer::singleShot(0, this, [&boxText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxText = box->text();
        box->accept();
    });
    TThrowingFilter filter(QEvent::KeyPress,
                           [] { throw EZrsError(u"대사 칸이 잘못되었습니다"_s); });
    m_window->e_Name->installEventFilter(&filter);
    DispatchThatThrows([this] { QTest::keyClick(m_window->e_Name, Qt::Key_F2); });
    m_window->e_Name->removeEventFilter(&filter);
    QCOMPARE(boxText, u"대사 칸이 잘못되었습니다"_s);
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    checkWindowStillWorks();
}

int main(int argc, char *argv[])
{
    TZrsApplication application(argc, argv);
    TestLastResort test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lastresort.moc"
