// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The errors that the windows report in the application's error box. They carry their message
// as Unicode text, since most of what they quote is Korean table text.
class EZrsError : public std::exception
{
public:
    explicit EZrsError(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that had to be a number was not one.
class EConvertError : public EZrsError
{
public:
    using EZrsError::EZrsError;
};

// An index outside a list, such as a status bar panel that does not exist.
class EListError : public EZrsError
{
public:
    using EZrsError::EZrsError;
};
