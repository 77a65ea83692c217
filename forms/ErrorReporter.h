// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

// The application's one place where errors raised in event handlers end up: by default the
// error message box, with the window staying open. Tests install a recorder instead.
using ErrorSink = std::function<void(const QString &message)>;

void ReportError(const QString &message);
// Replaces the error box with `sink`; an empty sink brings the box back. Returns the old sink.
ErrorSink SetErrorSink(ErrorSink sink);

// Reports the exception being handled (call only inside a catch block).
void ReportCurrentException();

// Runs `handler`, reporting any exception it raises instead of letting it unwind through the
// toolkit's frames. Every event handler that can fail runs through here.
template <class Handler> void RunGuarded(Handler &&handler)
{
    try {
        handler();
    } catch (...) {
        ReportCurrentException();
    }
}

// The application object: a backstop that reports what a handler failed to catch, so that no
// exception ever leaves an event dispatch.
class TZrsApplication : public QApplication
{
    Q_OBJECT

public:
    TZrsApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
