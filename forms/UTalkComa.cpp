// SPDX-License-Identifier: MIT
#include "UTalkComa.h"

#include "Accessibility.h"
#include "Convert.h"
#include "CopyText.h"
#include "DarkPalette.h"
#include "DesktopWindow.h"
#include "ErrorReporter.h"
#include "FaceImageList.h"
#include "Fonts.h"
#include "Tables.h"
#include "TalkCell.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace {

// The static labels of the slots end here; the value labels start one pixel to the right.
constexpr int CaptionRightEdge = 105;

// The value labels sit outside any layout and size themselves to their text on one line.
void SetLabel(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

TFTalkComa::TFTalkComa(const TFaceImageList &faces, QWidget *parent, TalkCellSource cells)
    : QDialog(parent), FFaces(faces), FCells(cells ? std::move(cells) : TalkCellSource(TalkCell))
{
    InstallAccessibleRoles();
    setupUi(this);
    NameControls(*this);

    // A small caption bar with neither buttons nor system menu, and a border that can't be
    // dragged: the dialog closes through its button only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(653, 204);
    setSizeGripEnabled(false);
    setFont(WindowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    for (QLabel *caption :
         {Label1, Label2, Label3, Label4, Label5, Label8, Label10, Label11, Label14}) {
        caption->adjustSize();
        caption->move(CaptionRightEdge - caption->width(), caption->y());
    }
    Label6->adjustSize();
    MakeSelectable({l_Talk1, l_Talk2, l_Talk3});
    // The layout's navy rule, lighter under a dark palette.
    if (IsDarkPalette(palette()))
        Shape1->setStyleSheet(u"background-color: %1;"_s.arg(
            ReadableColour(QColor(NavyRule), palette(), RuleContrast).name()));
    KeepRadioRingsVisible({rb_BCALL, rb_BC4, rb_BC5, rb_BC6, rb_BC7, rb_BC8});

    // One group for the six size buttons, ids = tags. No button is checked yet, so the first
    // check from code reports a change like every later one.
    FSizeGroup = new QButtonGroup(this);
    for (QRadioButton *button : {rb_BCALL, rb_BC4, rb_BC5, rb_BC6, rb_BC7, rb_BC8}) {
        FSizeGroup->addButton(button, button->property("tag").toInt());
        // Only the checked button is a tab stop; the arrow keys move between the others.
        button->setFocusPolicy(Qt::ClickFocus);
    }
    // A size button's click: only when it becomes checked, never when it already was.
    connect(FSizeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        QAbstractButton *button = FSizeGroup->button(id);
        button->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
        if (on)
            RunGuarded([&] { uf_RadioButtonClick(button); });
    });
    connect(b_Close, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { b_CloseClick(b_Close); }); });

    RunGuarded([this] { FormCreate(this); });
}

TFTalkComa::~TFTalkComa() = default;

void TFTalkComa::FormCreate(QObject *) {}

void TFTalkComa::SetBattleKoma(int komaNo, int talkNo)
{
    FKomaNo = komaNo;
    FTalkNo = talkNo;
    FSizeCount = TalkSizeList(FTalkNo, FSizes);
    SetLabel(l_BCName, BattleKomaTitle(FKomaNo));
    // What the dialog is about, said with its title when it opens.
    setAccessibleDescription(l_BCName->text());
}

void TFTalkComa::FormShow(QObject *)
{
    ResetSizeButtons();
    EnableTalkSizes();
}

void TFTalkComa::ResetSizeButtons()
{
    for (QRadioButton *button : {rb_BCALL, rb_BC4, rb_BC5, rb_BC6, rb_BC7, rb_BC8})
        button->setEnabled(false);
    ClearTalkSlots();
}

