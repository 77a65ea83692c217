// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// A line edit for Korean text. It tells the input method that it prefers Korean, so platforms
// that pick their input language per field (on-screen keyboards, some IME frameworks) switch
// to Hangul when it receives the focus. Nothing asks for Latin letters. It keeps whatever is
// typed or pasted whole, however long.
class THangulEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit THangulEdit(QWidget *parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
};
