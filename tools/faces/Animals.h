// SPDX-License-Identifier: MIT
#pragma once

// Animals and things, in the head frame of Parts.h: each its own head (and body), with the eyes
// and marks of the table drawn where a face of that shape has them.

#include "LooksTable.h"

#include <QPainter>

void DrawAnimalBody(QPainter &g, const Looks::TLook &look);
void DrawAnimalHead(QPainter &g, const Looks::TLook &look);
void DrawThing(QPainter &g, const Looks::TLook &look);
