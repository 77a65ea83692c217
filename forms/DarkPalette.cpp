// SPDX-License-Identifier: MIT
#include "DarkPalette.h"

#include <QApplication>
#include <QRadioButton>

#include <cmath>

namespace {

double Luminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// Whether every channel of a stands at or above the same channel of b. Luminance rises with each
// channel, so then a is at least as light as b.
bool NoDarkerThan(const QColor &a, const QColor &b)
{
    const QRgba64 x = a.rgba64();
    const QRgba64 y = b.rgba64();
    return x.red() >= y.red() && x.green() >= y.green() && x.blue() >= y.blue();
}

} // namespace

bool IsDarkPalette(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // Nearly every palette has its text all darker or all lighter than its window; this answers
    // those without the power function, which at start-up would page in a part of the maths
    // library for nothing.
    if (NoDarkerThan(window, text))
        return false;
    if (NoDarkerThan(text, window))
        return true;
    return Luminance(window) < Luminance(text);
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColour(const QColor &colour, const QPalette &palette, double ratio)
{
    if (!IsDarkPalette(palette))
        return colour;
    const QColor background = palette.color(QPalette::Button);
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    colour.getHslF(&hue, &saturation, &lightness);
    QColor lighter = colour;
    // In steps of one percent of lightness; white, the end, stands 4.5 : 1 against any
    // background a dark palette has.
    while (ContrastRatio(lighter, background) < ratio && lightness < 1.0f) {
        lightness = std::min(1.0f, lightness + 0.01f);
        lighter = QColor::fromHslF(hue, saturation, lightness);
    }
    return lighter.toRgb();
}

void KeepRadioRingsVisible(std::initializer_list<QRadioButton *> buttons)
{
    for (QRadioButton *button : buttons) {
        const QPalette palette = button->palette();
        if (!IsDarkPalette(palette))
            continue;
        // The style draws the unchecked ring in the button's window colour darkened by 140 %,
        // which on a dark face is darker still; the button fills no background of its own, so
        // its window colour serves the ring alone.
        const QColor ring = ReadableColour(palette.color(QPalette::Button), palette, RuleContrast);
        QPalette lighter = palette;
        lighter.setColor(QPalette::Window, ring.lighter(140));
        button->setPalette(lighter);
    }
}