void TFTalkComa::ClearTalkSlots()
{
    for (int slot = 1; slot <= TalkSlotCount; ++slot) {
        const QString n = QString::number(slot);
        if (auto *face = findChild<TImageControl *>(u"Img_Face"_s % n)) {
            face->clearPicture();
            NameFace(face, QString());
        }
        for (const QString &prefix : {u"l_Name"_s, u"l_Appearance"_s, u"l_Talk"_s}) {
            if (auto *label = findChild<QLabel *>(prefix % n))
                SetLabel(label, QString());
        }
    }
}

void TFTalkComa::EnableTalkSizes()
{
    if (FSizes.isEmpty())
        return;
    if (FSizes.front() == u"ALL") {
        rb_BCALL->setEnabled(true);
        rb_BCALL->setChecked(true);
        return;
    }
    // A piece that names no button ("rb_BC" and anything but "4" to "8") is passed over.
    for (const QString &piece : std::as_const(FSizes)) {
        if (auto *button = findChild<QRadioButton *>(u"rb_BC"_s % piece))
            button->setEnabled(true);
    }
    // Checking runs uf_RadioButtonClick, which fills the slots for the first size.
    if (auto *first = findChild<QRadioButton *>(u"rb_BC"_s % FSizes.front()))
        first->setChecked(true);
}

void TFTalkComa::uf_RadioButtonClick(QAbstractButton *sender)
{
    ClearTalkSlots();
    const int tag = sender->property("tag").toInt();
    ShowTalkLines(FTalkNo, tag == TalkSizeAll ? TalkMinSize : tag);
}

void TFTalkComa::ShowTalkLines(int talkNo, int size)
{
    // Each valid entry fills the next slot completely before the next entry is read.
    ReadTalkCell(FCells(talkNo, size), [this](int slot, const TalkEntry &entry) {
        const QString n = QString::number(slot);
        if (auto *face = findChild<TImageControl *>(u"Img_Face"_s % n)) {
            // Emptied first, so the face's transparent pixels stand on white.
            face->clearPicture();
            FFaces.CopyFace(entry.komaNo, face->picture());
            face->update();
            NameFace(face, KomaTable[entry.komaNo][KomaColumn::Name].toString());
        }
        if (auto *label = findChild<QLabel *>(u"l_Name"_s % n))
            SetLabel(label, KomaTable[entry.komaNo][KomaColumn::Name].toString());
        if (auto *label = findChild<QLabel *>(u"l_Appearance"_s % n))
            SetLabel(label, PartnerSeriesLine(entry.komaNo));
        if (auto *label = findChild<QLabel *>(u"l_Talk"_s % n))
            SetLabel(label, entry.line);
    });
}

void TFTalkComa::b_CloseClick(QObject *)
{
    close();
}

void TFTalkComa::FormClose(QObject *, QCloseEvent *event)
{
    // Closing frees the dialog, and its opener is the one that frees it, once the modal display
    // has returned: no delete-on-close, which would free it a second time.
    event->accept();
}

void TFTalkComa::placeOverOpener()
{
    PrepareWindow(this, parentWidget() ? parentWidget()->window() : nullptr);
}

void TFTalkComa::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        placeOverOpener();
        // Before the window comes up; an error while filling the slots is reported and the
        // dialog opens all the same, with its size checked.
        RunGuarded([this] { FormShow(this); });
    }
    QDialog::showEvent(event);
}

void TFTalkComa::closeEvent(QCloseEvent *event)
{
    RunGuarded([&] { FormClose(this, event); });
    // Ends a running modal display with the cancel result.
    QDialog::closeEvent(event);
}

void TFTalkComa::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OpenTalkComa(QWidget *opener, const TFaceImageList &faces, int komaNo)
{
    if (komaNo < 0 || komaNo >= KomaCount)
        return;
    const int talkNo = StrictToInt(KomaTable[komaNo][KomaColumn::TalkNo]);

    // On the stack: destroyed exactly once, when the modal display returns or when anything on
    // the way throws.
    TFTalkComa FTalkComa(faces, opener);
    FTalkComa.SetBattleKoma(komaNo, talkNo);
    FTalkComa.exec();
}
