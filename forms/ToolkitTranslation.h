// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

// The toolkit's own texts (the edit boxes' context menu, the message boxes' buttons) come from
// its translation catalogue, which the program has to load: without it they stay English in a
// program whose every other word is Korean.

// Installs the toolkit's catalogue for `locale` from `folder` (by default the toolkit's own
// translations folder), or the Korean one when the locale has none. Returns the locale whose
// catalogue was installed, or QLocale::c() when neither is there (the texts stay English). The
// file is opened when the toolkit first asks for one of its texts.
QLocale InstallToolkitTranslation(const QLocale &locale = QLocale::system(),
                                  const QString &folder = {});
