// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

class QComboBox;
class QListWidget;
class QWidget;
class TImageControl;

namespace Ui {
class TFZRSComaInfo;
class TFTalkComa;
class TFCopyright;
} // namespace Ui

// What the windows tell a screen reader. Nothing here changes what is shown, the tab order or
// any event: the names, roles and relations are read only through the accessibility layer.

// Installs, once per process, the interfaces that give our windows and their parts the roles
// they have on screen: each form is a window or a dialog named by its title; a framed panel
// that holds controls is a panel; a frame that holds nothing (a bevel, a rule) is left out of
// its parent's children; an image control is an image; a value label reads its text on one
// line, stands on its caption's line and names its field as its description.
void InstallAccessibleRoles();

// Names every control of a window by its purpose and ties each value label to its caption.
void NameControls(Ui::TFZRSComaInfo &window);
// The main window's drop-down lists, as they are made.
void NameDropDowns(QComboBox *series, QComboBox *ability);
void NameControls(Ui::TFTalkComa &dialog);
void NameControls(Ui::TFCopyright &box);

// The face picture of the koma named `komaName` ("세나 얼굴"); an empty name leaves the picture
// nameless, as it is when it shows nothing.
void NameFace(TImageControl *face, const QString &komaName);

// What a result list entry tells beyond its name: the koma's series, then its ability, so that
// koma of the same name are told apart without selecting each.
QString KomaEntryDescription(int komaNo);

// What a search found, as a reader is told it where the keyboard is: "찾은 코마 3개, 첫째 쿄코",
// or "찾은 코마 없음" with what it offers instead ("찾은 코마 없음. 비슷한 이름 2개, 첫째 J").
QString SearchSummary(const QList<int> &komaNumbers, const QList<int> &suggestions = {});

// Tells a reader what the search found, through the description of `focus`, the control that
// has the keyboard focus (the query control, or the button that started the search): a reader
// speaks a change of the focused control's description. The control that held the last summary
// loses it, so no control keeps telling an old result.
void AnnounceSearch(QWidget *focus, const QList<int> &komaNumbers,
                    const QList<int> &suggestions = {});

// Speaks `summary` through a notification of `window` (an invisible part of no size that
// appears for a reader): for a search run where the keyboard stays, by Enter or the search
// button, where no focus change carries the news.
void NotifyResult(QWidget *window, const QString &summary);

// Has a reader speak a pick-only drop-down list's new item when the user changes it with the
// keyboard while it is closed: the item takes the reader's focus, as the item of an open list
// does. (Qt announces the change only in a way readers of this platform pass over.)
void AnnounceValueChanges(QComboBox *list);

// Gives entry i of `list` the KomaEntryDescription of koma `komaNumbers[i]` as its accessible
// description (the result list does so only while a reader is connected).
void DescribeEntries(QListWidget *list, const QList<int> &komaNumbers);
