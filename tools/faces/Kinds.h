// SPDX-License-Identifier: MIT
#pragma once

// One character in the head frame of Parts.h, drawn as what it is: a person's bust, a robot, an
// animal, a mask, a ghost, a thing. The body comes first (clipped to the backdrop by the caller,
// so a pair's two bodies share the backdrop's rim), the head after.

#include "LooksTable.h"

#include <QPainter>

void DrawBody(QPainter &g, const Looks::TLook &look, const QColor &cloth);
void DrawHead(QPainter &g, const Looks::TLook &look);
