// SPDX-License-Identifier: MIT
#pragma once

#include "ui_UCopyright.h"

#include <QDialog>
#include <QString>

#include <array>

// The about box: the program's icon, the application title, the version and four credit lines
// above the copyright line and the rights line. A new box is made for every opening and
// destroyed by its opener when the modal display returns (see RunAboutBox), so nothing carries
// over between openings. The controls are the named members of the Designer layout.
class TFCopyright : public QDialog, public Ui::TFCopyright
{
    Q_OBJECT

public:
    // Lays the box out and runs FormCreate: caption, title and logo are set, the version and
    // credit lines are blank. The logo is the application's window icon at that moment.
    explicit TFCopyright(QWidget *parent = nullptr);
    ~TFCopyright() override;

    // Keeps the version line ("Ver. " + version) and the credit lines, the pieces of `credits`
    // cut at every "^". The box holds four credit lines: pieces after the fourth are dropped.
    // No label changes here; the box shows the texts when it is next shown.
    void SetInfo(const QString &version, const QString &credits);

    void FormCreate(QObject *sender);
    void FormShow(QObject *sender);
    void FormClose(QObject *sender, QCloseEvent *event);
    void b_CloseClick(QObject *sender);
    void ClearInfo();
    void ShowInfo();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The box has no cancel key: Escape is swallowed here instead of rejecting the dialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Sizes a label to its text; l_Ver grows to the left and keeps its right edge.
    void FitLabels();

    QString FVersion;
    std::array<QString, 4> FDesc;
    bool FInfoSet = false;
};

// The handler behind the main window's about button: makes a box owned by `opener` (which it
// opens centred over), fills it with the version and the credits, shows it modally and
// destroys it when the modal display returns. Whatever fails on the way passes on to the
// caller, after the box is gone.
void RunAboutBox(QWidget *opener);
