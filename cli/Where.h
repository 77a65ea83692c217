// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The companion's questions about places: `where` lists the world with the koma obtained at each
// place, and `search --place`/`--stage` finds koma by where they are obtained.

// The output of `where` (the arguments from the command word on).
QString WhereCommand(const QStringList &args);

// Whether the search options (without --format) ask for a search by place: --place, --stage or
// both, and nothing else.
bool IsPlaceSearch(const QMap<QString, QString> &options);

// The koma found by --place and --stage, in koma order.
QList<int> PlaceSearchHits(const QMap<QString, QString> &options);
