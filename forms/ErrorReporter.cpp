// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"

#include "Errors.h"

#include <QMessageBox>

#include <exception>

namespace {

ErrorSink &currentSink()
{
    static ErrorSink sink;
    return sink;
}

} // namespace

void ReportError(const QString &message)
{
    if (const ErrorSink &sink = currentSink()) {
        sink(message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

ErrorSink SetErrorSink(ErrorSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

void ReportCurrentException()
{
    try {
        throw;
    } catch (const EZrsError &e) {
        ReportError(e.message());
    } catch (const std::exception &e) {
        ReportError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("알 수 없는 오류가 났습니다"));
    }
}

TZrsApplication::TZrsApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TZrsApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}
