// SPDX-License-Identifier: MIT
#include "Convert.h"

#include "Errors.h"

#include <QString>

int StrictToInt(QStringView text)
{
    if (const std::optional<int> value = ReadInteger(text))
        return *value;
    throw EConvertError(u'\'' + text.toString() + u"' is not a valid integer value");
}
