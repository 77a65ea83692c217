// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner that puts a window's frame (its client area of clientSize plus the frame
// margins) at the centre of `area`, kept inside `bounds` at the left and the top so that the
// caption bar can always be reached.
QPoint CentredFrameTopLeft(const QRect &area, const QSize &clientSize, const QMargins &frame,
                           const QRect &bounds);

// What AskForFrame did: asked the window manager for the window's frame, found no manager that
// takes the request, or had nothing to ask (not on X11, or the frame is known already).
enum class TFrameRequest { NotAsked, Asked, NoManager };

// Readies one of the program's fixed-size windows for the desktop; call it from the window's
// showEvent, before the window comes up. It
// - centres the window's frame on the frame of `over`, or on the screen when `over` is null
//   (under an X11 window manager the frame is asked for before the window is mapped, so the
//   window comes up where it belongs and never jumps);
// - names the window's X11 class after the desktop entry (QGuiApplication::desktopFileName()),
//   instance and class alike;
// - on Wayland, where Qt draws the caption bar itself with maximise and minimise buttons that a
//   fixed-size window can't honour, takes either request straight back, so the window keeps its
//   size and stays on screen.
// `asked` is what AskForFrame did for this show, so that the request is not made twice.
void PrepareWindow(QWidget *window, const QWidget *over,
                   TFrameRequest asked = TFrameRequest::NotAsked);

// Under an X11 window manager, asks it at once for the frame PrepareWindow will place the
// window by, so that the answer has come by the time PrepareWindow reads it: call it first in
// the show event of a window that does more work before PrepareWindow.
TFrameRequest AskForFrame(QWidget *window);
