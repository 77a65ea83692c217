// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Reads the system's font configuration (fontconfig's set-up: its configuration files and font
// caches, several milliseconds of parsing) on a second thread while the caller does other work,
// such as connecting to the display. Made before the application object and ended before the
// first font is looked up, by finish() or by going out of scope; the toolkit then finds the
// configuration ready. With fewer than two usable cores, or without fontconfig, it does nothing
// and the toolkit reads the configuration itself when it first needs it, as it always would.
class TFontSetUp
{
public:
    TFontSetUp();
    ~TFontSetUp();
    TFontSetUp(const TFontSetUp &) = delete;
    TFontSetUp &operator=(const TFontSetUp &) = delete;

    // Waits until the configuration has been read.
    void finish();

    // Whether the configuration is being read on a thread of its own.
    bool started() const { return m_thread.joinable(); }

private:
    std::thread m_thread;
};
