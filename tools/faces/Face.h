// SPDX-License-Identifier: MIT
#pragma once

#include "LooksTable.h"

#include <QImage>

inline constexpr int FaceWidth = 46, FaceHeight = 44;

// The face of one koma of `series` from its rows of the looks table: one head, or two smaller
// heads side by side. ARGB32, every pixel fully opaque or fully transparent (and then black).
QImage DrawKomaFace(int series, const QList<Looks::TLook> &heads);
