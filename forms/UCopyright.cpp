// SPDX-License-Identifier: MIT
#include "UCopyright.h"

#include "Accessibility.h"
#include "BaseLib.h"
#include "DesktopWindow.h"
#include "Fonts.h"
#include "ZrsVersion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The right edge that the version line keeps however long its text grows.
constexpr int VersionRightEdge = 352;

const QString VersionText = ZrsVersionText.toString();

// The four credit lines: "▷ ", the role padded to the width of four syllables, " : " and who
// did it, each nickname with its community in parentheses.
const QStringList CreditLines = {
    u"▷ 헬프코마 : 달빛여우(코마도감연구회)"_s,
    u"▷ 이미지   : 도트토끼(픽셀공작소)"_s,
    u"▷ 대화     : 수다문어(대사모음터)"_s,
    u"▷ 코마획득 : 은하나그네(별길탐사대), 새벽냥(행성수첩)"_s,
};

} // namespace

TFCopyright::TFCopyright(QWidget *parent) : QDialog(parent)
{
    InstallAccessibleRoles();
    setupUi(this);
    NameControls(*this);
    // A caption bar without system menu and caption buttons, and a border that can't be
    // dragged; the box closes through its button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(360, 168);
    setSizeGripEnabled(false);

    setFont(WindowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // The layout file can only give point sizes; the box is laid out in pixels.
    auto pixels = [](QWidget *w, int size) {
        QFont f = w->font();
        f.setPixelSize(size);
        w->setFont(f);
    };
    pixels(l_Title, 24);
    for (QWidget *w : {static_cast<QWidget *>(l_Ver), static_cast<QWidget *>(l_Desc1),
                       static_cast<QWidget *>(l_Desc2), static_cast<QWidget *>(l_Desc3),
                       static_cast<QWidget *>(l_Desc4), static_cast<QWidget *>(l_Copyright1),
                       static_cast<QWidget *>(l_Copyright2), static_cast<QWidget *>(b_Close)})
        pixels(w, WindowFont().pixelSize()); // 12, or less for a taller stand-in

    connect(b_Close, &QPushButton::clicked, this, [this] { b_CloseClick(b_Close); });
    FormCreate(this);
}

TFCopyright::~TFCopyright() = default;

void TFCopyright::FormCreate(QObject *)
{
    ClearInfo();
    const QString title = QCoreApplication::applicationName();
    setWindowTitle(u"About... "_s % title);
    l_Title->setText(title);
    i_Logo->setPicture(QApplication::windowIcon().pixmap(i_Logo->size()).toImage());
    FitLabels();
}

void TFCopyright::ClearInfo()
{
    for (QLabel *label : {l_Title, l_Ver, l_Desc1, l_Desc2, l_Desc3, l_Desc4})
        label->clear();
    FitLabels();
}

void TFCopyright::SetInfo(const QString &version, const QString &credits)
{
    FDesc.fill(QString());
    FVersion = u"Ver. "_s % version;
    TStringArray pieces;
    const int count = SplitText(credits, u'^', pieces);
    for (int i = 0; i < count && i < int(FDesc.size()); ++i)
        FDesc[size_t(i)] = pieces[i];
    FInfoSet = true;
}

void TFCopyright::ShowInfo()
{
    l_Ver->setText(FVersion);
    l_Desc1->setText(FDesc[0]);
    l_Desc2->setText(FDesc[1]);
    l_Desc3->setText(FDesc[2]);
    l_Desc4->setText(FDesc[3]);
    FitLabels();
}

void TFCopyright::FitLabels()
{
    for (QLabel *label :
         {l_Title, l_Ver, l_Desc1, l_Desc2, l_Desc3, l_Desc4, l_Copyright1, l_Copyright2})
        label->adjustSize();
    l_Ver->move(VersionRightEdge - l_Ver->width(), 0);
}

void TFCopyright::FormShow(QObject *)
{
    if (FInfoSet)
        ShowInfo();
}

void TFCopyright::b_CloseClick(QObject *)
{
    close();
}

void TFCopyright::FormClose(QObject *, QCloseEvent *event)
{
    // The opener owns the box and destroys it once the modal display returns; the box only
    // lets its window close (no delete-on-close, which would free it a second time).
    event->accept();
}

void TFCopyright::showEvent(QShowEvent *event)
{
    // Once per display, not again when the window system merely re-shows the box.
    if (!event->spontaneous()) {
        PrepareWindow(this, parentWidget() ? parentWidget()->window() : nullptr);
        FormShow(this);
    }
    QDialog::showEvent(event);
}

void TFCopyright::closeEvent(QCloseEvent *event)
{
    FormClose(this, event);
    // Ends a running modal display with the cancel result.
    QDialog::closeEvent(event);
}

void TFCopyright::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RunAboutBox(QWidget *opener)
{
    // On the stack: destroyed exactly once, when the modal display returns or when anything
    // on the way throws.
    TFCopyright FCopyright(opener);
    FCopyright.SetInfo(VersionText, CreditLines.join(u'^'));
    FCopyright.exec();
}
