// SPDX-License-Identifier: MIT
#include "Errors.h"

EZrsError::EZrsError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}
