// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The forms' texts as they stand in the .ui files. They are written in Korean, the only language
// the program speaks, so uic hands them over through this (forms/CMakeLists.txt) rather than
// offering each one to the toolkit's translation catalogue, which holds Qt's own texts and none of
// ours: 29 look-ups at every start that could only come back empty.
inline QString UiText(const char *text, const char * /*disambiguation*/)
{
    return QString::fromUtf8(text);
}
